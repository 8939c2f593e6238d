// Texts and labels of the reinforcement sheet: spacings, mark lists, circled marks, label blocks.
#include "drawing/labels.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace marvok {

namespace {

constexpr double VisinaBroja = 2.2; // mark numbers [mm]
// The number of a mark keeps this far inside its circle, on each side [mm].
constexpr double RubOznake = 0.3;
// The gap between the two circles of a run, which holds the dash [mm].
constexpr double RazmakNiza = 2.4;

// Length of a mark along the row: one circle, or two and the gap of a run.
double DuljinaOznake(const TOznakaPozicije& o) {
    return o.Do.empty() ? 2 * PolumjerOznake : 4 * PolumjerOznake + RazmakNiza;
}

// A circle with its number at (x, y).
void Krug(TCrtez& crtez, const std::string& broj, double x, double y) {
    crtez.AddCircle(LayerTekst, false, x, y, PolumjerOznake);
    // A long number shrinks to the circle; the digits' middle lies about 0,36 of the height
    // above the baseline.
    const double h = VisinaUSirinu(broj, VisinaBroja, 2 * (PolumjerOznake - RubOznake));
    crtez.AddText(LayerTekst, broj, x, y - 0.36 * h, h, AlignCenter, 0);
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

void OznakePozicija(TCrtez& crtez, const std::vector<TOznakaPozicije>& oznake, double y,
                    double xMin, double xMax) {
    std::vector<TOznakaPozicije> red;
    for (const TOznakaPozicije& o : oznake)
        if (!o.Tekst.empty()) red.push_back(o);
    std::stable_sort(
        red.begin(), red.end(),
        [](const TOznakaPozicije& a, const TOznakaPozicije& b) { return a.Cilj.X < b.Cilj.X; });
    const std::vector<double> zelje = [&] {
        std::vector<double> x;
        for (const TOznakaPozicije& o : red) x.push_back(o.Cilj.X);
        return x;
    }();
    std::vector<double> duljine;
    for (const TOznakaPozicije& o : red) duljine.push_back(DuljinaOznake(o));
    // A row too full for its room keeps the wished places.
    const std::vector<double> x = SlozeniBlokovi(zelje, duljine, xMin, xMax, 1.0).value_or(zelje);
    for (size_t i = 0; i < red.size(); ++i) {
        // The first circle; a run's last one beyond the dash.
        const double xk = x[i] - duljine[i] / 2 + PolumjerOznake;
        Krug(crtez, red[i].Tekst, xk, y);
        if (!red[i].Do.empty()) {
            Krug(crtez, red[i].Do, x[i] + duljine[i] / 2 - PolumjerOznake, y);
            crtez.AddText(LayerTekst, "-", x[i], y - 0.36 * VisinaBroja, VisinaBroja, AlignCenter,
                          0);
        }
        // The leader leaves the first circle towards the bar; the bars lie below the row.
        const double dx = red[i].Cilj.X - xk;
        const double dy = red[i].Cilj.Y - y;
        const double d = std::hypot(dx, dy);
        const double ux = d > 0 ? dx / d : 0, uy = d > 0 ? dy / d : -1;
        crtez.AddLine(LayerTekst, xk + PolumjerOznake * ux, y + PolumjerOznake * uy, red[i].Cilj.X,
                      red[i].Cilj.Y);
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
    constexpr double NajsiraSlova = 1.15; // Arial's O of the 0,68 that CharWidth takes for it
    return TextWidth(text, h) * NajsiraSlova;
}

double VisinaUSirinu(std::string_view text, double h, double width) {
    const double w = SirinaUCadu(text, h);
    return w > width && w > 0 ? h * width / w : h;
}

} // namespace marvok
