// Result summary: verdict, seismic figures (with the first modes of a modal analysis), the
// zones' reinforcement, quantities, every check in plain text and the notes.
#include "report/summary.h"

#include <algorithm>

#include "core/numbers.h"
#include "report/markup.h"

namespace marvok {

namespace {

std::string F(double x, int decimals) {
    return FormatComma(x, decimals);
}
std::string I(int n) {
    return std::to_string(n);
}

std::string ZoneLine(int z, const TZona& zn) {
    return "Zona " + I(z) + " (etaže " + I(zn.EtOd) + "-" + I(zn.EtDo) + "): rubni " + I(zn.Nb) +
           " fi" + F(zn.Db, 0) + ", lc = " + F(zn.Lc, 2) + " m, spone fi" + F(zn.Dw, 0) + "/" +
           F(zn.Sw / 10, 1) + " cm; hrbat vert. fi" + F(zn.Dv, 0) + "/" + F(zn.Sv / 10, 1) +
           ", horiz. fi" + F(zn.Dh, 0) + "/" + F(zn.Sh / 10, 1) + " cm";
}

// The three longest periods of the modal analysis with their shares of the mass.
std::string ModesLine(const TRez& r) {
    std::string line = "Modalna analiza:";
    for (int k = 1; k <= std::min(r.BrModova, 3); ++k)
        line += (k > 1 ? "   T" : " T") + I(k) + " = " + F(r.Modovi[k].T, 3) + " s (" +
                F(100 * r.Modovi[k].Udio, 1) + " %)";
    return line;
}

std::string CheckLine(const TProvjera& p) {
    return (p.OK ? "  OK  " : " !!!  ") + MarkupToPlain(p.Opis) + ":  " + F(p.Ed, 3) + " / " +
           F(p.Rd, 3) + " " + p.Jed;
}

} // namespace

std::vector<std::string> ResultSummary(const TUlaz& u, const TRez& r, const TModelArm& arm,
                                       bool izracunato) {
    std::vector<std::string> lines;
    lines.push_back(r.Uspjeh ? "REZULTAT: sve provjere zadovoljavaju"
                             : "REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU");
    lines.emplace_back();
    // Forces entered by hand have no base shear of the program's own.
    const std::string fb =
        u.MetodaPotres == TMetodaPotresa::Rucno ? "" : "   Fb = " + F(r.Fb, 1) + " kN";
    lines.push_back("T1 = " + F(r.T1, 3) + " s   q = " + F(r.Qf, 2) + "   Sd = " + F(r.SdT1, 3) +
                    " m/s2" + fb + "   hcr = " + F(r.Hcr, 2) + " m");
    if (r.BrModova > 0) lines.push_back(ModesLine(r));
    lines.emplace_back();
    if (r.BrProv > 0)
        for (int z = 1; z <= r.BrZona; ++z) lines.push_back(ZoneLine(z, r.Zona[z]));
    if (izracunato) {
        lines.emplace_back();
        lines.push_back("Armatura " + F(arm.MasaUk, 1) + " kg; beton " + F(arm.VBeton, 2) +
                        " m3; oplata " + F(arm.Oplata, 1) + " m2");
    }
    lines.emplace_back();
    lines.push_back("Provjere:");
    for (int k = 1; k <= r.BrProv; ++k) lines.push_back(CheckLine(r.Prov[k]));
    for (int k = 1; k <= r.BrNap; ++k) lines.push_back("Napomena: " + r.Nap[k]);
    return lines;
}

} // namespace marvok
