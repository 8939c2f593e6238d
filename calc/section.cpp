// Section resistance and service stresses by strip integration. The strip counts (40 for the
// ultimate state, 200 for the elastic state), the iteration counts and the scan factor 1,02
// are fixed: the reinforcement search depends on them giving the same numbers every time.
//
// A readied section evaluates the same strip and bar sums in closed form: a strip or a bar
// whose stress law does not change between two depths contributes a polynomial in its depth,
// so a run of them is summed through running sums of the depth powers.
#include "calc/section.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/limits.h"
#include "core/numbers.h"

namespace marvok {

namespace {

constexpr int UltimateStrips = 40;
constexpr int ElasticStrips = 200;
constexpr int Bisections = 50;
constexpr double EpsC2 = 0.002; // EN 1992-1-1, Table 3.1

// Ultimate strain profile for neutral-axis depth x: strain at the compressed edge and
// curvature (EN 1992-1-1, 6.1(5) and Figure 6.1).
struct TProfil {
    double EpsTop;
    double K;
};

TProfil UltimateProfile(double H, double x) {
    if (x <= H) return {UltimateConcreteStrain, UltimateConcreteStrain / x};
    // Whole section compressed: the profile turns about 0,002 at 3/7 H.
    double k = EpsC2 / (x - 3.0 / 7 * H);
    return {EpsC2 + k * 3 / 7 * H, k};
}

// The depth range of the resistance search: nearly pure tension to nearly uniform compression.
double TensionEnd(double H) {
    return 1e-5 * H;
}
double CompressionEnd(double H) {
    return 1e4 * H;
}

void AddConcreteStrips(const TPresjek& s, const TMaterijal& mat, const TProfil& p, double x,
                       TSile& f) {
    const double xc = Min(x, s.H);
    const double t = xc / UltimateStrips;
    for (int i = 0; i < UltimateStrips; ++i) {
        double y = (i + 0.5) * t;
        double dN = ConcreteStress(p.EpsTop - p.K * y, mat.Fcd) * 1000 * s.B * t;
        f.N += dN;
        f.M += dN * (s.H / 2 - y);
    }
}

// --- Closed forms of the sums -----------------------------------------------------------------

// With x <= H the strip strains 0,0035 (1 - (i + 1/2)/40) do not depend on x: the sums over
// the strips of sigma_i/fcd and of sigma_i/fcd (i + 1/2) are two numbers.
struct TBlok {
    double S0 = 0;
    double S1 = 0;
};

const TBlok& UltimateBlock() {
    static const TBlok blok = [] {
        TBlok b;
        for (int i = 0; i < UltimateStrips; ++i) {
            double sigma =
                ConcreteStress(UltimateConcreteStrain * (1 - (i + 0.5) / UltimateStrips), 1.0);
            b.S0 += sigma;
            b.S1 += sigma * (i + 0.5);
        }
        return b;
    }();
    return blok;
}

void AddConcreteBlock(const TPresjek& s, const TMaterijal& mat, double x, TSile& f) {
    const TBlok& b = UltimateBlock();
    const double t = x / UltimateStrips;
    const double c = 1000 * s.B * t * mat.Fcd;
    f.N += c * b.S0;
    f.M += c * (s.H / 2 * b.S0 - t * b.S1);
}

// Adds the bars [a, b) of the sorted bars whose stress is q0 + q1 Y + q2 Y2 [MPa].
void AddBarRun(const TPripremljeniPresjek& p, size_t a, size_t b, double q0, double q1, double q2,
               TSile& f) {
    const double d0 = p.S0[b] - p.S0[a];
    const double d1 = p.S1[b] - p.S1[a];
    const double d2 = p.S2[b] - p.S2[a];
    const double d3 = p.S3[b] - p.S3[a];
    const double n = q0 * d0 + q1 * d1 + q2 * d2;
    const double nY = q0 * d1 + q1 * d2 + q2 * d3;
    f.N += 1000 * n;
    f.M += 1000 * (p.P.H / 2 * n - nY);
}

// Number of leading sorted bars whose strain satisfies `holds`; the strain falls with depth,
// so a condition on a lower bound of the strain holds for a leading run.
template <class Uvjet>
size_t LeadingBars(const TPripremljeniPresjek& p, const TProfil& pr, Uvjet holds) {
    auto it = std::partition_point(p.Sortirane.begin(), p.Sortirane.end(),
                                   [&](const TSipPr& b) { return holds(pr.EpsTop - pr.K * b.Y); });
    return static_cast<size_t>(it - p.Sortirane.begin());
}

// The bars of SectionForces: the leading bars are in compression, the trailing ones in
// tension; between the depths where the steel yields and where the displaced concrete changes
// its law, the stress of a bar is a polynomial of its depth.
void AddBarsClosed(const TPripremljeniPresjek& p, const TProfil& pr, TSile& f) {
    const TMaterijal& mat = p.Mat;
    const size_t yieldC = LeadingBars(p, pr, [&](double e) { return mat.Es * e > mat.Fyd; });
    const size_t notYieldT = LeadingBars(p, pr, [&](double e) { return !(mat.Es * e < -mat.Fyd); });
    const size_t fullConcrete = LeadingBars(p, pr, [](double e) { return e >= EpsC2; });
    const size_t anyConcrete = LeadingBars(p, pr, [](double e) { return e > 0; });
    size_t cuts[] = {0, yieldC, notYieldT, fullConcrete, anyConcrete, p.Sortirane.size()};
    std::sort(std::begin(cuts), std::end(cuts));
    // Parabola of the displaced concrete: fcd (1 - r2) with r = 1 - eps/0,002 = r0 + r1 Y.
    const double r0 = 1 - pr.EpsTop / EpsC2;
    const double r1 = pr.K / EpsC2;
    for (size_t c = 0; c + 1 < std::size(cuts); ++c) {
        const size_t a = cuts[c], b = cuts[c + 1];
        if (a == b) continue;
        double q0 = 0, q1 = 0, q2 = 0;
        if (a < yieldC) {
            q0 = mat.Fyd;
        } else if (a >= notYieldT) {
            q0 = -mat.Fyd;
        } else {
            q0 = mat.Es * pr.EpsTop;
            q1 = -mat.Es * pr.K;
        }
        if (a < fullConcrete) {
            q0 -= mat.Fcd;
        } else if (a < anyConcrete) {
            q0 -= mat.Fcd * (1 - r0 * r0);
            q1 += mat.Fcd * 2 * r0 * r1;
            q2 += mat.Fcd * r1 * r1;
        }
        AddBarRun(p, a, b, q0, q1, q2, f);
    }
}

TSile SectionForcesClosed(const TPripremljeniPresjek& p, double x) {
    const TProfil pr = UltimateProfile(p.P.H, x);
    TSile f;
    if (x <= p.P.H)
        AddConcreteBlock(p.P, p.Mat, x, f);
    else
        AddConcreteStrips(p.P, p.Mat, pr, x, f);
    AddBarsClosed(p, pr, f);
    return f;
}

// ElasticTerms in closed form: the strips with centres above x and the bars above x are
// compressed; each contributes (x - y) times its stiffness.
TSile ElasticTermsClosed(const TPripremljeniPresjek& p, double Ec, double Es, double x) {
    const TPresjek& s = p.P;
    const double t = s.H / ElasticStrips;
    // Strips i < m have their centres (i + 1/2) t above x.
    int m = static_cast<int>(std::ceil(x / t - 0.5));
    m = std::clamp(m, 0, ElasticStrips);
    while (m > 0 && !((m - 0.5) * t < x)) --m;
    while (m < ElasticStrips && (m + 0.5) * t < x) ++m;
    const double mm = m;
    // Sums over i < m of (i + 1/2) and (i + 1/2)^2.
    const double sumI = mm * mm / 2;
    const double sumI2 = mm * (4 * mm * mm - 1) / 12;
    const double c = Ec * s.B * t;
    TSile f;
    f.N = c * (mm * x - t * sumI);
    f.M = c * (mm * x * s.H / 2 - (x + s.H / 2) * t * sumI + t * t * sumI2);
    // Every bar with Es, the compressed ones (Y < x) less Ec for the concrete they displace.
    const size_t all = p.Sortirane.size();
    const size_t compressed =
        static_cast<size_t>(std::partition_point(p.Sortirane.begin(), p.Sortirane.end(),
                                                 [&](const TSipPr& b) { return b.Y < x; }) -
                            p.Sortirane.begin());
    auto add = [&](size_t j, double E) {
        f.N += E * (x * p.S0[j] - p.S1[j]);
        f.M += E * (x * s.H / 2 * p.S0[j] - (x + s.H / 2) * p.S1[j] + p.S2[j]);
    };
    add(all, Es);
    add(compressed, -Ec);
    return f;
}

// --- Root searches ----------------------------------------------------------------------------

// The resisting moment as defined: fifty bisections on a logarithmic scale (N grows with x).
TOtpornost BisectedResistance(const TPripremljeniPresjek& p, double NEd) {
    double xLo = TensionEnd(p.P.H);
    double xHi = CompressionEnd(p.P.H);
    for (int it = 0; it < Bisections; ++it) {
        double xm = std::sqrt(xLo * xHi);
        if (SectionForces(p, xm).N < NEd)
            xLo = xm;
        else
            xHi = xm;
    }
    return {true, SectionForces(p, std::sqrt(xLo * xHi)).M};
}

// A point of the search with its forces.
struct TTocka {
    double X = 0;
    TSile F;
};

constexpr int RememberedBisections = 6;

// The same root with fewer evaluations: the first six bisection steps as defined narrow the
// range to a factor 1,4 (their depths and forces are the same for every axial force, so the
// section remembers them), and Brent's method (inverse quadratic interpolation and secant
// steps, bisection where they would not shrink the bracket) takes the root to the width that
// fifty bisections leave, 1,8e-14 of x.
TOtpornost BrentResistance(const TPripremljeniPresjek& p, double NEd) {
    TTocka lo{TensionEnd(p.P.H), p.Vlak};
    TTocka hi{CompressionEnd(p.P.H), p.Tlak};
    for (std::uint64_t node = 1; node < (1u << RememberedBisections);) {
        const double xm = std::sqrt(lo.X * hi.X);
        if (!(p.Izracunati >> node & 1)) {
            p.Stablo[node] = SectionForces(p, xm);
            p.Izracunati |= std::uint64_t{1} << node;
        }
        const TTocka m{xm, p.Stablo[node]};
        const bool above = m.F.N < NEd;
        (above ? lo : hi) = m;
        node = 2 * node + (above ? 1 : 0);
    }
    const double tol = 1e-14 * lo.X;
    const double eps = std::numeric_limits<double>::epsilon();
    // b is the best estimate, c the other end of the bracket, a the previous b.
    TTocka a = lo, b = hi, c = lo;
    double fa = lo.F.N - NEd, fb = hi.F.N - NEd, fc = fa;
    double d = b.X - a.X, e = d;
    for (;;) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = e = b.X - a.X;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2 * eps * std::fabs(b.X) + 0.5 * tol;
        const double xm = 0.5 * (c.X - b.X);
        if (std::fabs(xm) <= tol1 || fb == 0) return {true, b.F.M};
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            double s = fb / fa, pp, q;
            if (a.X == c.X) {
                pp = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                pp = s * (2 * xm * qa * (qa - r) - (b.X - a.X) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (pp > 0)
                q = -q;
            else
                pp = -pp;
            s = e;
            e = d;
            if (2 * pp < 3 * xm * q - std::fabs(tol1 * q) && pp < std::fabs(0.5 * s * q)) {
                d = pp / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        const double x = b.X + (std::fabs(d) > tol1 ? d : (xm > 0 ? tol1 : -tol1));
        b = {x, SectionForces(p, x)};
        fb = b.F.N - NEd;
    }
}

// The neutral axis of the cracked elastic section as defined: a scan upwards by 2 % from
// 0,0005 H for the first sign change of SM N - SN M with SM > 0, then fifty bisections.
template <class Clanovi>
TNaprezanje CrackedStresses(const TPresjek& s, double Ec, double Es, double N, double M,
                            Clanovi terms) {
    TNaprezanje r;
    r.X = s.H;
    r.Raspucan = true;
    // The resultant of the elastic stresses lies on the line of action of N.
    auto f = [&](const TSile& t) { return t.M * N - t.N * M; };
    double x0 = 0.0005 * s.H;
    double f0 = f(terms(x0));
    double x1 = x0;
    bool bracketed = false;
    for (int it = 0; it < 500 && !bracketed; ++it) {
        x1 = 1.02 * x0;
        const TSile t1 = terms(x1);
        const double f1 = f(t1);
        if (f0 * f1 <= 0 && t1.M > 0) {
            bracketed = true;
        } else {
            x0 = x1;
            f0 = f1;
        }
    }
    if (!bracketed) return r;
    for (int it = 0; it < Bisections; ++it) {
        double xm = (x0 + x1) / 2;
        double fm = f(terms(xm));
        if (f0 * fm > 0) {
            x0 = xm;
            f0 = fm;
        } else {
            x1 = xm;
        }
    }
    const TSile t = terms(x0);
    if (std::fabs(t.M) < 1e-12) return r;
    const double k = (M / 1000) / t.M; // curvature [1/m]; SM is in MN m2
    r.X = x0;
    r.SigC = Ec * x0 * k;
    for (int j = 0; j < s.BrSip; ++j)
        if (s.Sip[j].Y > x0) r.SigS = Max(r.SigS, Es * (s.Sip[j].Y - x0) * k);
    r.EpsC = r.SigC / Ec;
    return r;
}

} // namespace

double ConcreteStress(double eps, double fcd) {
    if (eps <= 0) return 0;
    if (eps < EpsC2) {
        double r = 1 - eps / EpsC2;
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

void PripremiPresjek(const TPresjek& s, const TMaterijal& mat, TIntegracija nacin,
                     TPripremljeniPresjek& p) {
    if (&s != &p.P) {
        p.P.B = s.B;
        p.P.H = s.H;
        p.P.BrSip = s.BrSip;
        p.P.Sip.assign(s.Sip.begin(), s.Sip.begin() + s.BrSip);
    }
    p.Mat = mat;
    p.Integracija = nacin;
    p.Sortirane.assign(p.P.Sip.begin(), p.P.Sip.begin() + p.P.BrSip);
    std::sort(p.Sortirane.begin(), p.Sortirane.end(),
              [](const TSipPr& a, const TSipPr& b) { return a.Y < b.Y; });
    const size_t n = p.Sortirane.size();
    for (auto* v : {&p.S0, &p.S1, &p.S2, &p.S3}) v->assign(n + 1, 0.0);
    for (size_t j = 0; j < n; ++j) {
        const TSipPr& b = p.Sortirane[j];
        p.S0[j + 1] = p.S0[j] + b.As;
        p.S1[j + 1] = p.S1[j] + b.As * b.Y;
        p.S2[j + 1] = p.S2[j] + b.As * b.Y * b.Y;
        p.S3[j + 1] = p.S3[j] + b.As * b.Y * b.Y * b.Y;
    }
    p.Izracunati = 0;
    p.ZadnjiNEd = std::numeric_limits<double>::quiet_NaN();
    // Term by term in either way: the axial range decides whether there is a resistance at all,
    // so its ends are the same to the last bit.
    p.Vlak = SectionForces(p.P, mat, TensionEnd(s.H));
    p.Tlak = SectionForces(p.P, mat, CompressionEnd(s.H));
}

TSile SectionForces(const TPresjek& s, const TMaterijal& mat, double x) {
    const TProfil p = UltimateProfile(s.H, x);
    TSile f;
    AddConcreteStrips(s, mat, p, x, f);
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

TSile SectionForces(const TPripremljeniPresjek& p, double x) {
    if (p.Integracija == TIntegracija::Referentno) return SectionForces(p.P, p.Mat, x);
    return SectionForcesClosed(p, x);
}

TOtpornost MomentResistance(const TPripremljeniPresjek& p, double NEd) {
    // Outside the axial range of the section there is no resistance.
    if (NEd <= p.Vlak.N || NEd >= p.Tlak.N) return {false, 0};
    if (p.Integracija == TIntegracija::Referentno) return BisectedResistance(p, NEd);
    // Combinations with the same axial force (the two seismic ones when the analysis gives no
    // axial force) follow one another.
    if (NEd != p.ZadnjiNEd) {
        p.Zadnja = BrentResistance(p, NEd);
        p.ZadnjiNEd = NEd;
    }
    return p.Zadnja;
}

TOtpornost MomentResistance(const TPresjek& s, const TMaterijal& mat, double NEd,
                            TIntegracija nacin) {
    TPripremljeniPresjek p;
    PripremiPresjek(s, mat, nacin, p);
    return MomentResistance(p, NEd);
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

TSile ElasticTerms(const TPripremljeniPresjek& p, double Ec, double Es, double x) {
    if (p.Integracija == TIntegracija::Referentno) return ElasticTerms(p.P, Ec, Es, x);
    return ElasticTermsClosed(p, Ec, Es, x);
}

TNaprezanje UncrackedStresses(double B, double H, double Ec, double fctm, double N, double M) {
    TNaprezanje r;
    r.X = H;
    const double A = B * H;
    const double W = B * H * H / 6;
    const double st = -N / A + M / W; // tension-edge stress of the gross section [kN/m2]
    if (st <= 1000 * fctm) {
        r.SigC = Max(0, (N / A + M / W) / 1000);
        r.EpsC = r.SigC / Ec;
    } else {
        r.Raspucan = true;
    }
    return r;
}

TNaprezanje ServiceStresses(const TPripremljeniPresjek& p, double Ec, double Es, double fctm,
                            double N, double M) {
    const TPresjek& s = p.P;
    const TNaprezanje gross = UncrackedStresses(s.B, s.H, Ec, fctm, N, M);
    if (!gross.Raspucan) return gross;
    if (p.Integracija == TIntegracija::Referentno)
        return CrackedStresses(s, Ec, Es, N, M,
                               [&](double x) { return ElasticTerms(s, Ec, Es, x); });
    return CrackedStresses(s, Ec, Es, N, M,
                           [&](double x) { return ElasticTermsClosed(p, Ec, Es, x); });
}

TNaprezanje ServiceStresses(const TPresjek& s, double Ec, double Es, double fctm, double N,
                            double M, TIntegracija nacin) {
    TPripremljeniPresjek p;
    PripremiPresjek(s, TMaterijal{}, nacin, p);
    return ServiceStresses(p, Ec, Es, fctm, N, M);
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
