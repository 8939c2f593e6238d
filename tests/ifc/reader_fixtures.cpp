// Writes the IFC files that the real-reader checks open, with a JSON file of what each must
// contain: the worked example as the calculation designs it, a wall of 40 storeys and a wall
// whose texts hold characters that a STEP string cannot carry as they are.
#include <cmath>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "calc/calculate.h"
#include "core/file_io.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "detailing/model_arm.h"
#include "ifc/ifc_model.h"
#include "rucni_rez.h"

namespace {

using marvok::TModelArm;
using marvok::TRez;
using marvok::TUlaz;

// The bar schedule as the reader must find it in the bar types: one row per mark.
nlohmann::json Schedule(const TModelArm& model) {
    nlohmann::json rows = nlohmann::json::array();
    for (const marvok::TPozicija& p : model.Pozicije)
        rows.push_back({{"mark", p.Poz},
                        {"shape", marvok::NazivOblika(p.Oblik)},
                        {"diameter", p.Fi},
                        {"count", p.Kom},
                        {"length", p.L},
                        {"a", p.A},
                        {"b", p.B},
                        {"mass", p.Kom * p.L * marvok::BarMass(p.Fi)}});
    return rows;
}

// Writes `name` into `dir` and returns what the reader must find in it.
nlohmann::json WriteCase(const std::string& dir, const std::string& name, const TUlaz& u,
                         const TRez& rez) {
    TModelArm model;
    marvok::GradiModelArm(u, rez, model);
    marvok::IzveziIfc(u, rez, model, dir + "/" + name);
    double polumjer = 0; // largest bar radius [m]
    double stopa = 0;    // farthest axis point of a starter bar's foot from the mid-plane [m]
    for (const marvok::TSipka& s : model.Sipke) {
        if (s.Fi / 2000 > polumjer) polumjer = s.Fi / 2000;
        if (s.Oblik == marvok::OblikL && std::fabs(s.Toc[0].Y) > stopa)
            stopa = std::fabs(s.Toc[0].Y);
    }
    nlohmann::json razine = nlohmann::json::array();
    nlohmann::json visine = nlohmann::json::array();
    for (int i = 0; i <= u.N; ++i) razine.push_back(rez.Z[static_cast<size_t>(i)]);
    for (int i = 1; i <= u.N; ++i) visine.push_back(u.Etaze[static_cast<size_t>(i)].H);
    return {{"file", name},
            {"project", u.Projekt},
            {"building", u.Gradjevina},
            {"label", u.Oznaka},
            {"designer", u.Projektant},
            {"concrete", marvok::ConcreteClassName(u.Fck)},
            {"steel", marvok::SteelClassName(u.KlasaC)},
            {"cover", u.Cnom},
            {"storeys", u.N},
            {"bars", model.BrSipki},
            {"Lw", u.Lw},
            {"Bw", u.Bw},
            {"depth", u.Hf - u.Cnom},
            {"maxRadius", polumjer},
            {"footReach", stopa},
            {"levels", razine},
            {"heights", visine},
            {"concreteVolume", model.VBeton},
            {"steelMass", model.MasaUk},
            {"schedule", Schedule(model)}};
}

// The worked example designed by the calculation, as a user exports it.
TRez Designed(const TUlaz& u) {
    TRez rez;
    marvok::Calculate(u, rez);
    if (rez.BrProv == 0) throw std::runtime_error("the worked example has no check list");
    return rez;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        TUlaz primjer;
        marvok::FillExample(primjer);
        TUlaz visoki = primjer;
        visoki.N = marvok::MaxEtaza;
        visoki.Oznaka = "Z10";
        TUlaz tekstovi = primjer;
        tekstovi.N = 6;
        tekstovi.Projekt = "Poslovna zgrada Čakovec 'Đ' 5 € \\ 30° Götz жилой\tkraj" +
                           std::string(1, '\0') + "nul";
        tekstovi.Gradjevina = "Šibenik\tzgrada \xF0\x9F\x8F\xA2";
        tekstovi.Oznaka = "Ž2ö\x01";
        tekstovi.Projektant = "Ćiro Šimić, dipl. ing. građ. \x07\x1A";
        const nlohmann::json cases = {
            WriteCase(dir, "primjer.ifc", primjer, Designed(primjer)),
            WriteCase(dir, "cetrdeset_etaza.ifc", visoki, marvok::test::RezPrimjera(visoki)),
            WriteCase(dir, "tekstovi.ifc", tekstovi, marvok::test::RezPrimjera(tekstovi))};
        marvok::WriteFileAtomically(dir + "/cases.json", cases.dump(2) + "\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
