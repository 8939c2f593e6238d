// The field tables of the result record.
#include "calc/rez_polja.h"

namespace marvok {

namespace {

// A number chosen from a catalogue or rounded to a step.
template <class R> constexpr TPoljeDijela<R> Izbor(const char* ime, double R::*clan) {
    // The member pointer type is fixed to double, so an int, bool or text field cannot be marked
    // this way; it would not compile. The two flags are positional, Izbor and then UJson, so a new
    // field placed between them in TPoljeDijela must be added here too.
    return {ime, clan, true, true};
}
// A field that the JSON leaves out.
template <class R, class T> constexpr TPoljeDijela<R> BezJsona(const char* ime, T R::*clan) {
    // T is deduced from the member pointer and selects the matching alternative of Clan; a member
    // of another type than the four listed there does not compile. Izbor stays false, so the entry
    // counts as a computed value.
    return {ime, clan, false, false};
}

// Rows with only a name and a pointer take the defaults of TPoljeDijela: not chosen, and present
// in the JSON. The order of the rows is the order of the output.
const TPoljeDijela<TMaterijal> MaterijalPolja[] = {
    {"Fck", &TMaterijal::Fck},     {"Fcd", &TMaterijal::Fcd},     {"Fyk", &TMaterijal::Fyk},
    {"Fyd", &TMaterijal::Fyd},     {"Fctm", &TMaterijal::Fctm},   {"Fctk", &TMaterijal::Fctk},
    {"Fctd", &TMaterijal::Fctd},   {"Ecm", &TMaterijal::Ecm},     {"Es", &TMaterijal::Es},
    {"GamaC", &TMaterijal::GamaC}, {"GamaS", &TMaterijal::GamaS},
};

// These pointers apply to one combination, so a walker starting from the Komb row of RezPolja has
// to index twice, by storey and then by combination.
const TPoljeDijela<TKomb> KombPolja[] = {
    {"N", &TKomb::N},
    {"M", &TKomb::M},
    {"V", &TKomb::V},
    {"Potres", &TKomb::Potres},
};

// The first ten rows go to the JSON. The rows built by BezJsona stay in the table so that
// comparisons still cover them; turning one into a plain row adds a field to the published output.
const TPoljeDijela<TIzvan> IzvanPolja[] = {
    {"NEd", &TIzvan::NEd},
    {"M02", &TIzvan::M02},
    {"MEdI", &TIzvan::MEdI},
    {"MRdI", &TIzvan::MRdI},
    {"LambdaI", &TIzvan::LambdaI},
    {"LambdaLim", &TIzvan::LambdaLim},
    {"M2", &TIzvan::M2},
    {"OmjerI", &TIzvan::OmjerI},
    {"D", &TIzvan::D},
    {"VitakI", &TIzvan::VitakI},
    BezJsona("As", &TIzvan::As),
    BezJsona("NRel", &TIzvan::NRel),
    BezJsona("Omega", &TIzvan::Omega),
    BezJsona("L0", &TIzvan::L0),
    BezJsona("PhiEf", &TIzvan::PhiEf),
    BezJsona("A", &TIzvan::A),
    BezJsona("B", &TIzvan::B),
    BezJsona("C", &TIzvan::C),
    BezJsona("Kr", &TIzvan::Kr),
    BezJsona("KPhi", &TIzvan::KPhi),
    BezJsona("E2", &TIzvan::E2),
    BezJsona("Ei", &TIzvan::Ei),
    BezJsona("E0", &TIzvan::E0),
    BezJsona("Izraz", &TIzvan::Izraz),
};

const TPoljeDijela<TMod> ModPolja[] = {
    {"T", &TMod::T},       {"Gama", &TMod::Gama}, {"MasaEff", &TMod::MasaEff},
    {"Udio", &TMod::Udio}, {"Sd", &TMod::Sd},
};

// A chosen value needs the exact mark because a rounding difference in its inputs can move it by a
// whole step. Lc is therefore marked, while the computed LcPotr is not and may differ in its last
// digits.
const TPoljeDijela<TZona> ZonaPolja[] = {
    {"EtOd", &TZona::EtOd},
    {"EtDo", &TZona::EtDo},
    {"Kriticna", &TZona::Kriticna},
    Izbor("Dv", &TZona::Dv),
    Izbor("Sv", &TZona::Sv),
    Izbor("Dh", &TZona::Dh),
    Izbor("Sh", &TZona::Sh),
    Izbor("Db", &TZona::Db),
    Izbor("Dw", &TZona::Dw),
    Izbor("Sw", &TZona::Sw),
    {"Nb", &TZona::Nb},
    Izbor("Lc", &TZona::Lc),
    {"NbRed", &TZona::NbRed},
    {"Nv", &TZona::Nv},
    {"NiD", &TZona::NiD},
    {"OmegaV", &TZona::OmegaV},
    {"OmjerMiFi", &TZona::OmjerMiFi},
    {"MiFi", &TZona::MiFi},
    {"Alfa", &TZona::Alfa},
    {"AlfaN", &TZona::AlfaN},
    {"AlfaS", &TZona::AlfaS},
    {"OmegaWd", &TZona::OmegaWd},
    {"AlfaOmegaPotr", &TZona::AlfaOmegaPotr},
    {"Xu", &TZona::Xu},
    {"LcPotr", &TZona::LcPotr},
    {"RhoB", &TZona::RhoB},
    {"RhoV", &TZona::RhoV},
    {"RhoH", &TZona::RhoH},
    {"EpsCu2c", &TZona::EpsCu2c},
    {"OmjerMax", &TZona::OmjerMax},
    {"MRdDno", &TZona::MRdDno},
    {"AsUk", &TZona::AsUk},
    {"L0", &TZona::L0},
    {"AsbMin", &TZona::AsbMin},
    {"RhoVMin", &TZona::RhoVMin},
};

const TPoljeDijela<TProvjera> ProvjeraPolja[] = {
    {"Grupa", &TProvjera::Grupa}, {"Opis", &TProvjera::Opis}, {"Jed", &TProvjera::Jed},
    {"Ed", &TProvjera::Ed},       {"Rd", &TProvjera::Rd},     {"OK", &TProvjera::OK},
};

} // namespace

// The argument is never read: its type alone picks the overload, so generic code can pass
// whichever part it holds. The span views a static table and stays valid for the whole run, and
// its length follows the number of rows.
std::span<const TPoljeDijela<TMaterijal>> Polja(const TMaterijal&) {
    return MaterijalPolja;
}
std::span<const TPoljeDijela<TKomb>> Polja(const TKomb&) {
    return KombPolja;
}
// The span includes the rows with UJson false; leaving them out is up to the caller that writes
// the JSON.
std::span<const TPoljeDijela<TIzvan>> Polja(const TIzvan&) {
    return IzvanPolja;
}
std::span<const TPoljeDijela<TMod>> Polja(const TMod&) {
    return ModPolja;
}
std::span<const TPoljeDijela<TZona>> Polja(const TZona&) {
    return ZonaPolja;
}
std::span<const TPoljeDijela<TProvjera>> Polja(const TProvjera&) {
    return ProvjeraPolja;
}

// The size 63 is repeated in the header and must change with the rows. An extra row does not
// compile, but a missing one leaves a last entry with a null name and a null member pointer.
// Raspon tells a walker which indices to read: with 3 storeys, Z gives entries 0 to 3 and NG gives
// entries 1 to 3.
const std::array<TPoljeRez, 63> RezPolja = {{
    {"Mat", &TRez::Mat},
    {"Uspjeh", &TRez::Uspjeh},
    {"Hw", &TRez::Hw},
    {"Z", &TRez::Z, TRaspon::OdTemelja},
    {"NG", &TRez::NG, TRaspon::Etaze},
    {"NQ", &TRez::NQ, TRaspon::Etaze},
    {"MW", &TRez::MW, TRaspon::Etaze},
    {"VW", &TRez::VW, TRaspon::Etaze},
    {"Masa", &TRez::Masa, TRaspon::Etaze},
    {"FE", &TRez::FE, TRaspon::Etaze},
    {"VE", &TRez::VE, TRaspon::Etaze},
    {"VE1", &TRez::VE1, TRaspon::Etaze},
    {"ME", &TRez::ME, TRaspon::Etaze},
    {"NE", &TRez::NE, TRaspon::Etaze},
    {"MEd", &TRez::MEd, TRaspon::Etaze},
    {"VEd", &TRez::VEd, TRaspon::Etaze},
    {"De", &TRez::De, TRaspon::Etaze},
    {"Ds", &TRez::Ds, TRaspon::Etaze},
    {"Dr", &TRez::Dr, TRaspon::Etaze},
    {"Theta", &TRez::Theta, TRaspon::Etaze},
    {"MRd", &TRez::MRd, TRaspon::Etaze},
    {"OmjerM", &TRez::OmjerM, TRaspon::Etaze},
    {"Komb", &TRez::Komb, TRaspon::Etaze},
    {"BrKomb", &TRez::BrKomb, TRaspon::Etaze},
    {"MjerKomb", &TRez::MjerKomb, TRaspon::Etaze},
    {"Izvan", &TRez::Izvan, TRaspon::Etaze},
    {"Ag", &TRez::Ag},
    {"S", &TRez::S},
    {"TB", &TRez::TB},
    {"TC", &TRez::TC},
    {"TD", &TRez::TD},
    {"Qf", &TRez::Qf},
    {"Q0", &TRez::Q0},
    {"Kw", &TRez::Kw},
    {"T1", &TRez::T1},
    {"SdT1", &TRez::SdT1},
    {"Fb", &TRez::Fb},
    {"Lambda", &TRez::Lambda},
    {"MasaSum", &TRez::MasaSum},
    {"F2Red", &TRez::F2Red},
    {"ThetaMax", &TRez::ThetaMax},
    {"EpsV", &TRez::EpsV},
    {"Hcr", &TRez::Hcr},
    {"SigC", &TRez::SigC},
    {"SigS", &TRez::SigS},
    {"SigCqp", &TRez::SigCqp},
    {"WkU", &TRez::WkU},
    {"WkI", &TRez::WkI},
    {"UVjetar", &TRez::UVjetar},
    {"UDop", &TRez::UDop},
    {"Vitki", &TRez::Vitki},
    {"BrModova", &TRez::BrModova, TRaspon::Jedno, false},
    {"Modovi", &TRez::Modovi, TRaspon::Modovi},
    {"BrZona", &TRez::BrZona},
    {"ZonaBezArmature", &TRez::ZonaBezArmature},
    {"Zona", &TRez::Zona, TRaspon::Zone},
    {"VRdMax", &TRez::VRdMax, TRaspon::Zone},
    {"VRds", &TRez::VRds, TRaspon::Zone},
    {"VEdZ", &TRez::VEdZ, TRaspon::Zone},
    {"BrProv", &TRez::BrProv},
    {"Prov", &TRez::Prov, TRaspon::Provjere},
    {"BrNap", &TRez::BrNap},
    {"Nap", &TRez::Nap, TRaspon::Napomene},
}};

} // namespace marvok
