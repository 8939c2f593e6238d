// JSON of the input, result and bar-model records; storey arrays as lists of N values from
// storey 1 up.
#include "rez_json.h"

namespace marvok {

namespace {

using json = nlohmann::ordered_json;

json Storeys(const TUlaz& u, const TEtazniNiz& a) {
    json list = json::array();
    for (int i = 1; i <= u.N; ++i) list.push_back(a[i]);
    return list;
}

json Storeys(const TUlaz& u, const std::array<int, MaxEtaza + 1>& a) {
    json list = json::array();
    for (int i = 1; i <= u.N; ++i) list.push_back(a[i]);
    return list;
}

json MaterialJson(const TMaterijal& m) {
    return {{"Fck", m.Fck},   {"Fcd", m.Fcd},     {"Fyk", m.Fyk},    {"Fyd", m.Fyd},
            {"Fctm", m.Fctm}, {"Fctk", m.Fctk},   {"Fctd", m.Fctd},  {"Ecm", m.Ecm},
            {"Es", m.Es},     {"GamaC", m.GamaC}, {"GamaS", m.GamaS}};
}

json ZoneJson(const TZona& z) {
    return {{"EtOd", z.EtOd},
            {"EtDo", z.EtDo},
            {"Kriticna", z.Kriticna},
            {"Dv", z.Dv},
            {"Sv", z.Sv},
            {"Dh", z.Dh},
            {"Sh", z.Sh},
            {"Db", z.Db},
            {"Dw", z.Dw},
            {"Sw", z.Sw},
            {"Nb", z.Nb},
            {"Lc", z.Lc},
            {"NbRed", z.NbRed},
            {"Nv", z.Nv},
            {"NiD", z.NiD},
            {"OmegaV", z.OmegaV},
            {"MiFi", z.MiFi},
            {"Alfa", z.Alfa},
            {"AlfaN", z.AlfaN},
            {"AlfaS", z.AlfaS},
            {"OmegaWd", z.OmegaWd},
            {"AlfaOmegaPotr", z.AlfaOmegaPotr},
            {"Xu", z.Xu},
            {"LcPotr", z.LcPotr},
            {"RhoB", z.RhoB},
            {"RhoV", z.RhoV},
            {"RhoH", z.RhoH},
            {"EpsCu2c", z.EpsCu2c},
            {"OmjerMax", z.OmjerMax},
            {"MRdDno", z.MRdDno},
            {"AsUk", z.AsUk},
            {"L0", z.L0},
            {"AsbMin", z.AsbMin},
            {"RhoVMin", z.RhoVMin}};
}

json ModJson(const TMod& m) {
    return {{"T", m.T}, {"Gama", m.Gama}, {"MasaEff", m.MasaEff}, {"Udio", m.Udio}, {"Sd", m.Sd}};
}

json IzvanJson(const TIzvan& o) {
    return {{"NEd", o.NEd},      {"M02", o.M02},         {"MEdI", o.MEdI},
            {"MRdI", o.MRdI},    {"LambdaI", o.LambdaI}, {"LambdaLim", o.LambdaLim},
            {"M2", o.M2},        {"OmjerI", o.OmjerI},   {"D", o.D},
            {"VitakI", o.VitakI}};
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
            j[f.Name] = u.*f.Whole;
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
    j["Mat"] = MaterialJson(r.Mat);
    j["Uspjeh"] = r.Uspjeh;
    j["Hw"] = r.Hw;
    json z = json::array();
    for (int i = 0; i <= u.N; ++i) z.push_back(r.Z[i]);
    j["Z"] = z;
    const std::pair<const char*, const TEtazniNiz*> arrays[] = {
        {"NG", &r.NG},     {"NQ", &r.NQ},        {"MW", &r.MW},   {"VW", &r.VW},
        {"Masa", &r.Masa}, {"FE", &r.FE},        {"VE", &r.VE},   {"VE1", &r.VE1},
        {"ME", &r.ME},     {"NE", &r.NE},        {"MEd", &r.MEd}, {"VEd", &r.VEd},
        {"De", &r.De},     {"Ds", &r.Ds},        {"Dr", &r.Dr},   {"Theta", &r.Theta},
        {"MRd", &r.MRd},   {"OmjerM", &r.OmjerM}};
    for (const auto& [name, a] : arrays) j[name] = Storeys(u, *a);
    json komb = json::array();
    for (int i = 1; i <= u.N; ++i) {
        json storey = json::array();
        for (int k = 1; k <= BrKombinacija; ++k) {
            const TKomb& c = r.Komb[i][k];
            storey.push_back({{"N", c.N}, {"M", c.M}, {"V", c.V}, {"Potres", c.Potres}});
        }
        komb.push_back(storey);
    }
    j["Komb"] = komb;
    j["BrKomb"] = Storeys(u, r.BrKomb);
    j["MjerKomb"] = Storeys(u, r.MjerKomb);
    json izvan = json::array();
    for (int i = 1; i <= u.N; ++i) izvan.push_back(IzvanJson(r.Izvan[i]));
    j["Izvan"] = izvan;
    const std::pair<const char*, double> scalars[] = {{"Ag", r.Ag},
                                                      {"S", r.S},
                                                      {"TB", r.TB},
                                                      {"TC", r.TC},
                                                      {"TD", r.TD},
                                                      {"Qf", r.Qf},
                                                      {"Q0", r.Q0},
                                                      {"Kw", r.Kw},
                                                      {"T1", r.T1},
                                                      {"SdT1", r.SdT1},
                                                      {"Fb", r.Fb},
                                                      {"Lambda", r.Lambda},
                                                      {"MasaSum", r.MasaSum},
                                                      {"F2Red", r.F2Red},
                                                      {"ThetaMax", r.ThetaMax},
                                                      {"EpsV", r.EpsV},
                                                      {"Hcr", r.Hcr},
                                                      {"SigC", r.SigC},
                                                      {"SigS", r.SigS},
                                                      {"SigCqp", r.SigCqp},
                                                      {"WkU", r.WkU},
                                                      {"WkI", r.WkI},
                                                      {"UVjetar", r.UVjetar},
                                                      {"UDop", r.UDop}};
    for (const auto& [name, v] : scalars) j[name] = v;
    j["Vitki"] = r.Vitki;
    json modovi = json::array();
    for (int k = 1; k <= r.BrModova; ++k) modovi.push_back(ModJson(r.Modovi[k]));
    j["Modovi"] = modovi;
    j["BrZona"] = r.BrZona;
    json zone = json::array(), vrdmax = json::array(), vrds = json::array(), vedz = json::array();
    for (int k = 1; k <= r.BrZona; ++k) {
        zone.push_back(ZoneJson(r.Zona[k]));
        vrdmax.push_back(r.VRdMax[k]);
        vrds.push_back(r.VRds[k]);
        vedz.push_back(r.VEdZ[k]);
    }
    j["Zona"] = zone;
    j["VRdMax"] = vrdmax;
    j["VRds"] = vrds;
    j["VEdZ"] = vedz;
    j["BrProv"] = r.BrProv;
    json prov = json::array();
    for (int k = 1; k <= r.BrProv; ++k) {
        const TProvjera& p = r.Prov[k];
        prov.push_back({{"Grupa", p.Grupa},
                        {"Opis", p.Opis},
                        {"Jed", p.Jed},
                        {"Ed", p.Ed},
                        {"Rd", p.Rd},
                        {"OK", p.OK}});
    }
    j["Prov"] = prov;
    j["BrNap"] = r.BrNap;
    json nap = json::array();
    for (int k = 1; k <= r.BrNap; ++k) nap.push_back(r.Nap[k]);
    j["Nap"] = nap;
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
