// Texts and labels of the reinforcement sheet: spacings, mark lists, circled marks, label blocks.
#include "drawing/labels.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace marvok {

namespace {

constexpr double VisinaBroja = 2.2; // mark numbers [mm]
// The text of a mark sits this far inside its circle or oval, on each side [mm].
constexpr double RubOznake = 0.3;
// Segments of each half circle of an oval.
constexpr int LukSegmenata = 8;

// Half the length of a mark's outline along the row: a circle, or an oval around a long list.
double PolaDuljine(const std::string& tekst) {
    return Max(PolumjerOznake, SirinaUCadu(tekst, VisinaBroja) / 2 + RubOznake);
}

// An oval of half-height PolumjerOznake and half-length a around (x, y): two half circles
// joined by straight sides.
void Oval(TCrtez& crtez, double x, double y, double a) {
    const double ravno = a - PolumjerOznake;
    std::vector<TPt> tocke;
    for (int strana = 0; strana < 2; ++strana) {
        const double cx = strana == 0 ? x + ravno : x - ravno;
        for (int i = 0; i <= LukSegmenata; ++i) {
            const double kut = Pi * (strana - 0.5 + static_cast<double>(i) / LukSegmenata);
            tocke.push_back(
                Pt(cx + PolumjerOznake * std::cos(kut), y + PolumjerOznake * std::sin(kut)));
        }
    }
    crtez.AddPolyline(LayerTekst, tocke, false, true);
}

} // namespace

std::string Centimetri(double mm) {
    std::string s = FormatComma(mm / 10, 2);
    if (const size_t zarez = s.find(','); zarez != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == ',') s.pop_back();
    }
    return s;
}

std::string PopisPozicija(std::vector<int> marks) {
    std::erase(marks, 0);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    std::string out;
    for (size_t i = 0; i < marks.size();) {
        size_t j = i;
        while (j + 1 < marks.size() && marks[j + 1] == marks[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        if (j >= i + 2) {
            out += std::to_string(marks[i]) + "-" + std::to_string(marks[j]);
            i = j + 1;
        } else {
            out += std::to_string(marks[i]);
            ++i;
        }
    }
    return out;
}

void OznakePozicija(TCrtez& crtez, const std::vector<TOznakaPozicije>& oznake, double y,
                    double xMin, double xMax) {
    std::vector<TOznakaPozicije> red;
    for (const TOznakaPozicije& o : oznake)
        if (!o.Tekst.empty()) red.push_back(o);
    std::stable_sort(
        red.begin(), red.end(),
        [](const TOznakaPozicije& a, const TOznakaPozicije& b) { return a.Cilj.X < b.Cilj.X; });
    std::vector<double> zelje, duljine;
    for (const TOznakaPozicije& o : red) {
        zelje.push_back(o.Cilj.X);
        duljine.push_back(2 * PolaDuljine(o.Tekst));
    }
    // A row too full for its room keeps the wished places.
    const std::vector<double> x = SlozeniBlokovi(zelje, duljine, xMin, xMax, 1.0).value_or(zelje);
    for (size_t i = 0; i < red.size(); ++i) {
        const double a = PolaDuljine(red[i].Tekst);
        if (a > PolumjerOznake)
            Oval(crtez, x[i], y, a);
        else
            crtez.AddCircle(LayerTekst, false, x[i], y, PolumjerOznake);
        // The digits' middle lies about 0,36 of the height above the baseline.
        crtez.AddText(LayerTekst, red[i].Tekst, x[i], y - 0.36 * VisinaBroja, VisinaBroja,
                      AlignCenter, 0);
        // The leader leaves the outline towards the bar; the bars lie below the row.
        const double dx = red[i].Cilj.X - x[i];
        const double odX = std::clamp(dx, -(a - PolumjerOznake), a - PolumjerOznake);
        const double ostatak = dx - odX;
        const double dy = red[i].Cilj.Y - y;
        const double d = std::hypot(ostatak, dy);
        const double ux = d > 0 ? ostatak / d : 0, uy = d > 0 ? dy / d : -1;
        crtez.AddLine(LayerTekst, x[i] + odX + PolumjerOznake * ux, y + PolumjerOznake * uy,
                      red[i].Cilj.X, red[i].Cilj.Y);
    }
}

std::optional<std::vector<double>> SlozeniBlokovi(const std::vector<double>& wishes,
                                                  const std::vector<double>& lengths, double lo,
                                                  double hi, double gap) {
    const size_t n = wishes.size();
    double ukupno = 0;
    for (double l : lengths) ukupno += l;
    if (n > 0) ukupno += gap * static_cast<double>(n - 1);
    if (ukupno > hi - lo + 1e-9) return std::nullopt;
    std::vector<double> c = wishes;
    // Downwards from the top: each block below the one above it and the top within hi.
    for (size_t k = n; k-- > 0;) {
        const double granica =
            k + 1 == n ? hi - lengths[k] / 2 : c[k + 1] - (lengths[k + 1] + lengths[k]) / 2 - gap;
        c[k] = Min(c[k], granica);
    }
    // Upwards from the bottom: each block above the one below it and the lowest within lo.
    for (size_t k = 0; k < n; ++k) {
        const double granica =
            k == 0 ? lo + lengths[k] / 2 : c[k - 1] + (lengths[k - 1] + lengths[k]) / 2 + gap;
        c[k] = Max(c[k], granica);
    }
    return c;
}

std::vector<bool> TekstoviRazina(const std::vector<double>& y, double h) {
    std::vector<bool> pise(y.size(), false);
    size_t zadnja = 0;
    for (size_t i = 0; i < y.size(); ++i) {
        if (i == 0 || y[i] - y[zadnja] >= h + 0.5) {
            pise[i] = true;
            zadnja = i;
        } else if (i + 1 == y.size()) {
            pise[zadnja] = zadnja == 0;
            pise[i] = true;
        }
    }
    return pise;
}

double SirinaUCadu(std::string_view text, double h) {
    constexpr double VisinaVersala = 0.716; // Arial's capitals, of its character height
    return TextWidth(text, h) / VisinaVersala;
}

double VisinaUSirinu(std::string_view text, double h, double width) {
    const double w = SirinaUCadu(text, h);
    return w > width && w > 0 ? h * width / w : h;
}

} // namespace marvok
