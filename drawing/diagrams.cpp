// The diagrams of the calculation report: load scheme, force diagrams, design spectrum, N-M
// interaction diagram and section sketch. Each fills a fixed area whatever the wall's size;
// horizontal and vertical scales are independent.
#include "drawing/diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/layout.h"
#include "calc/section.h"
#include "calc/seismic.h"
#include "core/assert.h"
#include "core/numbers.h"
#include "drawing/labels.h"
#include "drawing/sheet.h"

namespace marvok {

namespace {

constexpr double SirinaSlike = 170; // every diagram [mm]

// A storey value, 0 above the top storey (the value at the top of the wall).
double IznadVrha(const TEtazniNiz& niz, int i, int n) {
    return i <= n ? niz[static_cast<size_t>(i)] : 0;
}

// One of the three force diagrams: title, values at the bottom and top of storey i, and the
// largest value that sets its scale.
struct TDijagram {
    const char* Naslov;
    TEtazniNiz Dno{};
    TEtazniNiz Vrh{};
    double Najveca = 0;
};

// The largest of values[1..n].
double Najveca(const TEtazniNiz& niz, int n) {
    double m = -HUGE_VAL;
    for (int i = 1; i <= n; ++i) m = std::max(m, niz[static_cast<size_t>(i)]);
    return m;
}

std::array<TDijagram, 3> Dijagrami(const TUlaz& u, const TRez& rez, int n) {
    std::array<TDijagram, 3> d = {TDijagram{"N [kN] (G+psi2 Q)"}, TDijagram{"V_Ed [kN]"},
                                  TDijagram{"M_Ed [kNm]"}};
    for (int i = 1; i <= n; ++i) {
        const auto ii = static_cast<size_t>(i);
        d[0].Dno[ii] = d[0].Vrh[ii] = rez.NG[ii] + u.Psi2Q * rez.NQ[ii];
        d[1].Dno[ii] = d[1].Vrh[ii] = rez.VEd[ii];
        d[2].Dno[ii] = rez.MEd[ii];
        d[2].Vrh[ii] = IznadVrha(rez.MEd, i + 1, n);
    }
    d[0].Najveca = Najveca(d[0].Dno, n);
    d[1].Najveca = Najveca(d[1].Dno, n);
    // The moment diagram also shows the moment of the analysis, so both set its scale.
    d[2].Najveca = std::max(Najveca(d[2].Dno, n), Najveca(rez.ME, n));
    return d;
}

// Text height of the load scheme [mm].
constexpr double VisinaSheme = 2.5;

// Which of the levels od..n, drawn at y0 + s z, have their texts of height h written.
std::vector<bool> PisuRazine(const TRez& rez, int od, int n, double y0, double s, double h) {
    std::vector<double> y;
    for (int i = od; i <= n; ++i) y.push_back(y0 + s * rez.Z[static_cast<size_t>(i)]);
    std::vector<bool> pise(static_cast<size_t>(od), false);
    for (bool p : TekstoviRazina(y, h)) pise.push_back(p);
    return pise;
}

// The height, at most h, at which the text is at most `sirina` long [mm].
double UDuljinu(const std::string& tekst, double h, double sirina) {
    const double w = TextWidth(tekst, h);
    return w > sirina ? h * sirina / w : h;
}

// An arrow from `od` to `vrh`: its shaft and an open head at the tip.
void Strelica(TCrtez& c, std::uint8_t layer, TPt od, TPt vrh) {
    c.AddLine(layer, od.X, od.Y, vrh.X, vrh.Y);
    const double d = std::hypot(vrh.X - od.X, vrh.Y - od.Y);
    if (!(d > 0)) return;
    const double ux = (vrh.X - od.X) / d, uy = (vrh.Y - od.Y) / d;
    const double l = Min(2, d / 2); // head length; half of it to each side
    const TPt glava[] = {Pt(vrh.X - l * ux - l / 2 * uy, vrh.Y - l * uy + l / 2 * ux), vrh,
                         Pt(vrh.X - l * ux + l / 2 * uy, vrh.Y - l * uy - l / 2 * ux)};
    c.AddPolyline(layer, glava, false, false);
}

// The height axis of the force diagrams: the wall's levels from its base at y = 10, each
// with a tick and, where it keeps clear of the one below, its level [m].
void VisinskaOs(TCrtez& c, const TRez& rez, int n, double s) {
    constexpr double X = 14;
    constexpr double H = 2.0;
    c.AddLine(LayerBeton, X, 10, X, 10 + rez.Hw * s);
    c.AddText(LayerTekst, "z [m]", 3, 94, 3.0, AlignLeft, 0);
    const std::vector<bool> pise = PisuRazine(rez, 0, n, 10, s, H);
    for (int i = 0; i <= n; ++i) {
        const double y = 10 + s * rez.Z[static_cast<size_t>(i)];
        c.AddLine(LayerPomocno, X - 1, y, X + 1, y);
        if (pise[static_cast<size_t>(i)])
            c.AddText(LayerTekst, FormatComma(rez.Z[static_cast<size_t>(i)], 2), X - 1.5,
                      y - H / 2 + 0.3, H, AlignRight, 0);
    }
}

// The part of the (M, N) plane an interaction diagram shows [kNm, kN]; M from 0.
struct TProzor {
    double MMax = 1;
    double NMin = 0;
    double NMax = 1;
};

double Mx(const TProzor& p, const TOkvir& o, double m) {
    return o.X1 + (o.X2 - o.X1) * m / p.MMax;
}

double Ny(const TProzor& p, const TOkvir& o, double n) {
    return o.Y1 + (o.Y2 - o.Y1) * (n - p.NMin) / (p.NMax - p.NMin);
}

// The M axis lies at N = 0, which every window holds.
double OsM(const TProzor& p, const TOkvir& o) {
    return Ny(p, o, 0);
}

// The whole domain with the origin and the design points, its M reaching 5 % beyond both.
TProzor ProzorDomene(const std::vector<TPt>& domena, const std::vector<TKomb>& tocke) {
    TProzor p;
    for (const TPt& t : domena) {
        p.MMax = std::max(p.MMax, 1.05 * t.X);
        p.NMin = std::min(p.NMin, t.Y);
        p.NMax = std::max(p.NMax, t.Y);
    }
    for (const TKomb& k : tocke) p.MMax = std::max(p.MMax, 1.05 * k.M);
    return p;
}

// The window around the design points and the origin, a quarter of their spread (at least 5 %
// of the domain) beyond them, within the domain; its M reaches past the curve in that band.
TProzor ProzorTocaka(const std::vector<TPt>& domena, const std::vector<TKomb>& tocke,
                     const TProzor& cijela) {
    double nLo = 0, nHi = 0, mHi = 0;
    for (const TKomb& k : tocke) {
        nLo = std::min(nLo, k.N);
        nHi = std::max(nHi, k.N);
        mHi = std::max(mHi, k.M);
    }
    const double pad = std::max(0.25 * (nHi - nLo), 0.05 * (cijela.NMax - cijela.NMin));
    TProzor p{1, std::max(cijela.NMin, nLo - pad), std::min(cijela.NMax, nHi + pad)};
    for (const TPt& t : domena)
        if (t.Y >= p.NMin && t.Y <= p.NMax) mHi = std::max(mHi, t.X);
    // The curve runs on to the window's edges between samples: the band's M is raised so that the
    // clipped curve stays inside.
    for (size_t i = 1; i < domena.size(); ++i)
        for (double n : {p.NMin, p.NMax}) {
            const TPt a = domena[i - 1], b = domena[i];
            if ((a.Y - n) * (b.Y - n) < 0)
                mHi = std::max(mHi, a.X + (b.X - a.X) * (n - a.Y) / (b.Y - a.Y));
        }
    p.MMax = 1.1 * std::max(mHi, 1.0);
    return p;
}

// A round step of about span/5: 1, 2 or 5 times a power of ten.
double KorakPodjele(double span) {
    const double grubo = span / 5;
    const double red = std::pow(10.0, std::floor(std::log10(grubo)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * red >= grubo) return f * red;
    return 10 * red;
}

// The curve clipped to the window's N band, in pieces, on the plot area.
std::vector<std::vector<TPt>> IsjeciKrivulje(const std::vector<TPt>& domena, const TProzor& p,
                                             const TOkvir& o) {
    std::vector<std::vector<TPt>> komadi(1);
    const auto unutra = [&](const TPt& t) { return t.Y >= p.NMin && t.Y <= p.NMax; };
    const auto rub = [&](const TPt& a, const TPt& b) {
        const double n = (a.Y < p.NMin) != (b.Y < p.NMin) ? p.NMin : p.NMax;
        return Pt(a.X + (b.X - a.X) * (n - a.Y) / (b.Y - a.Y), n);
    };
    for (size_t i = 0; i < domena.size(); ++i) {
        const TPt& t = domena[i];
        if (i > 0 && unutra(t) != unutra(domena[i - 1]))
            komadi.back().push_back(rub(domena[i - 1], t));
        if (unutra(t))
            komadi.back().push_back(t);
        else if (!komadi.back().empty())
            komadi.emplace_back();
    }
    std::vector<std::vector<TPt>> crte;
    for (auto& k : komadi) {
        if (k.size() < 2) continue;
        for (TPt& t : k) t = Pt(Mx(p, o, t.X), Ny(p, o, t.Y));
        crte.push_back(std::move(k));
    }
    return crte;
}

// Axes, the resistance curve and the design points of window `p` on the plot area `o`; with
// `podjela` the axes carry ticks with their values.
void CrtajDijagramNM(TCrtez& c, const std::vector<TPt>& domena, const std::vector<TKomb>& tocke,
                     const TProzor& p, const TOkvir& o, bool podjela) {
    const double yM = OsM(p, o);
    c.AddLine(LayerBeton, o.X1, o.Y1, o.X1, o.Y2);
    c.AddLine(LayerBeton, o.X1, yM, o.X2 + 5 * podjela, yM);
    for (const auto& crta : IsjeciKrivulje(domena, p, o))
        c.AddPolyline(LayerKote, crta, false, false);
    const double r = podjela ? 0.8 : 0.4;
    for (const TKomb& k : tocke)
        // Seismic combinations filled red, persistent ones open black.
        c.AddCircle(k.Potres ? LayerArmatura : LayerTekst, k.Potres, Mx(p, o, k.M), Ny(p, o, k.N),
                    r);
    if (!podjela) return;
    const double korakM = KorakPodjele(p.MMax);
    for (double m = korakM; m <= p.MMax + 1e-9; m += korakM) {
        c.AddLine(LayerPomocno, Mx(p, o, m), yM, Mx(p, o, m), yM - 1.5);
        c.AddText(LayerTekst, FormatComma(m, 0), Mx(p, o, m), yM - 4.5, 2.0, AlignCenter, 0);
    }
    const double korakN = KorakPodjele(p.NMax - p.NMin);
    for (double n = std::ceil(p.NMin / korakN) * korakN; n <= p.NMax + 1e-9; n += korakN) {
        c.AddLine(LayerPomocno, o.X1 - 1.5, Ny(p, o, n), o.X1, Ny(p, o, n));
        c.AddText(LayerTekst, FormatComma(n, 0), o.X1 - 2, Ny(p, o, n) - 0.8, 2.0, AlignRight, 0);
    }
}

} // namespace

TCrtez ShemaOpterecenja(const TUlaz& ulaz, const TRez& rez) {
    TCrtez c(SirinaSlike, 110);
    const int n = StoreyCount(ulaz);
    // True proportions up to a drawn width of 36 mm.
    const double s = 92 / rez.Hw;
    const double w = Min(ulaz.Lw * s, 36);
    c.AddRect(LayerBeton, 66, 8, 66 + w, 8 + rez.Hw * s);
    c.AddLine(LayerBeton, 52, 8, 80 + w, 8);
    const std::vector<bool> pise = PisuRazine(rez, 1, n, 8, s, VisinaSheme);
    for (int i = 1; i <= n; ++i) {
        const TEtaza& e = ulaz.Etaze[static_cast<size_t>(i)];
        const double yi = 8 + s * rez.Z[static_cast<size_t>(i)];
        c.AddLine(LayerPomocno, 60, yi, 72 + w, yi);
        // The slab reactions press down on the wall at its level: an arrow along the wall's
        // axis, as long as the storey above leaves room for.
        const double iznad =
            i < n ? s * (rez.Z[static_cast<size_t>(i) + 1] - rez.Z[static_cast<size_t>(i)]) : 7.5;
        Strelica(c, LayerArmatura, Pt(66 + w / 2, yi + Min(6, 0.8 * iznad)), Pt(66 + w / 2, yi));
        // The lateral forces act at the level: seismic forces of the lateral force method and
        // wind, an arrow onto the wall's face.
        std::string bocne;
        if (ulaz.MetodaPotres == TMetodaPotresa::BocneSile)
            bocne = "F=" + FormatComma(rez.FE[static_cast<size_t>(i)], 0) + " kN";
        if (e.W != 0) bocne += (bocne.empty() ? "W=" : ", W=") + FormatComma(e.W, 0) + " kN";
        if (!bocne.empty()) Strelica(c, LayerKote, Pt(44, yi), Pt(66, yi));
        if (!pise[static_cast<size_t>(i)]) continue;
        c.AddText(LayerTekst,
                  "G=" + FormatComma(e.G, 1) + ", Q=" + FormatComma(e.Q, 1) +
                      " kN/m, e=" + FormatComma(e.Ekc * 100, 0) + " cm",
                  74 + w, yi - 1, VisinaSheme, AlignLeft, 0);
        c.AddText(LayerTekst, "z=" + FormatComma(rez.Z[static_cast<size_t>(i)], 2) + " m", 17,
                  yi - 1, VisinaSheme, AlignRight, 0);
        if (!bocne.empty())
            c.AddText(LayerKote, bocne, 42, yi - 1, UDuljinu(bocne, VisinaSheme, 24), AlignRight,
                      0);
    }
    c.AddDimH("lw = " + FormatComma(ulaz.Lw, 2) + " m", 66, 66 + w, 4);
    return c;
}

TCrtez DijagramSila(const TUlaz& ulaz, const TRez& rez) {
    TCrtez c(SirinaSlike, 100);
    const int n = StoreyCount(ulaz);
    const double s = 80 / rez.Hw;
    VisinskaOs(c, rez, n, s);
    const std::array<TDijagram, 3> dijagrami = Dijagrami(ulaz, rez, n);
    for (size_t d = 0; d < dijagrami.size(); ++d) {
        const TDijagram& dg = dijagrami[d];
        const double x0 = 24 + 48.0 * static_cast<double>(d);
        // Values all below 1 keep a small diagram instead of dividing by zero.
        const double f = 36 / Max(dg.Najveca, 1);
        c.AddLine(LayerBeton, x0, 10, x0, 10 + rez.Hw * s);
        c.AddText(LayerTekst, dg.Naslov, x0, 94, 3.0, AlignLeft, 0);
        TOkvir zadnji{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (int i = 1; i <= n; ++i) {
            const auto ii = static_cast<size_t>(i);
            const double yb = 10 + s * rez.Z[ii - 1];
            const double yt = 10 + s * rez.Z[ii];
            const double vb = dg.Dno[ii];
            const double vt = dg.Vrh[ii];
            const TPt tocke[] = {Pt(x0, yb), Pt(x0 + f * vb, yb), Pt(x0 + f * vt, yt), Pt(x0, yt)};
            c.AddPolyline(LayerArmatura, tocke, false, false);
            // A value is written where it keeps clear of the last one written.
            TPrim t;
            t.Text = FormatComma(vb, 0);
            t.X = x0 + f * vb + 1;
            t.Y = yb + 1;
            t.TextH = 2.2;
            const TOkvir okvir = OkvirTeksta(t);
            if (!Preklapaju(okvir, zadnji)) {
                c.AddText(LayerTekst, t.Text, t.X, t.Y, t.TextH, AlignLeft, 0);
                zadnji = okvir;
            }
            if (d == 2) // the moment of the analysis beside its design envelope
                c.AddLine(LayerKote, x0 + f * rez.ME[ii], yb, x0 + f * IznadVrha(rez.ME, i + 1, n),
                          yt);
        }
    }
    c.AddText(LayerKote, "plavo: M iz analize; crveno: ovojnica", 120, 3, 2.3, AlignLeft, 0);
    return c;
}

TCrtez DijagramSpektra(const TUlaz& ulaz, const TRez& rez) {
    TCrtez c(SirinaSlike, 75);
    constexpr int Uzorci = 120;  // steps of 0,025 s from 0 to 3 s
    constexpr double TMax = 3.0; // [s]
    constexpr double X0 = 18;    // origin [mm]
    constexpr double Y0 = 12;
    std::vector<TPt> krivulja;
    double sdMax = 0;
    for (int j = 0; j <= Uzorci; ++j) {
        const double t = TMax * j / Uzorci;
        const double sd = DesignSpectrum(ulaz, rez, t);
        krivulja.push_back(Pt(t, sd));
        sdMax = std::max(sdMax, sd);
    }
    if (sdMax < 0.000001) sdMax = 1; // a spectrum of zeros is drawn against 1
    const double sx = 140 / TMax;
    const double sy = 52 / (1.05 * sdMax);
    for (TPt& t : krivulja) t = Pt(X0 + sx * t.X, Y0 + sy * t.Y);

    c.AddLine(LayerBeton, X0, Y0, 163, Y0);
    c.AddLine(LayerBeton, X0, Y0, X0, 68);
    c.AddPolyline(LayerArmatura, krivulja, false, false);
    c.AddText(LayerTekst, "T [s]", 163, 14, 2.5, AlignRight, 0);
    c.AddText(LayerTekst, "Sd [m/s2]", 19, 70, 2.5, AlignLeft, 0);
    for (int j = 0; j <= 6; ++j) {
        const double t = 0.5 * j;
        const double x = X0 + sx * t;
        c.AddLine(LayerPomocno, x, Y0, x, 10.5);
        c.AddText(LayerTekst, FormatComma(t, 1), x, 7, 2.3, AlignCenter, 0);
    }
    for (int k = 0; k <= 4; ++k) {
        const double v = k * sdMax / 4;
        const double y = Y0 + sy * v;
        c.AddLine(LayerPomocno, X0, y, 16.5, y);
        c.AddText(LayerTekst, FormatComma(v, 2), 15.5, y - 0.8, 2.3, AlignRight, 0);
    }
    // A period beyond the abscissa is marked at its end; the text gives the true value and
    // turns to the left of the mark where it would run out of the picture.
    constexpr double XKraj = 163;
    const double xt = std::clamp(X0 + sx * rez.T1, X0, XKraj);
    const double yt = Y0 + sy * std::clamp(rez.SdT1, 0.0, 1.05 * sdMax);
    c.AddLine(LayerKote, xt, Y0, xt, yt);
    c.AddCircle(LayerKote, true, xt, yt, 0.8);
    const std::string t1 =
        "T1 = " + FormatComma(rez.T1, 3) + " s; Sd = " + FormatComma(rez.SdT1, 3) + " m/s2";
    const bool lijevo = xt + 2 + TextWidth(t1, 2.5) > SirinaSlike - 2;
    c.AddText(LayerKote, t1, lijevo ? xt - 2 : xt + 2, yt + 1.5, 2.5,
              lijevo ? AlignRight : AlignLeft, 0);
    // The higher modes of a modal analysis: points on the curve, their periods in one line above
    // the plot, where no other text stands.
    std::string modovi;
    for (int k = 2; k <= std::min(rez.BrModova, 3); ++k) {
        const TMod& m = rez.Modovi[k];
        c.AddCircle(LayerKote, true, std::clamp(X0 + sx * m.T, X0, XKraj),
                    Y0 + sy * std::clamp(m.Sd, 0.0, 1.05 * sdMax), 0.6);
        modovi += (modovi.empty() ? "Viši oblici: " : "; ") + std::string("T") + std::to_string(k) +
                  " = " + FormatComma(m.T, 3) + " s";
    }
    if (!modovi.empty()) c.AddText(LayerKote, modovi, 40, 70, 2.5, AlignLeft, 0);
    return c;
}

TCrtez InterakcijskiDijagram(const TUlaz& ulaz, const TRez& rez, int z) {
    TCrtez c(SirinaSlike, 95);
    MARVOK_ASSERT(z >= 1 && z <= ZoneCount(rez));
    const TZona& zona = rez.Zona[static_cast<size_t>(z)];
    TPresjek presjek;
    InPlaneSection(ulaz, zona, presjek);

    // Neutral-axis depths from 0,001 Lw to 100 Lw, evenly spaced on a logarithmic scale.
    constexpr int Uzorci = 120;
    std::vector<TPt> domena; // (M, N) of the resistance curve
    for (int i = 0; i <= Uzorci; ++i) {
        const TSile s =
            SectionForces(presjek, rez.Mat, ulaz.Lw * std::pow(10.0, -3 + 5.0 * i / Uzorci));
        domena.push_back(Pt(s.M, s.N));
    }
    std::vector<TKomb> tocke;
    const int od = std::max(zona.EtOd, 1);
    const int doEt = std::min(zona.EtDo, StoreyCount(ulaz));
    for (int i = od; i <= doEt; ++i)
        for (int k = 1; k <= CombinationCount(rez, i); ++k)
            tocke.push_back(rez.Komb[static_cast<size_t>(i)][static_cast<size_t>(k)]);

    const TProzor cijela = ProzorDomene(domena, tocke);
    const TProzor prozor = ProzorTocaka(domena, tocke, cijela);
    const bool uvecano = prozor.NMax - prozor.NMin < 0.6 * (cijela.NMax - cijela.NMin);
    const TOkvir okvir = uvecano ? TOkvir{22, 12, 122, 84} : TOkvir{22, 12, 157, 84};
    CrtajDijagramNM(c, domena, tocke, uvecano ? prozor : cijela, okvir, true);
    c.AddText(LayerTekst, "M [kNm]", okvir.X2 + 5, OsM(uvecano ? prozor : cijela, okvir) + 1.5, 2.5,
              AlignRight, 0);
    c.AddText(LayerTekst, "N [kN] (tlak +)", 23, 86, 2.5, AlignLeft, 0);
    c.AddText(LayerTekst, "Interakcijski dijagram zona " + std::to_string(z), 82, 86, 2.5,
              AlignLeft, 0);
    if (uvecano) {
        // The whole domain, small, with the window of the main plot framed.
        const TOkvir umetak{130, 44, 166, 80};
        CrtajDijagramNM(c, domena, tocke, cijela, umetak, false);
        c.AddRect(LayerPomocno, Mx(cijela, umetak, 0), Ny(cijela, umetak, prozor.NMin),
                  Mx(cijela, umetak, prozor.MMax), Ny(cijela, umetak, prozor.NMax));
        c.AddText(LayerTekst,
                  "cijela domena: N " + FormatComma(cijela.NMin, 0) + " do " +
                      FormatComma(cijela.NMax, 0) + " kN",
                  130, 40, 2.0, AlignLeft, 0);
        c.AddText(LayerTekst, "M do " + FormatComma(cijela.MMax, 0) + " kNm", 130, 37, 2.0,
                  AlignLeft, 0);
    }
    c.AddText(LayerTekst, "Puni krug: potres; prazni: trajna kombinacija", 92, 2, 2.3, AlignLeft,
              0);
    return c;
}

TCrtez SkicaPresjeka(const TUlaz& ulaz, const TRez& rez, int z) {
    TCrtez c(SirinaSlike, 30);
    const int m =
        PrvoMjerilo(Mjerila, Mjerila.back(), [&](int mj) { return Stane(ulaz.Lw, mj, 160); });
    MARVOK_ASSERT(z >= 1 && z <= ZoneCount(rez));
    PresjekZone(c, ulaz, rez.Zona[static_cast<size_t>(z)], 5, 12, m, true);
    c.AddDimH("lw = " + FormatComma(ulaz.Lw, 2) + " m;  M 1:" + std::to_string(m), 5,
              5 + ulaz.Lw * 1000 / m, 8);
    return c;
}

} // namespace marvok
