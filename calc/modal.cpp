// Modal response spectrum analysis: the flexibility of the cantilever column by column, the
// generalized symmetric eigenproblem K phi = omega^2 M phi, the effects of every mode and their
// complete quadratic combination.
#include "calc/modal.h"

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>

#include <cmath>
#include <vector>

#include "calc/seismic.h"
#include "core/numbers.h"

namespace marvok {

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// The natural modes from the longest period: circular frequencies [rad/s] and the shapes as
// columns, mass-normalised with a positive top entry.
struct TOblici {
    VectorXd Omega;
    MatrixXd Phi;
};

// Effects of one mode at every storey: shear and moment at the bottom, displacement at the top
// and the drift of the storey.
struct TUcinciModa {
    TEtazniNiz V{}, M{}, U{}, D{};
};

bool MassesPositive(const TUlaz& u, const TRez& rez) {
    for (int i = 1; i <= u.N; ++i)
        if (!(rez.Masa[i] > 0) || !std::isfinite(rez.Masa[i])) return false;
    return true;
}

// Column j holds the storey-top displacements [m] under a unit force [kN] at the top of
// storey j.
MatrixXd Flexibility(const TUlaz& u, const TRez& rez) {
    MatrixXd f(u.N, u.N);
    for (int j = 1; j <= u.N; ++j) {
        TEtazniNiz F{}, V{}, M{}, d{};
        F[j] = 1;
        StoreyShearMoment(u, rez, F, V, M);
        CantileverDisplacement(u, rez, M, V, d);
        for (int i = 1; i <= u.N; ++i) f(i - 1, j - 1) = d[i];
    }
    return f;
}

bool NaturalModes(const TUlaz& u, const TRez& rez, TOblici& oblici) {
    const Eigen::LLT<MatrixXd> flexibility(Flexibility(u, rez));
    if (flexibility.info() != Eigen::Success) return false;
    MatrixXd K = flexibility.solve(MatrixXd::Identity(u.N, u.N));
    K = 0.5 * (K + K.transpose()); // symmetric by reciprocity; only round-off is removed
    VectorXd m(u.N);
    for (int i = 1; i <= u.N; ++i) m(i - 1) = rez.Masa[i];
    const MatrixXd M = m.asDiagonal();
    // Eigenvalues omega^2 come in ascending order, so the longest period comes first.
    const Eigen::GeneralizedSelfAdjointEigenSolver<MatrixXd> solver(K, M);
    if (solver.info() != Eigen::Success || !(solver.eigenvalues().minCoeff() > 0)) return false;
    oblici.Omega = solver.eigenvalues().cwiseSqrt();
    oblici.Phi = solver.eigenvectors();
    for (int k = 0; k < u.N; ++k) {
        auto phi = oblici.Phi.col(k);
        phi /= std::sqrt(phi.dot(m.cwiseProduct(phi)));
        if (phi(u.N - 1) < 0) phi = -phi;
    }
    return true;
}

// Storey forces Gama phi_i m_i Sd x delta of one mode and their shears, moments,
// displacements and drifts.
TUcinciModa ModeEffects(const TUlaz& u, const TRez& rez, const VectorXd& phi, double gama,
                        double sd) {
    TUcinciModa e;
    TEtazniNiz F{};
    for (int i = 1; i <= u.N; ++i) F[i] = gama * phi(i - 1) * rez.Masa[i] * sd * u.Delta;
    StoreyShearMoment(u, rez, F, e.V, e.M);
    CantileverDisplacement(u, rez, e.M, e.V, e.U);
    for (int i = 1; i <= u.N; ++i) e.D[i] = e.U[i] - (i > 1 ? e.U[i - 1] : 0);
    return e;
}

// Square root of sum_k sum_l rho_kl E_k E_l for one quantity of storey i.
double Cqc(const MatrixXd& rho, const std::vector<TUcinciModa>& modes,
           TEtazniNiz TUcinciModa::*quantity, int i) {
    VectorXd e(static_cast<Eigen::Index>(modes.size()));
    for (std::size_t k = 0; k < modes.size(); ++k)
        e(static_cast<Eigen::Index>(k)) = (modes[k].*quantity)[i];
    return std::sqrt(Max(e.dot(rho * e), 0.0));
}

void ClearSeismicEffects(const TUlaz& u, TRez& rez) {
    rez.BrModova = 0;
    for (int i = 1; i <= u.N; ++i)
        rez.FE[i] = rez.VE[i] = rez.ME[i] = rez.NE[i] = rez.De[i] = rez.Ds[i] = rez.Dr[i] = 0;
    rez.T1 = rez.SdT1 = rez.Fb = 0;
    rez.Lambda = 1;
}

} // namespace

double CqcCorrelation(double omegaK, double omegaL, double xi) {
    const double r = omegaL / omegaK;
    const double xi2 = xi * xi;
    return 8 * xi2 * (1 + r) * std::pow(r, 1.5) /
           ((1 - r * r) * (1 - r * r) + 4 * xi2 * r * (1 + r) * (1 + r));
}

std::vector<TOblikTrag> ModeTraces(const TUlaz& u, const TRez& rez) {
    std::vector<TOblikTrag> traces;
    TOblici oblici;
    if (rez.BrModova != u.N || !MassesPositive(u, rez) || !NaturalModes(u, rez, oblici))
        return traces;
    for (int k = 1; k <= u.N; ++k) {
        const VectorXd phi = oblici.Phi.col(k - 1);
        TOblikTrag t;
        t.Omega = oblici.Omega(k - 1);
        for (int i = 1; i <= u.N; ++i) t.Phi[i] = phi(i - 1);
        t.V = ModeEffects(u, rez, phi, rez.Modovi[k].Gama, rez.Modovi[k].Sd).V;
        traces.push_back(t);
    }
    return traces;
}

void ModalAnalysis(const TUlaz& u, TRez& rez) {
    ClearSeismicEffects(u, rez);
    TOblici oblici;
    if (!MassesPositive(u, rez) || !NaturalModes(u, rez, oblici)) {
        AddNote(rez, "Modalna analiza nije provedena: vlastiti oblici nisu određeni (mase etaža "
                     "moraju biti pozitivne).");
        return;
    }
    std::vector<TUcinciModa> effects;
    for (int k = 1; k <= u.N; ++k) {
        const VectorXd phi = oblici.Phi.col(k - 1);
        TMod& mod = rez.Modovi[k];
        mod.T = 2 * Pi / oblici.Omega(k - 1);
        mod.Gama = 0;
        for (int i = 1; i <= u.N; ++i) mod.Gama += phi(i - 1) * rez.Masa[i];
        mod.MasaEff = mod.Gama * mod.Gama;
        mod.Udio = mod.MasaEff / rez.MasaSum;
        mod.Sd = DesignSpectrum(u, rez, mod.T);
        effects.push_back(ModeEffects(u, rez, phi, mod.Gama, mod.Sd));
    }
    rez.BrModova = u.N;
    MatrixXd rho(u.N, u.N);
    for (int k = 0; k < u.N; ++k)
        for (int l = 0; l < u.N; ++l)
            rho(k, l) = CqcCorrelation(oblici.Omega(k), oblici.Omega(l), XiModal);
    for (int i = 1; i <= u.N; ++i) {
        rez.VE[i] = Cqc(rho, effects, &TUcinciModa::V, i);
        rez.ME[i] = Cqc(rho, effects, &TUcinciModa::M, i);
        rez.De[i] = Cqc(rho, effects, &TUcinciModa::U, i);
        rez.Ds[i] = rez.Qf * rez.De[i];
        // The drift of each mode is combined, not the difference of combined displacements.
        rez.Dr[i] = rez.Qf * Cqc(rho, effects, &TUcinciModa::D, i);
    }
    for (int i = 1; i <= u.N; ++i) rez.FE[i] = rez.VE[i] - (i < u.N ? rez.VE[i + 1] : 0);
    rez.T1 = rez.Modovi[1].T;
    rez.SdT1 = rez.Modovi[1].Sd;
    rez.Fb = rez.VE[1];
}

} // namespace marvok
