// Writes the IFC files that the real-reader check opens, with a JSON file of what each must
// contain: the worked example and a wall of six storeys with Croatian letters in its texts.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "detailing/model_arm.h"
#include "ifc/ifc_model.h"
#include "rucni_rez.h"

namespace {

using marvok::TModelArm;
using marvok::TUlaz;

// Writes `name` into `dir` and returns what the reader must find in it.
nlohmann::json WriteCase(const std::string& dir, const std::string& name, const TUlaz& u) {
    const marvok::TRez rez = marvok::test::RezPrimjera(u);
    TModelArm model;
    marvok::GradiModelArm(u, rez, model);
    marvok::IzveziIfc(u, rez, model, dir + "/" + name);
    double polumjer = 0; // largest bar radius [m]
    for (const marvok::TSipka& s : model.Sipke)
        if (s.Fi / 2000 > polumjer) polumjer = s.Fi / 2000;
    nlohmann::json razine = nlohmann::json::array();
    for (int i = 0; i <= u.N; ++i) razine.push_back(rez.Z[static_cast<size_t>(i)]);
    return {{"file", name},
            {"project", u.Projekt},
            {"storeys", u.N},
            {"bars", model.BrSipki},
            {"Lw", u.Lw},
            {"Bw", u.Bw},
            {"depth", u.Hf - u.Cnom},
            {"maxRadius", polumjer},
            {"levels", razine}};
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
        TUlaz sest = primjer;
        sest.N = 6;
        sest.Projekt = "Poslovna zgrada Čakovec 'Đ'";
        sest.Gradjevina = "Šibenik";
        sest.Oznaka = "Ž2";
        sest.Projektant = "Ćiro Šimić";
        const nlohmann::json cases = {WriteCase(dir, "primjer.ifc", primjer),
                                      WriteCase(dir, "sest_etaza.ifc", sest)};
        marvok::WriteFileAtomically(dir + "/cases.json", cases.dump(2) + "\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
