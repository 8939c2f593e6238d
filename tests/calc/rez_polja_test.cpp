// The field tables of the result record name every field of the record and of its parts exactly
// once, so that the JSON and the comparisons that walk them miss none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/rez_polja.h"

namespace marvok {
namespace {

// Converts to anything: a record initialised from n of them has at least n fields.
struct BiloSto {
    template <class T> operator T() const;
};

// The number of fields of the plain record T.
template <class T, class... A> constexpr size_t BrojPolja() {
    if constexpr (requires { T{A{}..., BiloSto{}}; })
        return BrojPolja<T, A..., BiloSto>();
    else
        return sizeof...(A);
}

// Every entry a different member under a different name, and as many as the record has.
template <class Tablica> void ExpectEveryFieldOnce(const Tablica& polja, size_t fields) {
    EXPECT_EQ(polja.size(), fields);
    std::set<std::string> imena;
    for (size_t i = 0; i < polja.size(); ++i) {
        EXPECT_TRUE(imena.insert(polja[i].Ime).second) << polja[i].Ime;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(polja[i].Clan, polja[j].Clan) << polja[i].Ime;
    }
}

TEST(RezPolja, EveryFieldOfTheRecordOnce) {
    ExpectEveryFieldOnce(RezPolja, BrojPolja<TRez>());
}

TEST(RezPolja, EveryFieldOfEachPartOnce) {
    ExpectEveryFieldOnce(Polja(TMaterijal{}), BrojPolja<TMaterijal>());
    ExpectEveryFieldOnce(Polja(TKomb{}), BrojPolja<TKomb>());
    ExpectEveryFieldOnce(Polja(TIzvan{}), BrojPolja<TIzvan>());
    ExpectEveryFieldOnce(Polja(TMod{}), BrojPolja<TMod>());
    ExpectEveryFieldOnce(Polja(TZona{}), BrojPolja<TZona>());
    ExpectEveryFieldOnce(Polja(TProvjera{}), BrojPolja<TProvjera>());
}

} // namespace
} // namespace marvok
