// JSON of the input, result and bar-model records, field by field from their tables; arrays as
// lists of the entries that hold values (storeys from 1 up, the levels from the foundation).
#include "rez_json.h"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "calc/rez_polja.h"

namespace marvok {

namespace {

using json = nlohmann::ordered_json;

// A part of the record (a zone, a combination ...) as an object of its JSON fields.
template <class R> json Part(const R& r) {
    json j = json::object();
    for (const auto& f : Polja(r))
        if (f.UJson) std::visit([&](auto clan) { j[f.Ime] = r.*clan; }, f.Clan);
    return j;
}

// The entries `first`..`last` of an array field, or the value of a single one.
template <class T> json Value(const T& v, int first, int last) {
    if constexpr (std::is_arithmetic_v<T>) {
        return v;
    } else if constexpr (std::is_same_v<T, TMaterijal>) {
        return Part(v);
    } else {
        json list = json::array();
        for (int i = first; i <= last; ++i) {
            const auto& e = v[static_cast<size_t>(i)];
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_arithmetic_v<E> || std::is_same_v<E, std::string>)
                list.push_back(e);
            else if constexpr (std::is_same_v<E, std::array<TKomb, BrKombinacija + 1>>)
                list.push_back(Value(e, 1, BrKombinacija));
            else
                list.push_back(Part(e));
        }
        return list;
    }
}

// The first and last entry of a field's range.
std::pair<int, int> Range(TRaspon raspon, const TUlaz& u, const TRez& r) {
    switch (raspon) {
    case TRaspon::OdTemelja:
        return {0, u.N};
    case TRaspon::Etaze:
        return {1, u.N};
    case TRaspon::Modovi:
        return {1, r.BrModova};
    case TRaspon::Zone:
        return {1, r.BrZona};
    case TRaspon::Provjere:
        return {1, r.BrProv};
    case TRaspon::Napomene:
        return {1, r.BrNap};
    case TRaspon::Jedno:
        break;
    }
    return {0, 0};
}

} // namespace

json UlazJson(const TUlaz& u) {
    json j = json::object();
    for (const TPoljeUlaza& f : UlazPolja) {
        switch (f.Kind) {
        case TVrstaPolja::Text:
            j[f.Name] = u.*f.Text;
            break;
        case TVrstaPolja::Number:
            j[f.Name] = u.*f.Number;
            break;
        case TVrstaPolja::Whole:
            j[f.Name] = f.GetCode(u);
            break;
        case TVrstaPolja::Flag:
            j[f.Name] = u.*f.Flag;
            break;
        }
    }
    json etaze = json::array();
    for (int i = 1; i <= u.N; ++i) {
        json e = json::object();
        for (const TPoljeEtaze& f : EtazaPolja) e[f.Name] = u.Etaze[i].*f.Field;
        etaze.push_back(e);
    }
    j["Etaze"] = etaze;
    return j;
}

json RezJson(const TUlaz& u, const TRez& r) {
    json j = json::object();
    for (const TPoljeRez& f : RezPolja) {
        if (!f.UJson) continue;
        const auto [first, last] = Range(f.Raspon, u, r);
        std::visit([&](auto clan) { j[f.Ime] = Value(r.*clan, first, last); }, f.Clan);
    }
    return j;
}

json ArmJson(const TModelArm& a) {
    json pozicije = json::array();
    for (int k = 0; k < a.BrPoz; ++k) {
        const TPozicija& p = a.Pozicije[k];
        pozicije.push_back({{"Poz", p.Poz},
                            {"Oblik", p.Oblik},
                            {"Kom", p.Kom},
                            {"Fi", p.Fi},
                            {"A", p.A},
                            {"B", p.B},
                            {"L", p.L}});
    }
    json prof = json::array();
    for (int g = 0; g < a.BrProf; ++g)
        prof.push_back({{"Fi", a.Prof[g]}, {"L", a.ProfL[g]}, {"M", a.ProfM[g]}});
    return {{"BrSipki", a.BrSipki}, {"BrPoz", a.BrPoz},   {"MasaUk", a.MasaUk},
            {"VBeton", a.VBeton},   {"Oplata", a.Oplata}, {"Pozicije", pozicije},
            {"Prof", prof}};
}

} // namespace marvok
