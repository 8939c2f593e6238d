// Title block, verdict and general notes at the foot of the right-hand column of every sheet.
#include "drawing/title_block.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/ultimate.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "drawing/labels.h"

namespace marvok {

namespace {

// The column of the foot: its frame's left and right edges and the texts' left edge [mm].
constexpr double Lijevo = 292;
constexpr double Desno = 410;
constexpr double TekstX = 295;
constexpr double Sredina = 351; // where a row holds two fields
constexpr double Uvuceno = 3;   // texts end this far inside the frame

// Title block rows of 6 mm from the bottom; the drawing's title above them.
constexpr double DnoZaglavlja = 10;
constexpr double Red = 6;
constexpr int BrRedova = 6;
constexpr double VrhZaglavlja = 56;
constexpr double VisinaPolja = 2.5;
constexpr double VisinaNaslova = 4.0;
constexpr double OsnovicaURedu = 1.9; // a field's baseline above its row's rule

// The verdict's box.
constexpr double DnoPresude = 58;
constexpr double VrhPresude = 66;
constexpr double VisinaPresude = 4.5;

// The notes' box, title and lines.
constexpr double DnoNapomena = 68;
constexpr double VisinaNapomene = 2.5;
constexpr double RazmakNapomena = 3.6;

// A text of at most height h from x to `doX`, shrunk when it would run past there in a CAD
// program.
void Polje(TCrtez& c, const std::string& t, double x, double y, double h, double doX) {
    c.AddText(LayerTekst, t, x, y, VisinaUSirinu(t, h, doX - x), AlignLeft, 0);
}

// The baseline of title block row r, from 0 at the bottom.
double OsnovicaReda(int r) {
    return DnoZaglavlja + Red * r + OsnovicaURedu;
}

// "Ø14: 80 cm; Ø16: 90 cm" for the diameters of the bars that lap: the vertical bars, their
// starter bars and the pieces of a lapped horizontal row.
std::string Preklopi(const TRez& rez, const TModelArm& arm) {
    std::vector<double> fi;
    for (const TPozicija& p : arm.Pozicije)
        if (p.Oblik == OblikRavna || p.Oblik == OblikL || p.Oblik == OblikKuka) fi.push_back(p.Fi);
    std::sort(fi.begin(), fi.end());
    fi.erase(std::unique(fi.begin(), fi.end()), fi.end());
    std::string t;
    for (double d : fi) {
        if (!t.empty()) t += "; ";
        // Appended piece by piece: "@" + std::string trips a false -Wrestrict of GCC 12.
        t += "@";
        t += FormatComma(d, 0) + ": " + FormatComma(LapOf(rez, d).L0 * 100, 0) + " cm";
    }
    return t;
}

// Depth [m] of the starter bars' feet below the top of the foundation; 0 without starters.
double DubinaStartera(const TModelArm& arm) {
    double z = 0;
    for (const TSipka& s : arm.Sipke)
        if (s.Oblik == OblikL)
            for (int i = 0; i < s.BrToc; ++i) z = std::min(z, s.Toc[static_cast<size_t>(i)].Z);
    return -z;
}

} // namespace

void Zaglavlje(TCrtez& c, const TUlaz& u, const TPodaciLista& podaci) {
    c.AddRect(LayerOkvir, Lijevo, DnoZaglavlja, Desno, VrhZaglavlja);
    for (int r = 1; r <= BrRedova; ++r) {
        const double y = DnoZaglavlja + Red * r;
        c.AddLine(LayerOkvir, Lijevo, y, Desno, y);
    }
    // Rows 0 (date, revision) and 2 (wall label, drawing number) hold two fields each.
    for (int r : {0, 2})
        c.AddLine(LayerOkvir, Sredina, DnoZaglavlja + Red * r, Sredina,
                  DnoZaglavlja + Red * (r + 1));
    const double kraj = Desno - Uvuceno;
    double krajNaslova = kraj;
    if (podaci.BrListova > 1) {
        const std::string list =
            "list " + std::to_string(podaci.List) + "/" + std::to_string(podaci.BrListova);
        c.AddText(LayerTekst, list, kraj, OsnovicaReda(BrRedova) + 1.5, VisinaPolja, AlignRight, 0);
        krajNaslova -= SirinaUCadu(list, VisinaPolja) + Uvuceno;
    }
    // The user's texts keep their "@".
    Polje(c, "NACRT ARMATURE ZIDA " + DoslovniTekst(u.Oznaka), TekstX, OsnovicaReda(BrRedova) + 1.5,
          VisinaNaslova, krajNaslova);
    Polje(c, "Projekt: " + DoslovniTekst(u.Projekt), TekstX, OsnovicaReda(5), VisinaPolja, kraj);
    Polje(c, "Građevina: " + DoslovniTekst(u.Gradjevina), TekstX, OsnovicaReda(4), VisinaPolja,
          kraj);
    Polje(c, "Projektant: " + DoslovniTekst(u.Projektant), TekstX, OsnovicaReda(3), VisinaPolja,
          kraj);
    Polje(c, "Oznaka zida: " + DoslovniTekst(u.Oznaka), TekstX, OsnovicaReda(2), VisinaPolja,
          Sredina - Uvuceno);
    Polje(c, "Broj nacrta:", Sredina + Uvuceno, OsnovicaReda(2), VisinaPolja, kraj);
    Polje(c, "Mjerila: " + podaci.Mjerila, TekstX, OsnovicaReda(1), VisinaPolja, kraj);
    Polje(c, "Datum: " + podaci.Datum, TekstX, OsnovicaReda(0), VisinaPolja, Sredina - Uvuceno);
    Polje(c, "Revizija:", Sredina + Uvuceno, OsnovicaReda(0), VisinaPolja, kraj);
}

void PresudaNacrta(TCrtez& c, const TRez& rez) {
    if (rez.Uspjeh) return;
    c.AddRect(LayerOkvir, Lijevo, DnoPresude, Desno, VrhPresude);
    const std::string t = "NEKE PROVJERE NE ZADOVOLJAVAJU";
    const double h = VisinaUSirinu(t, VisinaPresude, Desno - Lijevo - 2 * Uvuceno);
    // Red, as the bars are: the first thing an eye meets on the sheet.
    c.AddText(LayerArmatura, t, (Lijevo + Desno) / 2,
              (DnoPresude + VrhPresude) / 2 - VisinaVersala * h / 2, h, AlignCenter, 0);
}

void OpceNapomene(TCrtez& c, const TUlaz& u, const TRez& rez, const TModelArm& arm) {
    c.AddRect(LayerOkvir, Lijevo, DnoNapomena, Desno, VrhPodnozja);
    const std::vector<std::string> redovi = {
        "Beton " + ConcreteClassName(u.Fck) + ", armatura " + SteelClassName(u.KlasaC),
        "Zaštitni sloj betona c_nom = " + FormatComma(u.Cnom * 1000, 0) + " mm",
        "Duljine preklopa l0: " + Preklopi(rez, arm),
        "Starteri usidreni u temelj " + FormatComma(DubinaStartera(arm) * 100, 0) +
            " cm (temelj Hf = " + FormatComma(u.Hf * 100, 0) + " cm)",
        "Spone i poprečne veze s kukama od 135°",
        "Mjere u cm, kote u m",
    };
    const double kraj = Desno - Uvuceno;
    double y = VrhPodnozja - 4.5;
    Polje(c, "OPĆE NAPOMENE", TekstX, y, 2.8, kraj);
    for (const std::string& r : redovi) {
        y -= RazmakNapomena;
        Polje(c, r, TekstX, y, VisinaNapomene, kraj);
    }
}

} // namespace marvok
