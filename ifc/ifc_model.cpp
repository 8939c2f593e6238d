// Writes the IFC4 model entity by entity in one pass (view definition DesignTransferView).
#include "ifc/ifc_model.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/file_io.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "ifc/step.h"

namespace marvok {

namespace {

// The fixed entities #1 to #22 open every file, so later entities refer to them by number.
constexpr std::string_view Vlasnik = "#5";    // IfcOwnerHistory
constexpr std::string_view OsZ = "#7";        // direction (0,0,1)
constexpr std::string_view Svijet = "#9";     // world placement
constexpr std::string_view Kontekst = "#10";  // geometric representation context
constexpr std::string_view Smjestaj = "#17";  // placement of site, building and bars
constexpr std::string_view Zgrada = "#19";    // IfcBuilding
constexpr std::string_view Materijal = "#22"; // IfcMaterial of the concrete

// A STEP string of an already encoded text.
std::string Str(std::string_view encoded) {
    std::string s = "'";
    s += encoded;
    s += '\'';
    return s;
}

// "yyyy-mm-dd" of the local date.
std::string Datum(TLokalnoVrijeme sada) {
    const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(sada)};
    std::array<char, 32> buf{};
    std::snprintf(buf.data(), buf.size(), "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf.data();
}

// Whole seconds since 1970-01-01 00:00:00 on the local clock, halves to even.
std::string Sekunde(TLokalnoVrijeme sada) {
    return std::to_string(
        std::chrono::round<std::chrono::seconds>(sada.time_since_epoch()).count());
}

// GlobalId and owner history, the first two attributes of every rooted entity.
std::string Korijen(TIfcStanje& st) {
    return Str(IfcGuid(st)) + "," + std::string(Vlasnik);
}

void PisiZaglavlje(TIfcStanje& st, const TUlaz& u, TLokalnoVrijeme sada) {
    IfcRedak(st, "ISO-10303-21;");
    IfcRedak(st, "HEADER;");
    IfcRedak(st, "FILE_DESCRIPTION(('ViewDefinition [DesignTransferView]'),'2;1');");
    // The name is the wall label whatever the real file is called; the time is midnight.
    IfcRedak(st, "FILE_NAME(" + Str(IfcTekst(u.Oznaka) + ".ifc") + "," +
                     Str(Datum(sada) + "T00:00:00") + ",(" + Str(IfcTekst(u.Projektant)) +
                     "),(''),'Marvok','Marvok','');");
    IfcRedak(st, "FILE_SCHEMA(('IFC4'));");
    IfcRedak(st, "ENDSEC;");
    IfcRedak(st, "DATA;");
}

// Entities #1 to #22: owner history, world placement, context, units, project, site,
// building and the concrete material.
void PisiStalniDio(TIfcStanje& st, const TUlaz& u, TLokalnoVrijeme sada) {
    IfcEntitet(st, "IFCPERSON($," + Str(IfcTekst(u.Projektant)) + ",$,$,$,$,$,$)");
    IfcEntitet(st, "IFCORGANIZATION($,'Marvok',$,$,$)");
    IfcEntitet(st, "IFCPERSONANDORGANIZATION(#1,#2,$)");
    IfcEntitet(st, "IFCAPPLICATION(#2,'1.0','Marvok','Marvok')");
    IfcEntitet(st, "IFCOWNERHISTORY(#3,#4,$,$,$,$,$," + Sekunde(sada) + ")");
    IfcEntitet(st, "IFCCARTESIANPOINT((0.,0.,0.))");
    IfcEntitet(st, "IFCDIRECTION((0.,0.,1.))");
    IfcEntitet(st, "IFCDIRECTION((1.,0.,0.))");
    IfcEntitet(st, "IFCAXIS2PLACEMENT3D(#6,#7,#8)");
    IfcEntitet(st, "IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#9,$)");
    IfcEntitet(st, "IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
    IfcEntitet(st, "IFCUNITASSIGNMENT((#11,#12,#13,#14))");
    IfcEntitet(st, "IFCPROJECT(" + Korijen(st) + "," + Str(IfcTekst(u.Projekt)) +
                       ",$,$,$,$,(#10),#15)");
    IfcEntitet(st, "IFCLOCALPLACEMENT($,#9)");
    IfcEntitet(st, "IFCSITE(" + Korijen(st) + ",'Lokacija',$,$,#17,$,$,.ELEMENT.,$,$,$,$,$)");
    IfcEntitet(st, "IFCBUILDING(" + Korijen(st) + "," + Str(IfcTekst(u.Gradjevina)) +
                       ",$,$,#17,$,$,.ELEMENT.,$,$,$)");
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st) + ",$,$,#16,(#18))");
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st) + ",$,$,#18,(#19))");
    IfcEntitet(st, "IFCMATERIAL(" + Str(ConcreteClassName(u.Fck)) + ",$,'concrete')");
}

// Storey i with its placement at the storey's base and the wall part of the storey, a
// rectangle Lw x Bw centred at (Lw/2, 0) extruded by the storey height.
struct TEtazaIfc {
    int Etaza = 0;
    int Zid = 0;
};

TEtazaIfc PisiEtazu(TIfcStanje& st, const TUlaz& u, const TRez& rez, int i) {
    const std::string z = IfcBroj(rez.Z[static_cast<size_t>(i - 1)]);
    const int tocka = IfcEntitet(st, "IFCCARTESIANPOINT((0.,0.," + z + "))");
    const int os = IfcEntitet(st, "IFCAXIS2PLACEMENT3D(" + IfcRef(tocka) + ",$,$)");
    const std::string smjestaj = IfcRef(
        IfcEntitet(st, "IFCLOCALPLACEMENT(" + std::string(Smjestaj) + "," + IfcRef(os) + ")"));
    TEtazaIfc e;
    e.Etaza = IfcEntitet(st, "IFCBUILDINGSTOREY(" + Korijen(st) + "," +
                                 Str(IfcTekst("Etaža " + std::to_string(i))) + ",$,$," + smjestaj +
                                 ",$,$,.ELEMENT.," + z + ")");
    const int sredina = IfcEntitet(st, "IFCCARTESIANPOINT((" + IfcBroj(u.Lw / 2) + ",0.))");
    const int os2 = IfcEntitet(st, "IFCAXIS2PLACEMENT2D(" + IfcRef(sredina) + ",$)");
    const int profil = IfcEntitet(st, "IFCRECTANGLEPROFILEDEF(.AREA.,$," + IfcRef(os2) + "," +
                                          IfcBroj(u.Lw) + "," + IfcBroj(u.Bw) + ")");
    const int tijelo = IfcEntitet(st, "IFCEXTRUDEDAREASOLID(" + IfcRef(profil) + "," +
                                          std::string(Svijet) + "," + std::string(OsZ) + "," +
                                          IfcBroj(u.Etaze[static_cast<size_t>(i)].H) + ")");
    const int prikaz = IfcEntitet(st, "IFCSHAPEREPRESENTATION(" + std::string(Kontekst) +
                                          ",'Body','SweptSolid',(" + IfcRef(tijelo) + "))");
    const int oblik = IfcEntitet(st, "IFCPRODUCTDEFINITIONSHAPE($,$,(" + IfcRef(prikaz) + "))");
    const std::string oznaka = IfcTekst(u.Oznaka);
    e.Zid = IfcEntitet(st, "IFCWALL(" + Korijen(st) + "," + Str(oznaka + "-E" + std::to_string(i)) +
                               ",$,$," + smjestaj + "," + IfcRef(oblik) + "," + Str(oznaka) +
                               ",.SOLIDWALL.)");
    return e;
}

// The storeys under the building, and the common property set and material of the walls.
void PisiVeze(TIfcStanje& st, const std::vector<int>& etaze, const std::vector<int>& zidovi) {
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st) + ",$,$," + std::string(Zgrada) + "," +
                       IfcLista(etaze) + ")");
    const int nosivo = IfcEntitet(st, "IFCPROPERTYSINGLEVALUE('LoadBearing',$,IFCBOOLEAN(.T.),$)");
    const int pset = IfcEntitet(st, "IFCPROPERTYSET(" + Korijen(st) + ",'Pset_WallCommon',$,(" +
                                        IfcRef(nosivo) + "))");
    IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st) + ",$,$," + IfcLista(zidovi) + "," +
                       IfcRef(pset) + ")");
    IfcEntitet(st, "IFCRELASSOCIATESMATERIAL(" + Korijen(st) + ",$,$," + IfcLista(zidovi) + "," +
                       std::string(Materijal) + ")");
}

// IfcReinforcingBarTypeEnum of a shape: hoops and cross-ties tie, horizontal bars take shear.
const char* Uloga(int oblik) {
    if (oblik >= OblikSpona) return ".LIGATURE.";
    if (oblik == OblikC) return ".SHEAR.";
    return ".MAIN.";
}

// One bar: its axis as a polyline in world coordinates, swept by a disk of the bar's radius.
int PisiSipku(TIfcStanje& st, const TSipka& s) {
    std::vector<int> tocke;
    for (int t = 0; t < s.BrToc; ++t) {
        const TPt3& p = s.Toc[static_cast<size_t>(t)];
        tocke.push_back(IfcEntitet(st, "IFCCARTESIANPOINT((" + IfcBroj(p.X) + "," + IfcBroj(p.Y) +
                                           "," + IfcBroj(p.Z) + "))"));
    }
    const int linija = IfcEntitet(st, "IFCPOLYLINE(" + IfcLista(tocke) + ")");
    const int tijelo = IfcEntitet(st, "IFCSWEPTDISKSOLID(" + IfcRef(linija) + "," +
                                          IfcBroj(s.Fi / 2000) + ",$,$,$)");
    const int prikaz = IfcEntitet(st, "IFCSHAPEREPRESENTATION(" + std::string(Kontekst) +
                                          ",'Body','AdvancedSweptSolid',(" + IfcRef(tijelo) + "))");
    const int oblik = IfcEntitet(st, "IFCPRODUCTDEFINITIONSHAPE($,$,(" + IfcRef(prikaz) + "))");
    const std::string m = std::to_string(s.IdxPoz + 1);
    return IfcEntitet(st, "IFCREINFORCINGBAR(" + Korijen(st) + ",'Poz " + m + "',$,$," +
                              std::string(Smjestaj) + "," + IfcRef(oblik) + ",'P" + m + "',$," +
                              IfcBroj(s.Fi / 1000) + "," + FormatPoint(BarArea(s.Fi), 9) + "," +
                              IfcBroj(s.L) + "," + Uloga(s.Oblik) + ",.TEXTURED.)");
}

// The bars of storey i in array order (storey 1 with the foundation starter bars), then the
// relation that places the wall part and the bars in the storey.
void PisiSipkeEtaze(TIfcStanje& st, const TModelArm& model, int i, TEtazaIfc e) {
    std::vector<int> clanovi{e.Zid};
    for (int k = 0; k < model.BrSipki; ++k) {
        const TSipka& s = model.Sipke[static_cast<size_t>(k)];
        if (s.Etaza == i || (i == 1 && s.Etaza == 0)) clanovi.push_back(PisiSipku(st, s));
    }
    IfcEntitet(st, "IFCRELCONTAINEDINSPATIALSTRUCTURE(" + Korijen(st) + ",$,$," +
                       IfcLista(clanovi) + "," + IfcRef(e.Etaza) + ")");
}

} // namespace

TLokalnoVrijeme LokalnoVrijemeSada() {
    const auto sada = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(sada);
    std::tm lokalno{};
    localtime_r(&t, &lokalno);
    return TLokalnoVrijeme{std::chrono::floor<std::chrono::microseconds>(sada.time_since_epoch()) +
                           std::chrono::seconds(lokalno.tm_gmtoff)};
}

std::string IfcBytes(const TUlaz& ulaz, const TRez& rez, const TModelArm& model,
                     TLokalnoVrijeme sada) {
    TIfcStanje st = NovoIfcStanje(ulaz.Projekt, ulaz.Oznaka);
    PisiZaglavlje(st, ulaz, sada);
    PisiStalniDio(st, ulaz, sada);
    std::vector<int> etaze;
    std::vector<int> zidovi;
    for (int i = 1; i <= ulaz.N; ++i) {
        const TEtazaIfc e = PisiEtazu(st, ulaz, rez, i);
        etaze.push_back(e.Etaza);
        zidovi.push_back(e.Zid);
    }
    PisiVeze(st, etaze, zidovi);
    for (int i = 1; i <= ulaz.N; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        PisiSipkeEtaze(st, model, i, {etaze[k], zidovi[k]});
    }
    IfcRedak(st, "ENDSEC;");
    IfcRedak(st, "END-ISO-10303-21;");
    return st.Tekst;
}

void IzveziIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path,
               TLokalnoVrijeme sada) {
    WriteFileAtomically(path, IfcBytes(ulaz, rez, model, sada));
}

void IzveziIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model,
               const std::string& path) {
    IzveziIfc(ulaz, rez, model, path, LokalnoVrijemeSada());
}

} // namespace marvok
