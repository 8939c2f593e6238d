// Writes the IFC4 model entity by entity in one pass (view definition DesignTransferView).
#include "ifc/ifc_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "core/assert.h"
#include "core/file_io.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "ifc/step.h"

namespace marvok {

namespace {

// The fixed entities #1 to #26 open every file, so later entities refer to them by number.
constexpr std::string_view Vlasnik = "#6";   // IfcOwnerHistory
constexpr std::string_view OsZ = "#8";       // direction (0,0,1)
constexpr std::string_view Svijet = "#10";   // world placement
constexpr std::string_view Tijelo = "#12";   // 'Body' subcontext of the model context
constexpr std::string_view Smjestaj = "#20"; // placement of site and building
constexpr std::string_view Zgrada = "#22";   // IfcBuilding

// A STEP string of an already encoded text.
std::string Str(std::string_view encoded) {
    std::string s = "'";
    s += encoded;
    s += '\'';
    return s;
}

// "yyyy-mm-dd" of the UTC date.
std::string Datum(TIfcVrijeme sada) {
    const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(sada)};
    std::array<char, 32> buf{};
    std::snprintf(buf.data(), buf.size(), "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf.data();
}

// Whole seconds since 1970-01-01 00:00:00 UTC (IfcTimeStamp), halves to even.
std::string Sekunde(TIfcVrijeme sada) {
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

// Walls of a building share a storey when their levels lie within 1 cm [m].
constexpr double TolerancijaKata = 0.01 + 1e-9;

// The IfcMaterial of `ime`, written the first time a wall needs it.
int Materijal(TIfcStanje& st, const std::string& ime, std::string_view kategorija) {
    const std::string kljuc = "material " + ime;
    if (auto it = st.Zajednicki.find(kljuc); it != st.Zajednicki.end()) return it->second;
    const int broj =
        IfcEntitet(st, "IFCMATERIAL(" + Str(IfcTekst(ime)) + ",$," + Str(kategorija) + ")");
    st.Zajednicki.emplace(kljuc, broj);
    return broj;
}

// `ime`: the file's name as the header gives it.
void PisiZaglavlje(TIfcStanje& st, const TUlaz& u, const std::string& ime, TIfcVrijeme sada) {
    IfcRedak(st, "ISO-10303-21;");
    IfcRedak(st, "HEADER;");
    IfcRedak(st, "FILE_DESCRIPTION(('ViewDefinition [DesignTransferView]'),'2;1');");
    // The time of the header is midnight of the day.
    IfcRedak(st, "FILE_NAME(" + Str(IfcTekst(ime)) + "," + Str(Datum(sada) + "T00:00:00") + ",(" +
                     Str(IfcTekst(u.Projektant)) + "),(''),'Marvok','Marvok','');");
    IfcRedak(st, "FILE_SCHEMA(('IFC4'));");
    IfcRedak(st, "ENDSEC;");
    IfcRedak(st, "DATA;");
}

// A list of STEP strings, "$" when empty.
std::string Labele(const std::vector<std::string>& texts) {
    if (texts.empty()) return "$";
    std::string s = "(";
    for (size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) s += ",";
        s += Str(IfcTekst(texts[k]));
    }
    return s + ")";
}

// The attributes of IfcPerson from FamilyName on, out of the designer field: text after the
// first comma is a suffix title ("Ivan Horvat, dipl. ing. građ."), leading words ending in a
// full stop are prefix titles ("dr. sc."), the last name left is the family name, the first
// the given name and those between the middle names. An empty field gives an empty family
// name, so that the person can still be identified by the rule of IfcPerson.
std::string OsobaProjektanta(std::string_view projektant) {
    const size_t zarez = projektant.find(',');
    std::vector<std::string> rijeci, prefiks, sufiks;
    std::string rijec;
    for (char c : projektant.substr(0, zarez)) {
        if (c != ' ' && c != '\t') {
            rijec += c;
        } else if (!rijec.empty()) {
            rijeci.push_back(rijec);
            rijec.clear();
        }
    }
    if (!rijec.empty()) rijeci.push_back(rijec);
    if (zarez != std::string_view::npos) {
        std::string titula(projektant.substr(zarez + 1));
        titula.erase(0, titula.find_first_not_of(' '));
        titula.erase(titula.find_last_not_of(' ') + 1);
        if (!titula.empty()) sufiks.push_back(titula);
    }
    size_t prvo = 0;
    while (prvo + 1 < rijeci.size() && rijeci[prvo].back() == '.')
        prefiks.push_back(rijeci[prvo++]);
    if (prvo >= rijeci.size()) return "'',$,$," + Labele(prefiks) + "," + Labele(sufiks);
    const std::string obiteljsko = Str(IfcTekst(rijeci.back()));
    if (prvo + 1 == rijeci.size())
        return obiteljsko + ",$,$," + Labele(prefiks) + "," + Labele(sufiks);
    const std::vector<std::string> srednja(rijeci.begin() + static_cast<long>(prvo) + 1,
                                           rijeci.end() - 1);
    return obiteljsko + "," + Str(IfcTekst(rijeci[prvo])) + "," + Labele(srednja) + "," +
           Labele(prefiks) + "," + Labele(sufiks);
}

// Entities #1 to #26: the owner history (the designer, of an office the project does not name,
// with this program as the application), world placement, context and its 'Body'
// subcontext, units, project, site, building and the materials of concrete and steel.
void PisiStalniDio(TIfcStanje& st, const TUlaz& u, TIfcVrijeme sada) {
    IfcEntitet(st, "IFCPERSON($," + OsobaProjektanta(u.Projektant) + ",$,$)");
    IfcEntitet(st, "IFCORGANIZATION($,'',$,$,$)");
    IfcEntitet(st, "IFCPERSONANDORGANIZATION(#1,#2,$)");
    IfcEntitet(st, "IFCORGANIZATION($,'Marvok',$,$,$)");
    IfcEntitet(st, "IFCAPPLICATION(#4,'1.0','Marvok','Marvok')");
    IfcEntitet(st, "IFCOWNERHISTORY(#3,#5,$,$,$,$,$," + Sekunde(sada) + ")");
    IfcEntitet(st, "IFCCARTESIANPOINT((0.,0.,0.))");
    IfcEntitet(st, "IFCDIRECTION((0.,0.,1.))");
    IfcEntitet(st, "IFCDIRECTION((1.,0.,0.))");
    IfcEntitet(st, "IFCAXIS2PLACEMENT3D(#7,#8,#9)");
    IfcEntitet(st, "IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#10,$)");
    // The subcontext takes dimension, precision and placement from its parent (derived: *).
    IfcEntitet(st, "IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#11,$,"
                   ".MODEL_VIEW.,$)");
    IfcEntitet(st, "IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
    IfcEntitet(st, "IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
    IfcEntitet(st, "IFCSIUNIT(*,.MASSUNIT.,.KILO.,.GRAM.)");
    IfcEntitet(st, "IFCUNITASSIGNMENT((#13,#14,#15,#16,#17))");
    IfcEntitet(st, "IFCPROJECT(" + Korijen(st, "project") + "," + Str(IfcTekst(u.Projekt)) +
                       ",$,$,$,$,(#11),#18)");
    IfcEntitet(st, "IFCLOCALPLACEMENT($,#10)");
    IfcEntitet(st,
               "IFCSITE(" + Korijen(st, "site") + ",'Lokacija',$,$,#20,$,$,.ELEMENT.,$,$,$,$,$)");
    IfcEntitet(st, "IFCBUILDING(" + Korijen(st, "building") + "," + Str(IfcTekst(u.Gradjevina)) +
                       ",$,$,#20,$,$,.ELEMENT.,$,$,$)");
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st, "rel aggregates project") + ",$,$,#19,(#21))");
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st, "rel aggregates site") + ",$,$,#21,(#22))");
    Materijal(st, ConcreteClassName(u.Fck), "concrete");
    Materijal(st, SteelClassName(u.KlasaC), "steel");
}

// The wall's placement in the building: its start point in the plan and its direction, one
// IfcLocalPlacement relative to the building that the wall parts and the bars are placed in.
void PisiSmjestajZida(TIfcStanje& st, const TUlaz& u) {
    const double kut = u.Kut * std::numbers::pi / 180;
    const int tocka = IfcEntitet(st, "IFCCARTESIANPOINT((" + IfcBroj(u.PolozajX) + "," +
                                         IfcBroj(u.PolozajY) + ",0.))");
    const int smjer = IfcEntitet(st, "IFCDIRECTION((" + IfcBroj(std::cos(kut)) + "," +
                                         IfcBroj(std::sin(kut)) + ",0.))");
    const int os = IfcEntitet(st, "IFCAXIS2PLACEMENT3D(" + IfcRef(tocka) + "," + std::string(OsZ) +
                                      "," + IfcRef(smjer) + ")");
    st.SmjestajZida = IfcRef(
        IfcEntitet(st, "IFCLOCALPLACEMENT(" + std::string(Smjestaj) + "," + IfcRef(os) + ")"));
}

// The storey and the wall part of one storey of the wall, and the solid of the wall part.
struct TEtazaIfc {
    int Etaza = 0;
    int Zid = 0;
    int Tijelo = 0;
};

// The axis placement at level z [m] (the base of a storey); returns it.
int PisiRazinu(TIfcStanje& st, double z) {
    const int tocka = IfcEntitet(st, "IFCCARTESIANPOINT((0.,0.," + IfcBroj(z) + "))");
    return IfcEntitet(st, "IFCAXIS2PLACEMENT3D(" + IfcRef(tocka) + ",$,$)");
}

// A storey `ime` at level z whose axis placement is `os`, placed in the building; `uloga` names
// its identifier. Returns the storey.
int PisiKat(TIfcStanje& st, double z, int os, const std::string& ime, const std::string& uloga) {
    const std::string smjestaj = IfcRef(
        IfcEntitet(st, "IFCLOCALPLACEMENT(" + std::string(Smjestaj) + "," + IfcRef(os) + ")"));
    return IfcEntitet(st, "IFCBUILDINGSTOREY(" + Korijen(st, uloga) + "," + Str(IfcTekst(ime)) +
                              ",$,$," + smjestaj + ",$,$,.ELEMENT.," + IfcBroj(z) + ")");
}

// The wall part of storey i, a rectangle Lw x Bw centred at (Lw/2, 0) extruded by the storey
// height, placed in the wall's placement at the storey's base (axis placement `os`).
TEtazaIfc PisiDioZida(TIfcStanje& st, const TUlaz& u, int i, int os) {
    TEtazaIfc e;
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
    const std::string smjestaj =
        IfcRef(IfcEntitet(st, "IFCLOCALPLACEMENT(" + st.SmjestajZida + "," + IfcRef(os) + ")"));
    const std::string oznaka = IfcTekst(u.Oznaka);
    e.Zid = IfcEntitet(st, "IFCWALL(" + Korijen(st, "wall " + Broj(i)) + "," +
                               Str(oznaka + "-E" + Broj(i)) + ",$,$," + smjestaj + "," +
                               IfcRef(oblik) + "," + Str(oznaka) + ",.SOLIDWALL.)");
    e.Tijelo = tijelo;
    return e;
}

// Storey i of the file of one wall: the storey and its wall part share the axis placement.
TEtazaIfc PisiEtazu(TIfcStanje& st, const TUlaz& u, const TRez& rez, int i) {
    const double z = rez.Z[static_cast<size_t>(i - 1)];
    const int os = PisiRazinu(st, z);
    const int etaza = PisiKat(st, z, os, "Etaža " + Broj(i), "storey " + Broj(i));
    TEtazaIfc e = PisiDioZida(st, u, i, os);
    e.Etaza = etaza;
    return e;
}

// IFCPROPERTYSINGLEVALUE of a typed value such as "IFCLABEL('C30/37')".
int PisiSvojstvo(TIfcStanje& st, std::string_view ime, const std::string& vrijednost) {
    return IfcEntitet(st, "IFCPROPERTYSINGLEVALUE(" + Str(ime) + ",$," + vrijednost + ",$)");
}

// The storeys under the building.
void PisiEtazeZgrade(TIfcStanje& st, const std::vector<int>& etaze) {
    IfcEntitet(st, "IFCRELAGGREGATES(" + Korijen(st, "rel aggregates building") + ",$,$," +
                       std::string(Zgrada) + "," + IfcLista(etaze) + ")");
}

// The common property set, the concrete's properties and the material of the wall parts.
void PisiVeze(TIfcStanje& st, const TUlaz& u, const std::vector<int>& zidovi) {
    const int nosivo = PisiSvojstvo(st, "LoadBearing", "IFCBOOLEAN(.T.)");
    const int zajednicko = IfcEntitet(st, "IFCPROPERTYSET(" + Korijen(st, "pset wall common") +
                                              ",'Pset_WallCommon',$,(" + IfcRef(nosivo) + "))");
    IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st, "rel wall common") + ",$,$," +
                       IfcLista(zidovi) + "," + IfcRef(zajednicko) + ")");
    const int beton = Materijal(st, ConcreteClassName(u.Fck), "concrete");
    IfcEntitet(st, "IFCRELASSOCIATESMATERIAL(" + Korijen(st, "rel wall material") + ",$,$," +
                       IfcLista(zidovi) + "," + IfcRef(beton) + ")");
    std::vector<int> svojstva = {
        PisiSvojstvo(st, "StrengthClass", "IFCLABEL(" + Str(ConcreteClassName(u.Fck)) + ")"),
        PisiSvojstvo(st, "ReinforcementStrengthClass",
                     "IFCLABEL(" + Str(SteelClassName(u.KlasaC)) + ")")};
    // A positive length measure: a cover of zero or less is not written.
    if (u.Cnom > 0)
        svojstva.push_back(
            PisiSvojstvo(st, "ConcreteCover", "IFCPOSITIVELENGTHMEASURE(" + IfcBroj(u.Cnom) + ")"));
    const int skup =
        IfcEntitet(st, "IFCPROPERTYSET(" + Korijen(st, "pset concrete") +
                           ",'Pset_ConcreteElementGeneral',$," + IfcLista(svojstva) + ")");
    IfcEntitet(st, "IFCRELDEFINESBYPROPERTIES(" + Korijen(st, "rel wall concrete") + ",$,$," +
                       IfcLista(zidovi) + "," + IfcRef(skup) + ")");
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
    return IfcEntitet(st, "IFCREINFORCINGBARTYPE(" + Korijen(st, "type " + poz) + ",'" +
                              st.PrefiksPozicije + "Poz " + Broj(m) + "',$,$,(" + IfcRef(skup) +
                              "),$,'" + poz + "',$," + Uloga(p.Oblik) + "," + IfcBroj(p.Fi / 1000) +
                              "," + FormatPoint(BarArea(p.Fi), 9) + "," + IfcBroj(p.L) +
                              ",.TEXTURED.," + Str(IfcTekst(NazivOblika(p.Oblik))) +
                              ",(IFCLENGTHMEASURE(" + IfcBroj(p.A) + "),IFCLENGTHMEASURE(" +
                              IfcBroj(p.B) + ")))");
}

// One bar type per mark, all of the reinforcing steel; returns the types in mark order.
std::vector<int> PisiTipove(TIfcStanje& st, const TUlaz& u, const TModelArm& model) {
    std::vector<int> tipovi;
    for (int k = 0; k < model.BrPoz; ++k)
        tipovi.push_back(PisiTipSipke(st, model.Pozicije[static_cast<size_t>(k)], k + 1));
    if (!tipovi.empty()) {
        const int celik = Materijal(st, SteelClassName(u.KlasaC), "steel");
        IfcEntitet(st, "IFCRELASSOCIATESMATERIAL(" + Korijen(st, "rel type material") + ",$,$," +
                           IfcLista(tipovi) + "," + IfcRef(celik) + ")");
    }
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
    st.TijelaSipki.emplace_back(tijelo, s.Fi);
    return IfcEntitet(st, "IFCREINFORCINGBAR(" + Korijen(st, uloga) + ",'" + st.PrefiksPozicije +
                              "Poz " + m + "',$,$," + st.SmjestajZida + "," + IfcRef(oblik) +
                              ",'P" + m + "',$,$,$,$," + Uloga(s.Oblik) + ",$)");
}

// The bars written so far: the ordinal of each bar among the bars of its storey and shape,
// which names it, and the bars of each mark, which its type and group take.
struct TSipkeIfc {
    std::map<std::pair<int, int>, int> Redni;
    std::vector<std::vector<int>> PoPoziciji;
};

// The bars of storey i in array order (storey 1 with the foundation starter bars), then the
// relation that places the wall part and the bars in the storey and the one that ties the bars
// to the wall part they reinforce.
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
    if (clanovi.size() > 1)
        IfcEntitet(st, "IFCRELASSIGNSTOPRODUCT(" + Korijen(st, "rel bars wall " + Broj(i)) +
                           ",$,$," + IfcLista(std::span(clanovi).subspan(1)) + ",$," +
                           IfcRef(e.Zid) + ")");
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
        const int grupa = IfcEntitet(st, "IFCGROUP(" + Korijen(st, "group P" + m) + ",'" +
                                             st.PrefiksPozicije + "Poz " + m + "',$,$)");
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

// A colour in red, green and blue, each 0 to 1.
struct TBoja {
    double R = 0;
    double G = 0;
    double B = 0;
};

// The colour of a bar by its diameter [mm], so that a viewer tells the diameters apart inside
// the transparent concrete.
TBoja BojaPromjera(double fi) {
    struct TBojaPromjera {
        double Fi;
        TBoja Boja;
    };
    constexpr TBojaPromjera Boje[] = {
        {6, {0.60, 0.60, 0.60}},  {8, {0.95, 0.80, 0.10}},  {10, {0.95, 0.50, 0.10}},
        {12, {0.85, 0.15, 0.15}}, {14, {0.75, 0.20, 0.65}}, {16, {0.15, 0.35, 0.85}},
        {20, {0.10, 0.70, 0.80}}, {25, {0.15, 0.65, 0.20}}, {28, {0.05, 0.40, 0.15}},
        {32, {0.35, 0.20, 0.55}},
    };
    for (const TBojaPromjera& b : Boje)
        if (std::fabs(b.Fi - fi) < 0.01) return b.Boja;
    return {0.55, 0.35, 0.20};
}

// The surface style `ime` of colour `boja` and transparency `prozirnost` (0 opaque, 1 clear),
// written the first time it is used.
int PovrsinskiStil(TIfcStanje& st, const std::string& ime, TBoja boja, double prozirnost) {
    const std::string kljuc = "style " + ime;
    if (auto it = st.Zajednicki.find(kljuc); it != st.Zajednicki.end()) return it->second;
    const int rgb = IfcEntitet(st, "IFCCOLOURRGB($," + IfcBroj(boja.R) + "," + IfcBroj(boja.G) +
                                       "," + IfcBroj(boja.B) + ")");
    const int izgled = IfcEntitet(st, "IFCSURFACESTYLERENDERING(" + IfcRef(rgb) + "," +
                                          IfcBroj(prozirnost) + ",$,$,$,$,$,$,.NOTDEFINED.)");
    const int stil = IfcEntitet(st, "IFCSURFACESTYLE(" + Str(IfcTekst(ime)) + ",.BOTH.,(" +
                                        IfcRef(izgled) + "))");
    st.Zajednicki.emplace(kljuc, stil);
    return stil;
}

// Concrete transparent so that the bars show inside it, bars coloured by diameter, and the
// presentation layers "BETON" and "ARMATURA" of the wall's solids.
void PisiPrikaz(TIfcStanje& st, const std::vector<int>& tijelaZida) {
    const int beton = PovrsinskiStil(st, "Beton", {0.75, 0.75, 0.72}, 0.7);
    for (int tijelo : tijelaZida)
        IfcEntitet(st, "IFCSTYLEDITEM(" + IfcRef(tijelo) + ",(" + IfcRef(beton) + "),$)");
    std::vector<int> sipke;
    for (const auto& [tijelo, fi] : st.TijelaSipki) {
        const int stil = PovrsinskiStil(st, "Armatura Ø" + FormatPoint(fi, 0), BojaPromjera(fi), 0);
        IfcEntitet(st, "IFCSTYLEDITEM(" + IfcRef(tijelo) + ",(" + IfcRef(stil) + "),$)");
        sipke.push_back(tijelo);
    }
    IfcEntitet(st, "IFCPRESENTATIONLAYERASSIGNMENT('BETON',$," + IfcLista(tijelaZida) + ",$)");
    if (!sipke.empty())
        IfcEntitet(st, "IFCPRESENTATIONLAYERASSIGNMENT('ARMATURA',$," + IfcLista(sipke) + ",$)");
    st.TijelaSipki.clear();
}

// Everything of the wall after its parts: properties, materials, quantities, bar types, the
// bars of each storey, the marks and the presentation.
void PisiSadrzajZida(TIfcStanje& st, const TUlaz& u, const TModelArm& model,
                     const std::vector<TEtazaIfc>& dijelovi) {
    std::vector<int> zidovi, tijela;
    for (const TEtazaIfc& e : dijelovi) {
        zidovi.push_back(e.Zid);
        tijela.push_back(e.Tijelo);
    }
    PisiVeze(st, u, zidovi);
    for (int i = 1; i <= u.N; ++i) PisiKolicineZida(st, u, i, zidovi[static_cast<size_t>(i - 1)]);
    const std::vector<int> tipovi = PisiTipove(st, u, model);
    TSipkeIfc sipke;
    sipke.PoPoziciji.resize(tipovi.size());
    for (int i = 1; i <= u.N; ++i)
        PisiSipkeEtaze(st, model, i, dijelovi[static_cast<size_t>(i - 1)], sipke);
    PisiPozicije(st, model, tipovi, sipke);
    PisiPrikaz(st, tijela);
}

void PisiKraj(TIfcStanje& st) {
    IfcRedak(st, "ENDSEC;");
    IfcRedak(st, "END-ISO-10303-21;");
}

// The storey of a building at level z: the one within 1 cm.
int KatNaRazini(const TIfcZgrada& zgrada, double z) {
    for (const TEtazaZgrade& e : zgrada.Etaze)
        if (std::fabs(e.Z - z) <= TolerancijaKata) return e.Entitet;
    MARVOK_ASSERT(false); // every level of every wall was given to PocniIfcZgrade
    return 0;
}

} // namespace

TIfcVrijeme IfcVrijemeSada() {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::string PutZida(const TUlaz& u) {
    return u.Id.empty() ? PutBezIdentiteta(u.Projekt, u.Gradjevina, u.Oznaka)
                        : PutProjekta(u.Id, u.Oznaka);
}

std::string IfcBytes(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, TIfcVrijeme sada) {
    TIfcStanje st;
    st.Put = PutZida(ulaz);
    // The name is the wall label whatever the real file is called.
    PisiZaglavlje(st, ulaz, ulaz.Oznaka + ".ifc", sada);
    PisiStalniDio(st, ulaz, sada);
    PisiSmjestajZida(st, ulaz);
    std::vector<TEtazaIfc> dijelovi;
    std::vector<int> etaze;
    for (int i = 1; i <= ulaz.N; ++i) {
        dijelovi.push_back(PisiEtazu(st, ulaz, rez, i));
        etaze.push_back(dijelovi.back().Etaza);
    }
    PisiEtazeZgrade(st, etaze);
    PisiSadrzajZida(st, ulaz, model, dijelovi);
    PisiKraj(st);
    return st.Tekst;
}

void WriteIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path,
              TIfcVrijeme sada) {
    WriteFileAtomically(path, IfcBytes(ulaz, rez, model, sada));
}

void WriteIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path) {
    WriteIfc(ulaz, rez, model, path, IfcVrijemeSada());
}

std::vector<double> RazineEtaza(const TUlaz& u) {
    std::vector<double> z{0.0};
    for (int i = 1; i <= StoreyCount(u); ++i)
        z.push_back(z.back() + u.Etaze[static_cast<size_t>(i)].H);
    return z;
}

TIfcZgrada PocniIfcZgrade(const TUlaz& prvi, const std::vector<std::vector<double>>& razine,
                          const std::string& ime, TIfcVrijeme sada) {
    TIfcZgrada zgrada;
    zgrada.PutZgrade = PutU("building", PutBezIdentiteta(prvi.Projekt, prvi.Gradjevina, ""));
    TIfcStanje& st = zgrada.Stanje;
    st.Put = zgrada.PutZgrade;
    PisiZaglavlje(st, prvi, ime, sada);
    PisiStalniDio(st, prvi, sada);
    // The storeys of the tallest wall (the first of equals), then a storey for each storey
    // base of another wall that lies more than 1 cm from every storey so far.
    std::vector<double> katovi;
    const auto najvisi =
        std::max_element(razine.begin(), razine.end(),
                         [](const auto& a, const auto& b) { return a.back() < b.back(); });
    if (najvisi != razine.end()) katovi.assign(najvisi->begin(), najvisi->end() - 1);
    for (const std::vector<double>& zid : razine)
        for (double z : std::span(zid).first(zid.size() - 1))
            if (std::none_of(katovi.begin(), katovi.end(),
                             [&](double k) { return std::fabs(k - z) <= TolerancijaKata; }))
                katovi.push_back(z);
    std::sort(katovi.begin(), katovi.end());
    std::vector<int> etaze;
    for (size_t k = 0; k < katovi.size(); ++k) {
        const double z = katovi[k];
        const int os = PisiRazinu(st, z);
        // Named by its level in millimetres, so that a storey keeps its identifier when another
        // wall adds a storey below it.
        const long mm = std::lround(z * 1000);
        const int kat = PisiKat(st, z, os, "Etaža " + Broj(static_cast<int>(k) + 1),
                                "storey at " + std::to_string(mm) + " mm");
        zgrada.Etaze.push_back({z, kat});
        etaze.push_back(kat);
    }
    if (!etaze.empty()) PisiEtazeZgrade(st, etaze);
    return zgrada;
}

void DodajZidIfc(TIfcZgrada& zgrada, const std::string& datoteka, const TUlaz& ulaz,
                 const TRez& rez, const TModelArm& model) {
    TIfcStanje& st = zgrada.Stanje;
    st.Put = PutU(datoteka, PutZida(ulaz));
    st.PrefiksPozicije = IfcTekst(ulaz.Oznaka) + " ";
    PisiSmjestajZida(st, ulaz);
    std::vector<TEtazaIfc> dijelovi;
    for (int i = 1; i <= ulaz.N; ++i) {
        const double z = rez.Z[static_cast<size_t>(i - 1)];
        TEtazaIfc e = PisiDioZida(st, ulaz, i, PisiRazinu(st, z));
        e.Etaza = KatNaRazini(zgrada, z);
        dijelovi.push_back(e);
    }
    PisiSadrzajZida(st, ulaz, model, dijelovi);
    st.PrefiksPozicije.clear();
    ++zgrada.BrZidova;
}

void ZavrsiIfcZgrade(TIfcZgrada& zgrada) {
    PisiKraj(zgrada.Stanje);
}

std::string UzmiTekst(TIfcZgrada& zgrada) {
    return std::exchange(zgrada.Stanje.Tekst, std::string());
}

} // namespace marvok
