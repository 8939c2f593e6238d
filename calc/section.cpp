// Section resistance and service stresses by strip integration. The strip counts (40 for the
// ultimate state, 200 for the elastic state), the iteration counts and the scan factor 1,02
// are fixed: the reinforcement search depends on them giving the same numbers every time.
#include "calc/section.h"

#include <cmath>

#include "core/numbers.h"

namespace marvok {

namespace {

constexpr int UltimateStrips = 40;
constexpr int ElasticStrips = 200;

// Ultimate strain profile for neutral-axis depth x: strain at the compressed edge and
// curvature (EN 1992-1-1, 6.1(5) and Figure 6.1).
struct TProfil {
    double EpsTop;
    double K;
};

TProfil UltimateProfile(double H, double x) {
    if (x <= H) return {0.0035, 0.0035 / x};
    // Whole section compressed: the profile turns about 0,002 at 3/7 H.
    double k = 0.002 / (x - 3.0 / 7 * H);
    return {0.002 + k * 3 / 7 * H, k};
}

} // namespace

double ConcreteStress(double eps, double fcd) {
    if (eps <= 0) return 0;
    if (eps < 0.002) {
        double r = 1 - eps / 0.002;
        return fcd * (1 - r * r);
    }
    return fcd;
}

double SteelStress(double eps, double fyd, double Es) {
    double s = Es * eps;
    if (s > fyd) return fyd;
    if (s < -fyd) return -fyd;
    return s;
}

TSile SectionForces(const TPresjek& s, const TMaterijal& mat, double x) {
    const TProfil p = UltimateProfile(s.H, x);
    TSile f;
    const double xc = Min(x, s.H);
    const double t = xc / UltimateStrips;
    for (int i = 0; i < UltimateStrips; ++i) {
        double y = (i + 0.5) * t;
        double dN = ConcreteStress(p.EpsTop - p.K * y, mat.Fcd) * 1000 * s.B * t;
        f.N += dN;
        f.M += dN * (s.H / 2 - y);
    }
    for (int j = 0; j < s.BrSip; ++j) {
        const TSipPr& b = s.Sip[j];
        double e = p.EpsTop - p.K * b.Y;
        // The concrete displaced by the bar is taken out again.
        double stress = SteelStress(e, mat.Fyd, mat.Es) - ConcreteStress(e, mat.Fcd);
        double dN = stress * 1000 * b.As;
        f.N += dN;
        f.M += dN * (s.H / 2 - b.Y);
    }
    return f;
}

TOtpornost MomentResistance(const TPresjek& s, const TMaterijal& mat, double NEd) {
    double xLo = 1e-5 * s.H;
    double xHi = 1e4 * s.H;
    const double nLo = SectionForces(s, mat, xLo).N; // nearly pure tension
    const double nHi = SectionForces(s, mat, xHi).N; // nearly uniform compression
    if (NEd <= nLo || NEd >= nHi) return {false, 0};
    // Bisection on a logarithmic scale; N grows with x.
    for (int it = 0; it < 50; ++it) {
        double xm = std::sqrt(xLo * xHi);
        if (SectionForces(s, mat, xm).N < NEd)
            xLo = xm;
        else
            xHi = xm;
    }
    return {true, SectionForces(s, mat, std::sqrt(xLo * xHi)).M};
}

TSile ElasticTerms(const TPresjek& s, double Ec, double Es, double x) {
    TSile f;
    const double t = s.H / ElasticStrips;
    for (int i = 0; i < ElasticStrips; ++i) {
        double y = (i + 0.5) * t;
        if (y >= x) continue;
        double dS = (x - y) * Ec * s.B * t;
        f.N += dS;
        f.M += dS * (s.H / 2 - y);
    }
    for (int j = 0; j < s.BrSip; ++j) {
        const TSipPr& b = s.Sip[j];
        double d = x - b.Y;
        double dS = d > 0 ? (Es - Ec) * d * b.As : Es * d * b.As;
        f.N += dS;
        f.M += dS * (s.H / 2 - b.Y);
    }
    return f;
}

TNaprezanje ServiceStresses(const TPresjek& s, double Ec, double Es, double fctm, double N,
                            double M) {
    TNaprezanje r;
    r.X = s.H;
    const double A = s.B * s.H;
    const double W = s.B * s.H * s.H / 6;
    const double st = -N / A + M / W; // tension-edge stress of the gross section [kN/m2]
    if (st <= 1000 * fctm) {
        r.SigC = Max(0, (N / A + M / W) / 1000);
        r.EpsC = r.SigC / Ec;
        return r;
    }
    r.Raspucan = true;
    // The resultant of the elastic stresses lies on the line of action of N.
    auto f = [&](double x) {
        TSile t = ElasticTerms(s, Ec, Es, x);
        return t.M * N - t.N * M;
    };
    double x0 = 0.0005 * s.H;
    double f0 = f(x0);
    double x1 = x0;
    bool bracketed = false;
    for (int it = 0; it < 500 && !bracketed; ++it) {
        x1 = 1.02 * x0;
        double f1 = f(x1);
        if (f0 * f1 <= 0 && ElasticTerms(s, Ec, Es, x1).M > 0) {
            bracketed = true;
        } else {
            x0 = x1;
            f0 = f1;
        }
    }
    if (!bracketed) return r;
    for (int it = 0; it < 50; ++it) {
        double xm = (x0 + x1) / 2;
        double fm = f(xm);
        if (f0 * fm > 0) {
            x0 = xm;
            f0 = fm;
        } else {
            x1 = xm;
        }
    }
    const TSile t = ElasticTerms(s, Ec, Es, x0);
    if (std::fabs(t.M) < 1e-12) return r;
    const double k = (M / 1000) / t.M; // curvature [1/m]; SM is in MN m2
    r.X = x0;
    r.SigC = Ec * x0 * k;
    for (int j = 0; j < s.BrSip; ++j)
        if (s.Sip[j].Y > x0) r.SigS = Max(r.SigS, Es * (s.Sip[j].Y - x0) * k);
    r.EpsC = r.SigC / Ec;
    return r;
}

double CrackWidth(const TPresjek& s, const TMaterijal& mat, const TNaprezanje& st, double phi,
                  double c, double N) {
    if (!st.Raspucan || !(st.SigS > 0)) return 0;
    double dMax = 0;
    for (int j = 0; j < s.BrSip; ++j) dMax = j == 0 ? s.Sip[j].Y : Max(dMax, s.Sip[j].Y);
    // EN 1992-1-1, 7.3.2(3): effective tension area.
    const double hcEff = Min(Min(2.5 * (s.H - dMax), (s.H - st.X) / 3), s.H / 2);
    if (hcEff <= 0) return 0;
    const double acEff = hcEff * s.B;
    double asEff = 0;
    for (int j = 0; j < s.BrSip; ++j)
        if (s.Sip[j].Y >= s.H - hcEff) asEff += s.Sip[j].As;
    if (asEff <= 0) return 0;
    const double rho = asEff / acEff;
    const double alphaE = mat.Es / mat.Ecm;
    // EN 1992-1-1, 7.3.4(3), (7.11) and (7.13) with k1 = 0,8, k3 = 3,4, k4 = 0,425.
    const double k2 =
        N >= 0 ? 0.5 : 0.5 + 0.5 * Min(std::fabs(N) / (s.B * s.H * mat.Fctm * 1000), 1);
    const double srMax = 3.4 * c * 1000 + 0.8 * k2 * 0.425 * phi / rho;
    // EN 1992-1-1, (7.9) with kt = 0,4.
    const double epsDiff =
        Max((st.SigS - 0.4 * mat.Fctm / rho * (1 + alphaE * rho)) / mat.Es, 0.6 * st.SigS / mat.Es);
    return srMax * epsDiff;
}

} // namespace marvok
