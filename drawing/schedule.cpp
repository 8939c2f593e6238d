// The bar schedule table of the drawing sheet: header, one row per bar mark with its shape
// pictogram, the column rules, a line per bar diameter and the material totals.
#include "drawing/schedule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/materials.h"
#include "core/numbers.h"

namespace marvok {

namespace {

constexpr double SirinaTablice = 112; // [mm]
// Left edges of the seven columns and the right edge of the table, from its left edge [mm].
constexpr std::array<double, 8> Rubovi = {0, 9, 18, 36, 56, 72, 89, SirinaTablice};
constexpr std::array<const char*, 7> Zaglavlja = {"Poz",   "@",   "Oblik",  "Mjere cm",
                                                  "L (m)", "kom", "Masa kg"};
// Cell texts start this far right of their column edge [mm].
constexpr double UvlakaTeksta = 0.8;
// Row height [mm]: as tall as fits, at most 5,5 and never below 3,2 (text 1,6 mm).
constexpr double NajvisiRed = 5.5;
constexpr double NajnizRed = 3.2;
constexpr double NajvisiTekst = 2.3;
// Rows besides the marks and the diameter lines: header and room for the totals.
constexpr int DodatniRedovi = 7;
// The pictogram box: from column 3's edge + 1 mm, 16 mm wide, 0,4 mm inside the row.
constexpr double IkonaX = 19;
constexpr double IkonaSirina = 16;
constexpr double IkonaRub = 0.4;

// The cell texts of one mark, for the columns 1, 2, 4, 5, 6 and 7.
std::array<std::string, 6> TekstoviReda(const TPozicija& poz) {
    return {std::to_string(poz.Poz), FormatComma(poz.Fi, 0),
            MjerePoz(poz),           FormatComma(poz.L, 2),
            std::to_string(poz.Kom), FormatComma(BarMass(poz.Fi) * poz.Kom * poz.L, 1)};
}

// Column edge of each of the six cell texts (column 3 holds the pictogram).
constexpr std::array<double, 6> RuboviCelija = {Rubovi[0], Rubovi[1], Rubovi[3],
                                                Rubovi[4], Rubovi[5], Rubovi[6]};

void Pravilo(TCrtez& crtez, std::uint8_t layer, double x0, double y) {
    crtez.AddLine(layer, x0, y, x0 + SirinaTablice, y);
}

// Rows from yTop - 3 down to yBot for the header, the marks, the diameter lines and the totals.
double VisinaReda(int brPoz, int brProf, double yTop, double yBot) {
    return Max(Min((yTop - 3 - yBot) / (brPoz + brProf + DodatniRedovi), NajvisiRed), NajnizRed);
}

} // namespace

void IskazArmature(TCrtez& crtez, const TUlaz& ulaz, const TModelArm& arm, double x0, double yTop,
                   double yBot) {
    const int brPoz = MarkCount(arm);
    const TDioIskaza cijeli{0, brPoz, VisinaReda(brPoz, ProfileCount(arm), yTop, yBot), true};
    IskazArmatureDio(crtez, ulaz, arm, cijeli, x0, yTop);
}

std::vector<TDioIskaza> DijeloviIskaza(const TModelArm& arm, double yTop, double yBot) {
    const int brPoz = MarkCount(arm);
    const int brProf = ProfileCount(arm);
    const double visina = yTop - 3 - yBot;
    if (visina / (brPoz + brProf + DodatniRedovi) >= NajnizRed)
        return {{0, brPoz, VisinaReda(brPoz, brProf, yTop, yBot), true}};
    // Rows of the smallest height: a part holds its header and marks, the last one the totals
    // too (at least one mark on every part, so that the split always ends). As few parts as
    // hold them all, the marks shared out evenly.
    const int redova = static_cast<int>(std::floor(visina / NajnizRed + 1e-9));
    const int uDijelu = std::max(redova - 1, 1);
    const int uZadnjem = std::max(redova - brProf - DodatniRedovi, 1);
    int brDijelova = 1;
    while ((brDijelova - 1) * uDijelu + uZadnjem < brPoz) ++brDijelova;
    const int ostali = brPoz - std::min(uZadnjem, (brPoz + brDijelova - 1) / brDijelova);
    std::vector<TDioIskaza> dijelovi;
    for (int i = 0; i + 1 < brDijelova; ++i)
        dijelovi.push_back(
            {ostali * i / (brDijelova - 1), ostali * (i + 1) / (brDijelova - 1), NajnizRed, false});
    dijelovi.push_back({ostali, brPoz, NajnizRed, true});
    return dijelovi;
}

void IskazArmatureDio(TCrtez& crtez, const TUlaz& ulaz, const TModelArm& arm, const TDioIskaza& dio,
                      double x0, double yTop) {
    std::string naslov = "ISKAZ ARMATURE - " + SteelClassName(ulaz.KlasaC);
    if (dio.Od > 0) naslov += " (nastavak)";
    crtez.AddText(LayerTekst, naslov, x0, yTop, 3.5, AlignLeft, 0);
    const int brProf = ProfileCount(arm);
    double y = yTop - 3;
    const double r = dio.R;
    const double t = Min(r / 2, NajvisiTekst);
    const double baza = 0.75 * r; // from a row's top rule down to its text baseline

    Pravilo(crtez, LayerTekst, x0, y);
    for (size_t c = 0; c < Zaglavlja.size(); ++c)
        crtez.AddText(LayerTekst, Zaglavlja[c], x0 + Rubovi[c] + UvlakaTeksta, y - baza, t,
                      AlignLeft, 0);
    y -= r;
    Pravilo(crtez, LayerTekst, x0, y);

    for (int p = std::max(dio.Od, 0); p < std::min(dio.Do, MarkCount(arm)); ++p) {
        const TPozicija& poz = arm.Pozicije[static_cast<size_t>(p)];
        const std::array<std::string, 6> celije = TekstoviReda(poz);
        for (size_t c = 0; c < celije.size(); ++c)
            crtez.AddText(LayerTekst, celije[c], x0 + RuboviCelija[c] + UvlakaTeksta, y - baza, t,
                          AlignLeft, 0);
        IkonaOblika(crtez, poz, x0 + IkonaX, y - r + IkonaRub, IkonaSirina, r - 2 * IkonaRub);
        y -= r;
        Pravilo(crtez, LayerPomocno, x0, y);
    }
    for (double rub : Rubovi) crtez.AddLine(LayerTekst, x0 + rub, yTop - 3, x0 + rub, y);
    if (!dio.Zadnji) return;

    y -= 1.5;
    for (int g = 0; g < brProf; ++g) {
        const auto gi = static_cast<size_t>(g);
        // Appended piece by piece: "@" + std::string trips a false -Wrestrict of GCC 12.
        std::string linija = "@";
        linija += FormatComma(arm.Prof[gi], 0) + " : " + FormatComma(arm.ProfL[gi], 1) + " m ; " +
                  FormatComma(arm.ProfM[gi], 1) + " kg";
        crtez.AddText(LayerTekst, linija, x0 + UvlakaTeksta, y - baza * (g + 1), t, AlignLeft, 0);
    }
    y -= 0.8 * r * (brProf + 1);
    // The steel ratio never divides by less than 1e-6 m3 (a model without concrete).
    const double omjer = arm.MasaUk / Max(arm.VBeton, 0.000001);
    crtez.AddText(LayerTekst,
                  "UKUPNO armatura: " + FormatComma(arm.MasaUk, 1) + " kg   (" +
                      FormatComma(omjer, 1) + " kg/m3)",
                  x0 + UvlakaTeksta, y, t + 0.3, AlignLeft, 0);
    y -= r;
    crtez.AddText(LayerTekst,
                  "Beton " + ConcreteClassName(ulaz.Fck) + ": " + FormatComma(arm.VBeton, 2) +
                      " m3     Oplata: " + FormatComma(arm.Oplata, 1) + " m2",
                  x0 + UvlakaTeksta, y, t + 0.3, AlignLeft, 0);
}

void IkonaOblika(TCrtez& crtez, const TPozicija& poz, double x, double y, double w, double h) {
    switch (poz.Oblik) {
    case OblikRavna:
        crtez.AddLine(LayerArmatura, x, y + h / 2, x + w, y + h / 2);
        break;
    case OblikKuka: // a piece of a lapped row: a hook at one end, or none in the middle
        if (poz.A <= 0) {
            crtez.AddLine(LayerArmatura, x, y + h / 2, x + w, y + h / 2);
            break;
        }
        [[fallthrough]];
    case OblikL: {
        const TPt tocke[] = {Pt(x, y + 0.85 * h), Pt(x, y + 0.2 * h), Pt(x + w, y + 0.2 * h)};
        crtez.AddPolyline(LayerArmatura, tocke, false, false);
        break;
    }
    case OblikC: {
        const TPt tocke[] = {Pt(x, y + 0.75 * h), Pt(x, y + 0.2 * h), Pt(x + w, y + 0.2 * h),
                             Pt(x + w, y + 0.75 * h)};
        crtez.AddPolyline(LayerArmatura, tocke, false, false);
        break;
    }
    case OblikSpona:
        crtez.AddRect(LayerArmatura, x + w / 2 - 0.42 * w, y + 0.12 * h, x + w / 2 + 0.42 * w,
                      y + 0.88 * h);
        break;
    case OblikVeza: {
        const TPt tocke[] = {Pt(x + 0.1 * w, y + 0.8 * h), Pt(x, y + 0.5 * h),
                             Pt(x + w, y + 0.5 * h), Pt(x + 0.9 * w, y + 0.2 * h)};
        crtez.AddPolyline(LayerArmatura, tocke, false, false);
        break;
    }
    default: // an unknown shape has no pictogram
        break;
    }
}

} // namespace marvok
