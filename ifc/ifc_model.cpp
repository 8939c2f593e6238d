// Writes the IFC4 model entity by entity in one pass (view definition DesignTransferView).
#include "ifc/ifc_model.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "ifc/step.h"

namespace marvok {

namespace {

// The fixed entities #1 to #25 open every file, so later entities refer to them by number.
constexpr std::string_view Vlasnik = "#5";   // IfcOwnerHistory
constexpr std::string_view OsZ = "#7";       // direction (0,0,1)
constexpr std::string_view Svijet = "#9";    // world placement
constexpr std::string_view Tijelo = "#11";   // 'Body' subcontext of the model context
constexpr std::string_view Smjestaj = "#19"; // placement of site, building and bars
constexpr std::string_view Zgrada = "#21";   // IfcBuilding
constexpr std::string_view Beton = "#24";    // IfcMaterial of the concrete
constexpr std::string_view Celik = "#25";    // IfcMaterial of the reinforcing steel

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

// GlobalId and owner history, the first two attributes of every rooted entity. The identifier
// is named by the object's role in the wall, never by its place in the file, so that every
// export of the wall gives the object the same identifier and no other object shares it.
std::string Korijen(const TIfcStanje& st, const std::string& uloga) {
    return Str(IfcGuid(st, uloga)) + "," + std::string(Vlasnik);
}

std::string Broj(int i) {
    return std::to_string(i);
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

// Entities #1 to #25: owner history, world placement, context and its 'Body' subcontext, units,
// project, site, building and the materials of concrete and steel.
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
    // The subcontext takes dimension, precision and placement from its parent (derived: *).
    IfcEntitet(st, "IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#10,$,"
                   ".MODEL_VIEW.,$)");
    IfcEntitet(st, "IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
    IfcEntitet(st, "IFCSIUNIT(*,.MASSUNIT.,.KILO.,.GRAM.)");
    IfcEntitet(st, "IFCUNITASSIGNMENT((#12,#13,#14,#15,#16))");
    IfcEntitet(st, "IFCPROJECT(" + Korijen(st, "project") + "," + Str(IfcTekst(u.Projekt)) +
                       ",$,$,$,$,(#10),#17)");
    IfcEntitet(st, "IFCLOCALPLACEMENT($,#9)");
    IfcEntitet(st,
               "IFCSITE(" + Korijen(st, "site") + ",'Lokacija',$,$,#19,$,$,.ELEMENT.,$,$,$,$,$)");
    IfcEntitet(st, "IFCBUILDING(" + Korijen(st, "building") + "," + Str(IfcTekst(u.Gradjevina)) +
                       ",$,$,#19,$,$,.ELEMENT.,$,$,$)");
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st, "rel aggregates project") + ",$,$,#18,(#20))");
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st, "rel aggregates site") + ",$,$,#20,(#21))");
    IfcEntitet(st, "IFCMATERIAL(" + Str(ConcreteClassName(u.Fck)) + ",$,'concrete')");
    IfcEntitet(st, "IFCMATERIAL(" + Str(SteelClassName(u.KlasaC)) + ",$,'steel')");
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
    e.Etaza = IfcEntitet(st, "IFCBUILDINGSTOREY(" + Korijen(st, "storey " + Broj(i)) + "," +
                                 Str(IfcTekst("Etaža " + Broj(i))) + ",$,$," + smjestaj +
                                 ",$,$,.ELEMENT.," + z + ")");
    const int sredina = IfcEntitet(st, "IFCCARTESIANPOINT((" + IfcBroj(u.Lw / 2) + ",0.))");
    const int os2 = IfcEntitet(st, "IFCAXIS2PLACEMENT2D(" + IfcRef(sredina) + ",$)");
    const int profil = IfcEntitet(st, "IFCRECTANGLEPROFILEDEF(.AREA.,$," + IfcRef(os2) + "," +
                                          IfcBroj(u.Lw) + "," + IfcBroj(u.Bw) + ")");
    const int tijelo = IfcEntitet(st, "IFCEXTRUDEDAREASOLID(" + IfcRef(profil) + "," +
                                          std::string(Svijet) + "," + std::string(OsZ) + "," +
                                          IfcBroj(u.Etaze[static_cast<size_t>(i)].H) + ")");
    const int prikaz = IfcEntitet(st, "IFCSHAPEREPRESENTATION(" + std::string(Tijelo) +
                                          ",'Body','SweptSolid',(" + IfcRef(tijelo) + "))");
    const int oblik = IfcEntitet(st, "IFCPRODUCTDEFINITIONSHAPE($,$,(" + IfcRef(prikaz) + "))");
    const std::string oznaka = IfcTekst(u.Oznaka);
    e.Zid = IfcEntitet(st, "IFCWALL(" + Korijen(st, "wall " + Broj(i)) + "," +
                               Str(oznaka + "-E" + Broj(i)) + ",$,$," + smjestaj + "," +
                               IfcRef(oblik) + "," + Str(oznaka) + ",.SOLIDWALL.)");
    return e;
}

// IFCPROPERTYSINGLEVALUE of a typed value such as "IFCLABEL('C30/37')".
int PisiSvojstvo(TIfcStanje& st, std::string_view ime, const std::string& vrijednost) {
    return IfcEntitet(st, "IFCPROPERTYSINGLEVALUE(" + Str(ime) + ",$," + vrijednost + ",$)");
}

// The storeys under the building; the common property set, the concrete's properties and the
// material of the walls.
void PisiVeze(TIfcStanje& st, const TUlaz& u, const std::vector<int>& etaze,
              const std::vector<int>& zidovi) {
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st, "rel aggregates building") + ",$,$," +
                       std::string(Zgrada) + "," + IfcLista(etaze) + ")");
    const int nosivo = PisiSvojstvo(st, "LoadBearing", "IFCBOOLEAN(.T.)");
    const int zajednicko = IfcEntitet(st, "IFCPROPERTYSET(" + Korijen(st, "pset wall common") +
                                              ",'Pset_WallCommon',$,(" + IfcRef(nosivo) + "))");
    IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st, "rel wall common") + ",$,$," +
                       IfcLista(zidovi) + "," + IfcRef(zajednicko) + ")");
    IfcEntitet(st, "IFCRELASSOCIATESMATERIAL(" + Korijen(st, "rel wall material") + ",$,$," +
                       IfcLista(zidovi) + "," + std::string(Beton) + ")");
    std::vector<int> svojstva = {
        PisiSvojstvo(st, "StrengthClass", "IFCLABEL(" + Str(ConcreteClassName(u.Fck)) + ")"),
        PisiSvojstvo(st, "ReinforcementStrengthClass",
                     "IFCLABEL(" + Str(SteelClassName(u.KlasaC)) + ")")};
    // A positive length measure: a cover of zero or less is not written.
    if (u.Cnom > 0)
        svojstva.push_back(
            PisiSvojstvo(st, "ConcreteCover", "IFCPOSITIVELENGTHMEASURE(" + IfcBroj(u.Cnom) + ")"));
    const int beton =
        IfcEntitet(st, "IFCPROPERTYSET(" + Korijen(st, "pset concrete") +
                           ",'Pset_ConcreteElementGeneral',$," + IfcLista(svojstva) + ")");
    IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st, "rel wall concrete") + ",$,$," +
                       IfcLista(zidovi) + "," + IfcRef(beton) + ")");
}

// One quantity of an element quantity set: IFCQUANTITYLENGTH('Length',...) and the like.
int PisiKolicinu(TIfcStanje& st, std::string_view vrsta, std::string_view ime,
                 const std::string& vrijednost) {
    return IfcEntitet(st, "IFCQUANTITY" + std::string(vrsta) + "(" + Str(IfcTekst(ime)) + ",$,$," +
                              vrijednost + ",$)");
}

// The element quantity set `ime` of the given quantities.
int PisiSkupKolicina(TIfcStanje& st, const std::string& uloga, std::string_view ime,
                     const std::vector<int>& kolicine) {
    return IfcEntitet(st, "IFCELEMENTQUANTITY(" + Korijen(st, uloga) + "," + Str(ime) + ",$,$," +
                              IfcLista(kolicine) + ")");
}

// The base quantities of the wall part of storey i.
void PisiKolicineZida(TIfcStanje& st, const TUlaz& u, int i, int zid) {
    const double h = u.Etaze[static_cast<size_t>(i)].H;
    const std::vector<int> kolicine = {
        PisiKolicinu(st, "LENGTH", "Length", IfcBroj(u.Lw)),
        PisiKolicinu(st, "LENGTH", "Width", IfcBroj(u.Bw)),
        PisiKolicinu(st, "LENGTH", "Height", IfcBroj(h)),
        PisiKolicinu(st, "VOLUME", "GrossVolume", IfcBroj(u.Lw * u.Bw * h)),
        PisiKolicinu(st, "AREA", "GrossSideArea", IfcBroj(u.Lw * h))};
    const int skup =
        PisiSkupKolicina(st, "qto wall " + Broj(i), "Qto_WallBaseQuantities", kolicine);
    IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st, "rel qto wall " + Broj(i)) +
                       ",$,$,(" + IfcRef(zid) + ")," + IfcRef(skup) + ")");
}

// IfcReinforcingBarTypeEnum of a shape: hoops and cross-ties tie, horizontal bars take shear.
const char* Uloga(int oblik) {
    if (oblik == OblikSpona || oblik == OblikVeza) return ".LIGATURE.";
    if (oblik == OblikC || oblik == OblikKuka) return ".SHEAR.";
    return ".MAIN.";
}

// The three quantities of `kom` pieces of mark p: count, length and mass, under the names given.
std::vector<int> PisiKolicineSipki(TIfcStanje& st, const TPozicija& p, int kom,
                                   const std::array<std::string_view, 3>& imena) {
    const double duljina = kom * p.L;
    // The mass of one piece is added up over thousands of bars: nine decimals, as the areas,
    // keep the sum within a gram of the schedule.
    const double masa = duljina * BarMass(p.Fi);
    return {PisiKolicinu(st, "COUNT", imena[0], Broj(kom) + "."),
            PisiKolicinu(st, "LENGTH", imena[1], IfcBroj(duljina)),
            PisiKolicinu(st, "WEIGHT", imena[2], kom == 1 ? FormatPoint(masa, 9) : IfcBroj(masa))};
}

// The bar type of mark m (1-based): the schedule row as diameter, area, cut length, surface,
// shape name and the dimensions a and b. Its base quantities are those of one piece: every bar
// of the mark takes them from its type, so that adding them up over the bars gives the mark.
int PisiTipSipke(TIfcStanje& st, const TPozicija& p, int m) {
    const std::string poz = "P" + Broj(m);
    const int skup = PisiSkupKolicina(st, "qto type " + poz, "Qto_ReinforcingElementBaseQuantities",
                                      PisiKolicineSipki(st, p, 1, {"Count", "Length", "Weight"}));
    return IfcEntitet(st, "IFCREINFORCINGBARTYPE(" + Korijen(st, "type " + poz) + ",'Poz " +
                              Broj(m) + "',$,$,(" + IfcRef(skup) + "),$,'" + poz + "',$," +
                              Uloga(p.Oblik) + "," + IfcBroj(p.Fi / 1000) + "," +
                              FormatPoint(BarArea(p.Fi), 9) + "," + IfcBroj(p.L) + ",.TEXTURED.," +
                              Str(IfcTekst(NazivOblika(p.Oblik))) + ",(IFCLENGTHMEASURE(" +
                              IfcBroj(p.A) + "),IFCLENGTHMEASURE(" + IfcBroj(p.B) + ")))");
}

// One bar type per mark, all of the reinforcing steel; returns the types in mark order.
std::vector<int> PisiTipove(TIfcStanje& st, const TModelArm& model) {
    std::vector<int> tipovi;
    for (int k = 0; k < model.BrPoz; ++k)
        tipovi.push_back(PisiTipSipke(st, model.Pozicije[static_cast<size_t>(k)], k + 1));
    if (!tipovi.empty())
        IfcEntitet(st, "IFCRELASSOCIATESMATERIAL(" + Korijen(st, "rel type material") + ",$,$," +
                           IfcLista(tipovi) + "," + std::string(Celik) + ")");
    return tipovi;
}

// Arcs of the bends as chords of 15°: a chord lies r (1 - cos 7,5°) < 0,01 r inside the arc.
constexpr double KorakLuka = 15.0 * 3.14159265358979323846 / 180;

// One bar: its axis as bent (each corner an arc of the mandrel's axis radius, EN 1992-1-1, 8.3,
// as the fabricator bends it) as a polyline in world coordinates, swept by a disk of the bar's
// radius. Diameter, area, length and surface belong to its type (deprecated on the occurrence).
int PisiSipku(TIfcStanje& st, const TSipka& s, const std::string& uloga) {
    std::vector<int> tocke;
    for (const TPt3& p : SavijenaOs(s, KorakLuka))
        tocke.push_back(IfcEntitet(st, "IFCCARTESIANPOINT((" + IfcBroj(p.X) + "," + IfcBroj(p.Y) +
                                           "," + IfcBroj(p.Z) + "))"));
    const int linija = IfcEntitet(st, "IFCPOLYLINE(" + IfcLista(tocke) + ")");
    const int tijelo = IfcEntitet(st, "IFCSWEPTDISKSOLID(" + IfcRef(linija) + "," +
                                          IfcBroj(s.Fi / 2000) + ",$,$,$)");
    const int prikaz = IfcEntitet(st, "IFCSHAPEREPRESENTATION(" + std::string(Tijelo) +
                                          ",'Body','AdvancedSweptSolid',(" + IfcRef(tijelo) + "))");
    const int oblik = IfcEntitet(st, "IFCPRODUCTDEFINITIONSHAPE($,$,(" + IfcRef(prikaz) + "))");
    const std::string m = Broj(s.IdxPoz + 1);
    return IfcEntitet(st, "IFCREINFORCINGBAR(" + Korijen(st, uloga) + ",'Poz " + m + "',$,$," +
                              std::string(Smjestaj) + "," + IfcRef(oblik) + ",'P" + m +
                              "',$,$,$,$," + Uloga(s.Oblik) + ",$)");
}

// The bars written so far: the ordinal of each bar among the bars of its storey and shape,
// which names it, and the bars of each mark, which its type and group take.
struct TSipkeIfc {
    std::map<std::pair<int, int>, int> Redni;
    std::vector<std::vector<int>> PoPoziciji;
};

// The bars of storey i in array order (storey 1 with the foundation starter bars), then the
// relation that places the wall part and the bars in the storey.
void PisiSipkeEtaze(TIfcStanje& st, const TModelArm& model, int i, TEtazaIfc e, TSipkeIfc& sipke) {
    std::vector<int> clanovi{e.Zid};
    for (int k = 0; k < model.BrSipki; ++k) {
        const TSipka& s = model.Sipke[static_cast<size_t>(k)];
        if (s.Etaza != i && (i != 1 || s.Etaza != 0)) continue;
        // A bar is named by where it lies (storey, shape, rank), not by its mark, so that a
        // new mark elsewhere in the wall does not rename it.
        const int redni = ++sipke.Redni[{s.Etaza, s.Oblik}];
        const int bar = PisiSipku(
            st, s, "bar storey " + Broj(s.Etaza) + " shape " + Broj(s.Oblik) + " #" + Broj(redni));
        clanovi.push_back(bar);
        if (s.IdxPoz >= 0 && s.IdxPoz < static_cast<int>(sipke.PoPoziciji.size()))
            sipke.PoPoziciji[static_cast<size_t>(s.IdxPoz)].push_back(bar);
    }
    IfcEntitet(st, "IFCRELCONTAINEDINSPATIALSTRUCTURE(" +
                       Korijen(st, "rel contains storey " + Broj(i)) + ",$,$," + IfcLista(clanovi) +
                       "," + IfcRef(e.Etaza) + ")");
}

// Per mark with bars in the file: the bars typed by the mark's type and gathered in the group
// "Poz m" that a coordinator selects the mark by; the group holds the mark's row of the bar
// schedule (pieces, total length, mass) under the schedule's own headings.
void PisiPozicije(TIfcStanje& st, const TModelArm& model, const std::vector<int>& tipovi,
                  const TSipkeIfc& sipke) {
    for (size_t k = 0; k < tipovi.size(); ++k) {
        const std::vector<int>& clanovi = sipke.PoPoziciji[k];
        if (clanovi.empty()) continue;
        const std::string m = Broj(static_cast<int>(k) + 1);
        IfcEntitet(st, "IFCRELDEFINESBYTYPE(" + Korijen(st, "rel type P" + m) + ",$,$," +
                           IfcLista(clanovi) + "," + IfcRef(tipovi[k]) + ")");
        const int grupa =
            IfcEntitet(st, "IFCGROUP(" + Korijen(st, "group P" + m) + ",'Poz " + m + "',$,$)");
        IfcEntitet(st, "IFCRELASSIGNSTOGROUP(" + Korijen(st, "rel group P" + m) + ",$,$," +
                           IfcLista(clanovi) + ",$," + IfcRef(grupa) + ")");
        const TPozicija& p = model.Pozicije[k];
        const int iskaz =
            PisiSkupKolicina(st, "qto group P" + m, "Iskaz armature",
                             PisiKolicineSipki(st, p, p.Kom, {"kom", "Ukupno", "Masa"}));
        IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st, "rel qto group P" + m) +
                           ",$,$,(" + IfcRef(grupa) + ")," + IfcRef(iskaz) + ")");
    }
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
    TIfcStanje st = NovoIfcStanje(ulaz.Projekt, ulaz.Gradjevina, ulaz.Oznaka);
    PisiZaglavlje(st, ulaz, sada);
    PisiStalniDio(st, ulaz, sada);
    std::vector<int> etaze;
    std::vector<int> zidovi;
    for (int i = 1; i <= ulaz.N; ++i) {
        const TEtazaIfc e = PisiEtazu(st, ulaz, rez, i);
        etaze.push_back(e.Etaza);
        zidovi.push_back(e.Zid);
    }
    PisiVeze(st, ulaz, etaze, zidovi);
    for (int i = 1; i <= ulaz.N; ++i)
        PisiKolicineZida(st, ulaz, i, zidovi[static_cast<size_t>(i - 1)]);
    const std::vector<int> tipovi = PisiTipove(st, model);
    TSipkeIfc sipke;
    sipke.PoPoziciji.resize(tipovi.size());
    for (int i = 1; i <= ulaz.N; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        PisiSipkeEtaze(st, model, i, {etaze[k], zidovi[k]}, sipke);
    }
    PisiPozicije(st, model, tipovi, sipke);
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
