// Code rules shared by the reinforcement search, the check list and the report.
#include "calc/limits.h"

#include "core/numbers.h"

namespace marvok {

std::string IspisGranice(const TPravilo& p) {
    if (*p.Izraz) return p.Izraz;
    return FormatComma(p.Granica, p.Decimale) + p.Jedinica;
}

std::string Zahtjev(const TPravilo& p) {
    return std::string(p.Simbol) + (p.Odnos == TOdnos::Najvise ? " `< " : " `> ") + IspisGranice(p);
}

// min(3b; 400 mm)
double LargestVerticalSpacing(const TUlaz& u) {
    return Min(3000 * u.Bw, 400);
}

// max(0,001; 0,25 rho_v)
double LeastHorizontalRatio(double rhoV) {
    return Max(0.25 * rhoV, 0.001);
}

// max(0,15 lw; 1,5 bw)
double LeastBoundaryLength(const TUlaz& u) {
    return Max(0.15 * u.Lw, 1.5 * u.Bw);
}

// min(b0/2; 175; 8 dbL)
double LargestHoopSpacing(double b0, double dbL) {
    return Min(Min(500 * b0, 175), 8 * dbL);
}

// min(4 TC; 2 s)
double LateralForcePeriodLimit(double TC) {
    return Min(4 * TC, 2.0);
}

bool DriftHolds(const TUlaz& u, const TRez& rez, int i) {
    return rez.Dr[i] * u.Ni <= u.DriftLim * u.Etaze[i].H;
}

double CharacteristicConcreteStressLimit(const TUlaz& u) {
    return 0.6 * u.Fck;
}

double QuasiPermanentConcreteStressLimit(const TUlaz& u) {
    return 0.45 * u.Fck;
}

double SteelStressLimit(const TUlaz& u) {
    return 0.8 * u.Fyk;
}

// max(0,15; hs/20)
double LeastWallThickness(double hs) {
    return Max(0.15, hs / 20);
}

double LeastBoundaryThickness(const TUlaz& u, double lc, double hs) {
    return lc > Max(2 * u.Bw, 0.2 * u.Lw) ? Max(0.2, hs / 10) : Max(0.2, hs / 15);
}

} // namespace marvok
