// The walls of the report tests.
#include "report_walls.h"

#include <utility>

#include "bench_walls.h"
#include "pipeline.h"

namespace marvok::test {

// Runs the worked example through Izracunano with a given change and moves the input, results and
// bar model it returns into one TWall. The functions below fit the type of `edit`, so a test can
// hand one straight to CalculatedWall.
TWall CalculatedWall(const std::function<void(TUlaz&)>& edit) {
    TProracun p = Izracunano(edit);
    return {std::move(p.Ulaz), std::move(p.Rez), std::move(p.Arm)};
}

void DclManual(TUlaz& ulaz) {
    ulaz.Dukt = false;
    ulaz.MetodaPotres = TMetodaPotresa::Rucno;
    // Storeys count from 1. VEr starts at 300 - 40 = 260, and MEr reaches 0 at storey 6.
    for (int i = 1; i <= ulaz.N; ++i) {
        ulaz.Etaze[i].VEr = 300.0 - 40 * i;
        ulaz.Etaze[i].MEr = 3000.0 - 500 * i;
        ulaz.Etaze[i].NEr = 100.0 - 10 * i;
    }
}

void DriftFails(TUlaz& ulaz) {
    ulaz.DriftLim = 0.0001;
}

void FortyStoreys(TUlaz& ulaz) {
    ulaz.N = 40;
    ulaz.Lw = 8;
    ulaz.Bw = 0.5;
    ulaz.DriftLim = 0.005;
    ulaz.AgR = 0.06;
    for (TEtaza& e : ulaz.Etaze) {
        e.H = 3;
        e.G = 15;
        e.Q = 5;
        e.W = 8;
        e.MDod = 5;
    }
}

void NoReinforcement(TUlaz& ulaz) {
    // Replaces the whole input, so earlier changes to `ulaz` are lost.
    ulaz = CriticalZoneNotFound();
}

void UserTexts(TUlaz& ulaz) {
    ulaz.Projekt = "Zgrada {A} \\ 2 @ uglu";
    ulaz.Gradjevina = "Čakovec, Ćirilova, Đakovo, Šibenik, Žitnjak: čćđšž";
    ulaz.Projektant = "Ana Perić, dipl. ing. građ. (ana@ured.hr)";
    ulaz.Oznaka = "Z_{1}@";
}

} // namespace marvok::test
