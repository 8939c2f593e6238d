// Code limits shared by the reinforcement search and the check list.
#include "calc/limits.h"

#include "core/numbers.h"

namespace marvok {

double LargestVerticalSpacing(const TUlaz& u) {
    return Min(3000 * u.Bw, 400);
}

double LeastHorizontalRatio(double rhoV) {
    return Max(0.25 * rhoV, 0.001);
}

double LeastBoundaryLength(const TUlaz& u) {
    return Max(0.15 * u.Lw, 1.5 * u.Bw);
}

double LargestHoopSpacing(double b0, double dbL) {
    return Min(Min(500 * b0, 175), 8 * dbL);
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

} // namespace marvok
