// The tooltip texts. Clauses are those of HRN EN 1990, HRN EN 1992-1-1 and HRN EN 1998-1.
#include "ui/opisi_polja.h"

namespace marvok {

namespace {

// Two constant tables pair a name with a Croatian tooltip, and one shared search answers both
// public lookups. OpisPolja searches the field table by project-file key and OpisStupca the column
// table by visible header, so a name from one is not found in the other. The tables are fixed at
// compile time and nothing is copied or allocated: the returned pointer refers to a string
// literal, stays valid for the whole run and must not be freed. An unknown name gives null, which
// the caller has to expect.
struct TOpis {
    // Must be a null-terminated string and not null, because Find compares it with a string_view
    // and that measures its length.
    const char* Key;
    const char* Text;
};

// Adjacent literals join without a separator, so a piece that ends between words carries its own
// trailing space. Qt reads the sub tags as rich text; a literal less-than sign would be taken for
// the start of a tag, while ≤ is harmless. Limits and factors quoted here are only text: changing
// one does not alter any check or calculation. Labels quoted from other controls, such as „Period
// T1: Ručno“, have to follow those controls when they are renamed.
constexpr TOpis OpisiPolja[] = {
    {"Oznaka", "Oznaka zida – naslov nacrta i izvještaja, predloženo ime datoteka"},
    {"PolozajX", "Početak zida u tlocrtu zgrade (os x) – samo za položaj u IFC modelu zgrade, "
                 "proračun ne mijenja"},
    {"PolozajY", "Početak zida u tlocrtu zgrade (os y) – samo za položaj u IFC modelu zgrade, "
                 "proračun ne mijenja"},
    {"Kut", "Smjer zida u tlocrtu, od osi x suprotno od kazaljke sata – samo za položaj u IFC "
            "modelu zgrade, proračun ne mijenja"},
    {"Lw", "Duljina zida l<sub>w</sub> u njegovoj ravnini"},
    {"Bw", "Debljina zida b<sub>w</sub> – HRN EN 1998-1, 5.4.1.2.3"},
    {"Cnom", "Nazivni zaštitni sloj betona c<sub>nom</sub> – HRN EN 1992-1-1, 4.4.1"},
    {"Hf", "Duljina sidrenja vertikalnih šipki u temelj – HRN EN 1992-1-1, 8.4"},
    {"Fck", "Razred betona f<sub>ck</sub>/f<sub>ck,cube</sub> – HRN EN 1992-1-1, 3.1.2, "
            "tablica 3.1"},
    {"KlasaC", "Razred duktilnosti armature: B500B ili B500C – HRN EN 1992-1-1, prilog C"},
    {"Dg", "Najveće zrno agregata d<sub>g</sub> za najmanji razmak šipki – HRN EN 1992-1-1, "
           "8.2 (2)"},
    {"Psi0Q", "ψ<sub>0</sub> – faktor kombinacijske vrijednosti korisnog opterećenja – "
              "HRN EN 1990, tablica A1.1"},
    {"Psi2Q", "ψ<sub>2</sub> – faktor nazovistalne vrijednosti korisnog opterećenja – "
              "HRN EN 1990, tablica A1.1; potresna masa HRN EN 1998-1, 3.2.4"},
    {"Psi0W", "ψ<sub>0</sub> – faktor kombinacijske vrijednosti vjetra – HRN EN 1990, "
              "tablica A1.1"},
    {"FiE", "φ – faktor potresne mase etaža ispod vrha, ψ<sub>E</sub> = φ·ψ<sub>2</sub> – "
            "HRN EN 1998-1, 4.2.4, tablica 4.2"},
    {"Wmax", "w<sub>max</sub> – dopuštena računska širina pukotine – HRN EN 1992-1-1, 7.3.1, "
             "tablica 7.1N"},
    {"Puzanje", "φ(∞, t<sub>0</sub>) – koeficijent puzanja betona – HRN EN 1992-1-1, 3.1.4"},
    {"ProgibN", "n granice vršnog pomaka H/n pod karakterističnim vjetrom – HRN EN 1990, A1.4.3"},
    {"KotTheta", "cot θ – nagib tlačnih dijagonala za poprečnu silu, 1,0 ≤ cot θ ≤ 2,5 – "
                 "HRN EN 1992-1-1, 6.2.3 (2), izraz (6.7N)"},
    {"BetaL", "β – faktor duljine izvijanja, l<sub>0</sub> = β·h – HRN EN 1992-1-1, 5.8.3.2 i "
              "12.6.5.1"},
    {"MetodaPotres", "Metoda bočnih sila – HRN EN 1998-1, 4.3.3.2; modalna analiza spektrom "
                     "odziva – HRN EN 1998-1, 4.3.3.3; ručni unos: računske sile iz vlastitog "
                     "modela, već reducirane faktorom ponašanja q"},
    {"Dukt", "Razred duktilnosti DCL (HRN EN 1998-1, 5.3) ili DCM (5.4) – HRN EN 1998-1, 5.2.1"},
    {"AgR", "a<sub>gR</sub> – referentno vršno ubrzanje tla tipa A, u jedinicama g – "
            "HRN EN 1998-1, 3.2.1 (karta potresnih područja)"},
    {"GamaI", "γ<sub>I</sub> – faktor važnosti – HRN EN 1998-1, 4.2.5, tablica 4.3"},
    {"Tlo", "Razred tla A – E – HRN EN 1998-1, 3.1.2, tablica 3.1"},
    {"TipSp", "Tip elastičnog spektra odziva – HRN EN 1998-1, 3.2.2.2, tablice 3.2 i 3.3"},
    {"BetaSp", "β – faktor donje granice projektnog spektra – HRN EN 1998-1, 3.2.2.5 (4), "
               "izraz (3.16)"},
    {"Sustav", "Konstrukcijski sustav: nepovezani zidovi (q<sub>0</sub> = 3,0) ili povezani "
               "zidovi i dvojni sustav (q<sub>0</sub> = 3,0 α<sub>u</sub>/α<sub>1</sub>) – "
               "HRN EN 1998-1, 5.1.2 i 5.2.2.2, tablica 5.1"},
    {"AuA1", "α<sub>u</sub>/α<sub>1</sub> – omjer za osnovnu vrijednost faktora ponašanja "
             "q<sub>0</sub> sustava povezanih zidova i dvojnog sustava – HRN EN 1998-1, 5.2.2.2; "
             "ne primjenjuje se na sustav nepovezanih zidova"},
    {"Delta", "δ – faktor slučajne torzije – HRN EN 1998-1, 4.3.3.2.4, izraz (4.12)"},
    {"TMetoda", "Osnovni period T<sub>1</sub>: C<sub>t</sub> = 0,05 – HRN EN 1998-1, "
                "4.3.3.2.2 (3), izraz (4.6); Rayleigh s 0,5 EI – 4.3.3.2.2 (2) i 4.3.1 (7); "
                "ručno. Ne primjenjuje se uz modalnu analizu."},
    {"T1Rucno", "T<sub>1</sub> – osnovni period upisan ručno – HRN EN 1998-1, 4.3.3.2.2; "
                "vrijedi samo uz „Period T1: Ručno“"},
    {"Ni", "ν – faktor redukcije za ograničenje oštećenja – HRN EN 1998-1, 4.4.3.2 (2)"},
    {"DriftLim", "d<sub>r</sub>·ν/h – granica međukatnog pomaka – HRN EN 1998-1, 4.4.3.2 (1)"},
    {"RegVis",
     "Pravilnost po visini – HRN EN 1998-1, 4.2.3.3; kad konstrukcija nije pravilna, "
     "q<sub>0</sub> se smanjuje za 20 % – HRN EN 1998-1, 5.2.2.2 (3), a metoda bočnih sila ne "
     "primjenjuje se – 4.3.3.2.1 (2)b"},
};

// The key is the whole header including its unit, so "W [kN]" finds its text but "W" gives null.
// Rewording a header or changing its unit without the same edit here loses the tooltip with no
// error at compile time.
constexpr TOpis OpisiStupaca[] = {
    {"h [m]", "Visina etaže h"},
    {"G [kN/m]", "Stalna reakcija ploče na vrhu etaže, po metru duljine zida"},
    {"Q [kN/m]", "Korisna reakcija ploče na vrhu etaže, po metru duljine zida"},
    {"e [cm]", "Ekscentricitet reakcije ploče izvan ravnine zida"},
    {"Dod. masa [t]", "Dodatna masa na razini etaže"},
    {"W [kN]", "Karakteristična sila vjetra na vrhu etaže"},
    {"VE ručno [kN]", "Računska potresna poprečna sila na dnu etaže, već reducirana s q; vrijedi "
                      "samo uz „Ručni unos V, M, N“"},
    {"ME ručno [kNm]", "Računski potresni moment na dnu etaže, već reduciran s q; vrijedi samo uz "
                       "„Ručni unos V, M, N“"},
    {"NE ručno [kN]", "Računska potresna uzdužna sila na dnu etaže; vrijedi samo uz „Ručni unos "
                      "V, M, N“"},
};

// N is deduced from the array argument, so tables of different length share this search and a new
// row needs no count to be updated. The comparison is by content, byte for byte: case, spaces and
// the encoding of letters such as č must agree. For "W [kN]" the loop passes five rows of the
// column table and returns the text of the sixth.
template <size_t N> const char* Find(const TOpis (&opisi)[N], std::string_view key) {
    // Rows are tried in table order, so if a key were entered twice the later text would never be
    // shown.
    for (const TOpis& o : opisi)
        if (key == o.Key) return o.Text;
    return nullptr;
}

} // namespace

// The view is read only during the call, so it may refer to a temporary string and need not be
// null-terminated.
const char* OpisPolja(std::string_view field) {
    return Find(OpisiPolja, field);
}

const char* OpisStupca(std::string_view header) {
    return Find(OpisiStupaca, header);
}

} // namespace marvok
