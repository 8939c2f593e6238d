// Rows, totals, CSV and document of a building's summary.
#include "report/zgrada.h"

#include <algorithm>

#include "core/numbers.h"
#include "report/markup.h"

namespace marvok {

namespace {

// Walls per page of the summary document.
constexpr size_t ZidovaPoStranici = 40;

std::string F(double x, int decimals) {
    return FormatComma(x, decimals);
}

// A number with at most `decimals` decimals, trailing zeros dropped: 9 for a hoop spacing of
// 9,0 cm, 7,5 for 7,5 cm.
std::string Kratko(double x, int decimals) {
    std::string s = FormatComma(x, decimals);
    // Without a decimal comma the zeros belong to the whole number: trimming would turn 200 into
    // 2.
    if (s.find(',') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    // Once the zeros are gone a bare comma may remain: "9,0" becomes "9," and then "9", while
    // "7,50" stops at "7,5".
    if (s.back() == ',') s.pop_back();
    return s;
}

const char* MetodaKratko(TMetodaPotresa metoda) {
    switch (metoda) {
    case TMetodaPotresa::Rucno:
        return "ručni unos";
    case TMetodaPotresa::Modalna:
        return "modalna";
    default:
        return "bočne sile";
    }
}

// One zone in words: boundary bars per boundary element, web bars with their spacing [mm],
// hoops with their spacing [cm], e.g. "Ø12 16/rub, Ø8/200, spone Ø8/9".
std::string ZonaRijecima(const TZona& z) {
    // The diameter sign is written directly, not as the markup "@" used in the report's tables,
    // because this text also goes unconverted into the CSV.
    return "Ø" + Kratko(z.Db, 0) + " " + std::to_string(z.Nb) + "/rub, Ø" + Kratko(z.Dv, 0) + "/" +
           Kratko(z.Sv, 0) + ", spone Ø" + Kratko(z.Dw, 0) + "/" + Kratko(z.Sw / 10, 1);
}

// The zones from the lowest up; with more than one, each after its storeys ("E1–2: ...").
std::string ArmaturaRijecima(const TRez& r) {
    std::vector<const TZona*> zone;
    // Zones are numbered from 1. The list holds pointers into `r`, so sorting it leaves the
    // result's own order untouched.
    for (int k = 1; k <= ZoneCount(r); ++k) zone.push_back(&r.Zona[static_cast<size_t>(k)]);
    std::sort(zone.begin(), zone.end(),
              [](const TZona* a, const TZona* b) { return a->EtOd < b->EtOd; });
    // A single zone needs no storey range. With no zones at all the loop below adds nothing and
    // the text is empty.
    if (zone.size() == 1) return ZonaRijecima(*zone.front());
    std::string s;
    for (const TZona* z : zone) {
        if (!s.empty()) s += "; ";
        s += 'E';
        s += std::to_string(z->EtOd);
        // A zone of one storey shows just that storey, so zones 1 to 2 and 3 read "E1–2: ...; E3:
        // ...".
        if (z->EtDo != z->EtOd) {
            s += "–";
            s += std::to_string(z->EtDo);
        }
        s += ": ";
        s += ZonaRijecima(*z);
    }
    return s;
}

// The note that says which zone has no reinforcement.
std::string BezArmature(const TRez& r) {
    // The first note with this beginning is returned whole. The match is on the wording, so a
    // change to the note's opening words has to be made here too, or the general sentence below is
    // used instead.
    for (int k = 1; k <= NoteCount(r); ++k)
        if (r.Nap[static_cast<size_t>(k)].starts_with("Nije pronađena armatura"))
            return r.Nap[static_cast<size_t>(k)];
    return "Nije pronađena armatura.";
}

// A CSV field: quoted when it holds the separator, a quote or a line break.
std::string Polje(const std::string& text) {
    // The separator is a semicolon because the numbers carry a decimal comma; "7,5" therefore
    // needs no quotes.
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string s = "\"";
    // Quotes inside a quoted field are doubled: a"b is written as "a""b".
    for (char c : text) s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return s + "\"";
}

std::string Linija(const std::vector<std::string>& polja) {
    std::string s;
    for (size_t k = 0; k < polja.size(); ++k) {
        if (k > 0) s += ';';
        s += Polje(polja[k]);
    }
    return s + "\r\n";
}

// The 17 headings, the widths in Sirine and the cells from CelijeZgrade and CelijeUkupno are
// matched by position alone. A column added, removed or moved in one of them must be changed in
// all four.
const std::vector<std::string> Naslovi = {
    "Datoteka",
    "Oznaka",
    "lw [m]",
    "bw [m]",
    "Br. etaža",
    "Potres",
    "T1 [s]",
    "Fb [kN]",
    "q",
    "θmax",
    "Rezultat",
    "Br. neuspjelih",
    "Prva neuspjela provjera",
    "Armatura",
    "Čelik [kg]",
    "Beton [m³]",
    "Čelik/beton [kg/m³]",
};
// Column widths [twip] of the A3 landscape table, 390 mm wide, so that a wall takes one line.
const std::vector<int> Sirine = {1800, 900,  650, 650,  650,  1300, 700, 800, 600,
                                 700,  1400, 900, 3000, 5200, 950,  900, 1000};

} // namespace

// The cells of a wall: the same in the CSV, the document and the window.
std::vector<std::string> CelijeZgrade(const TRedakZgrade& r) {
    // The three flags widen with how far the wall got: an unreadable file leaves the geometry
    // blank, a rejected input fills it, a wall without reinforcement adds the seismic figures, and
    // a calculated one adds failures and quantities. Blank cells keep a value that was not
    // calculated from being read as zero.
    const bool izracunato =
        r.Ishod == TIshodZida::Zadovoljava || r.Ishod == TIshodZida::NeZadovoljava;
    const bool seizmika = izracunato || r.Ishod == TIshodZida::NemaArmature;
    const bool ulaz = r.Ishod != TIshodZida::GreskaDatoteke;
    return {r.Datoteka,
            r.Oznaka,
            ulaz ? F(r.Lw, 2) : "",
            ulaz ? F(r.Bw, 2) : "",
            ulaz ? std::to_string(r.N) : "",
            ulaz ? r.Metoda : "",
            seizmika ? F(r.T1, 3) : "",
            seizmika ? F(r.Fb, 1) : "",
            seizmika ? F(r.Q, 2) : "",
            seizmika ? F(r.ThetaMax, 3) : "",
            PresudaZida(r.Ishod),
            izracunato ? std::to_string(r.BrNeuspjelih) : "",
            r.PrvaNeuspjela,
            r.Armatura,
            izracunato ? F(r.MasaCelika, 1) : "",
            izracunato ? F(r.VolumenBetona, 2) : "",
            izracunato ? F(CelikPoM3(r), 1) : ""};
}

namespace {

// "1 zid", "2 zida", "5 zidova", "21 zid": the Croatian plural after a number.
std::string BrojZidova(int n) {
    const int jedinice = n % 10;
    // The numbers 11 to 14 take the plural "zidova" although their last digit is 1 to 4, so the
    // last two digits are tested as well: 22 gives "22 zida", 112 gives "112 zidova" and 121 gives
    // "121 zid".
    const bool nastavak = n % 100 < 10 || n % 100 > 20;
    const char* rijec = nastavak && jedinice == 1                    ? " zid"
                        : nastavak && jedinice >= 2 && jedinice <= 4 ? " zida"
                                                                     : " zidova";
    return std::to_string(n) + rijec;
}

} // namespace

std::vector<std::string> CelijeUkupno(const TUkupnoZgrade& u) {
    // The total ratio is total steel over total concrete, not the mean of the walls' ratios: 100
    // kg in 1 m3 and 100 kg in 4 m3 give 200 / 5 = 40, not 62,5.
    const double poM3 = u.VolumenBetona > 0 ? u.MasaCelika / u.VolumenBetona : 0;
    return {"UKUPNO",
            BrojZidova(u.BrZidova),
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            std::to_string(u.BrNeZadovoljava) + " ne zadovoljava",
            std::to_string(u.BrNeuspjelih),
            "",
            "",
            F(u.MasaCelika, 1),
            F(u.VolumenBetona, 2),
            F(poM3, 1)};
}

namespace {

TRow RedakDokumenta(std::vector<std::string> celije, TRowStyle stil) {
    // Only the document treats cells as markup, so the conversion is made here on a copy, and the
    // CSV receives the plain text.
    for (std::string& c : celije) c = MarkupLiteral(c);
    return {std::move(celije), stil};
}

} // namespace

const std::vector<std::string>& NasloviZgrade() {
    return Naslovi;
}

std::string PresudaZida(TIshodZida ishod) {
    switch (ishod) {
    case TIshodZida::Zadovoljava:
        return "zadovoljava";
    case TIshodZida::NeZadovoljava:
        return "ne zadovoljava";
    case TIshodZida::NemaArmature:
        return "nema armature";
    case TIshodZida::OdbijenUlaz:
        return "odbijen ulaz";
    case TIshodZida::GreskaDatoteke:
        return "greška datoteke";
    }
    // The switch has no default, so a compiler can warn when a new outcome is left without a text;
    // a value outside the enumeration ends here with an empty one.
    return {};
}

double CelikPoM3(const TRedakZgrade& r) {
    return r.VolumenBetona > 0 ? r.MasaCelika / r.VolumenBetona : 0;
}

TRedakZgrade RedakZgrade(const std::string& datoteka, const TUlaz& u, const TRez& rez,
                         const TModelArm& arm, bool izracunato) {
    // The row starts as a wall without reinforcement, with the matching note as its reason. If
    // there is a check list, the outcome and the reason are replaced below.
    TRedakZgrade r = RedakBezProracuna(datoteka, u, TIshodZida::NemaArmature, BezArmature(rez));
    r.T1 = rez.T1;
    r.Fb = rez.Fb;
    r.Q = rez.Qf;
    r.ThetaMax = rez.ThetaMax;
    // `arm` and the checks are read only past this point; a wall without them still keeps its
    // seismic figures.
    if (!izracunato) return r;
    r.Ishod = rez.Uspjeh ? TIshodZida::Zadovoljava : TIshodZida::NeZadovoljava;
    // Without this the note about missing reinforcement would stay in the row of a wall that
    // passes every check.
    r.PrvaNeuspjela.clear();
    for (int k = 1; k <= CheckCount(rez); ++k) {
        const TProvjera& p = rez.Prov[static_cast<size_t>(k)];
        if (p.OK) continue;
        // The old count is compared, so only the first failure sets the text while all are
        // counted: if checks 3 and 7 fail, check 3 is named and the count is 2.
        if (r.BrNeuspjelih++ == 0) r.PrvaNeuspjela = MarkupToPlain(p.Opis);
    }
    r.Armatura = ArmaturaRijecima(rez);
    r.MasaCelika = arm.MasaUk;
    r.VolumenBetona = arm.VBeton;
    return r;
}

TRedakZgrade RedakBezProracuna(const std::string& datoteka, const TUlaz& u, TIshodZida ishod,
                               const std::string& razlog) {
    TRedakZgrade r;
    r.Datoteka = datoteka;
    r.Oznaka = u.Oznaka;
    r.Ishod = ishod;
    r.Lw = u.Lw;
    r.Bw = u.Bw;
    r.N = u.N;
    r.Metoda = MetodaKratko(u.MetodaPotres);
    r.PrvaNeuspjela = razlog;
    return r;
}

void Dodaj(TUkupnoZgrade& u, const TRedakZgrade& r) {
    ++u.BrZidova;
    // Rejected inputs, unreadable files and walls without reinforcement count as not satisfying
    // too, so this number can exceed the walls with failed checks.
    if (r.Ishod != TIshodZida::Zadovoljava) ++u.BrNeZadovoljava;
    u.BrNeuspjelih += r.BrNeuspjelih;
    u.MasaCelika += r.MasaCelika;
    u.VolumenBetona += r.VolumenBetona;
}

std::string CsvZaglavlje() {
    return Linija(Naslovi);
}

std::string CsvRedak(const TRedakZgrade& r) {
    return Linija(CelijeZgrade(r));
}

std::string CsvUkupno(const TUkupnoZgrade& u) {
    return Linija(CelijeUkupno(u));
}

// The totals are printed as passed in, not summed again, so `ukupno` must have been built by
// calling Dodaj once for each row of `redci`.
TDocument DokumentZgrade(const std::vector<TRedakZgrade>& redci, const TUkupnoZgrade& ukupno,
                         const std::string& naslov, const std::string& datum) {
    TDocument doc;
    doc.Title = naslov;
    doc.Datum = datum;
    doc.Footer = MarkupLiteral(naslov) + " - " + datum;
    // The test for 0 gives an empty list one page too, with the headings and the totals. With 85
    // walls the pages start at 0, 40 and 80 and hold 40, 40 and 5.
    for (size_t od = 0; od == 0 || od < redci.size(); od += ZidovaPoStranici) {
        AddSection(doc, TPageFormat::A3Table);
        if (od == 0) AddText(doc, TTextStyle::Heading1, MarkupLiteral(naslov));
        std::vector<TRow> rows = {RedakDokumenta(Naslovi, TRowStyle::Header)};
        for (size_t k = od; k < std::min(redci.size(), od + ZidovaPoStranici); ++k) {
            const bool dobar = redci[k].Ishod == TIshodZida::Zadovoljava;
            rows.push_back(RedakDokumenta(CelijeZgrade(redci[k]),
                                          dobar ? TRowStyle::Body : TRowStyle::Failed));
        }
        // The totals close the last page only. With exactly 40 walls they follow the fortieth on
        // the first page, and no second page is started.
        if (od + ZidovaPoStranici >= redci.size())
            rows.push_back(RedakDokumenta(CelijeUkupno(ukupno), TRowStyle::Header));
        AddTable(doc, Sirine, std::move(rows));
    }
    return doc;
}

} // namespace marvok
