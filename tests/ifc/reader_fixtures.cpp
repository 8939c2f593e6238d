// Writes the IFC files that the real-reader checks open, with a JSON file of what each must
// contain: the worked example as the calculation designs it, a wall of 40 storeys, a wall
// whose texts hold characters that a STEP string cannot carry as they are, and a building of
// three walls at their plan positions.
#include <cmath>
#include <nlohmann/json.hpp>

#include <algorithm>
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

// How far the bars reach: the largest bar radius and the farthest axis point of a starter
// bar's foot from the mid-plane [m].
struct TDoseg {
    double Polumjer = 0;
    double Stopa = 0;
};
TDoseg Doseg(const TModelArm& model) {
    TDoseg d;
    for (const marvok::TSipka& s : model.Sipke) {
        d.Polumjer = std::max(d.Polumjer, s.Fi / 2000);
        if (s.Oblik == marvok::OblikL) d.Stopa = std::max(d.Stopa, std::fabs(s.Toc[0].Y));
    }
    return d;
}

// Writes `name` into `dir` and returns what the reader must find in it.
// `family`, `given`: the designer's names as the owner history must give them.
nlohmann::json WriteCase(const std::string& dir, const std::string& name, const TUlaz& u,
                         const TRez& rez, const std::string& family, const std::string& given) {
    TModelArm model;
    marvok::GradiModelArm(u, rez, model);
    marvok::WriteIfc(u, rez, model, dir + "/" + name);
    const TDoseg doseg = Doseg(model);
    const double polumjer = doseg.Polumjer, stopa = doseg.Stopa;
    nlohmann::json razine = nlohmann::json::array();
    nlohmann::json visine = nlohmann::json::array();
    for (int i = 0; i <= u.N; ++i) razine.push_back(rez.Z[static_cast<size_t>(i)]);
    for (int i = 1; i <= u.N; ++i) visine.push_back(u.Etaze[static_cast<size_t>(i)].H);
    return {{"file", name},
            {"project", u.Projekt},
            {"building", u.Gradjevina},
            {"label", u.Oznaka},
            {"family", family},
            {"given", given},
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

// Three walls of one building, designed by the calculation, at their plan positions: Z2
// turned by 90 degrees, Z3 by 210 degrees with storeys of 3,004 m, 3,5 m and 3 m, whose second
// storey shares the storey at 3 m and whose third (at 6,504 m) gets its own.
nlohmann::json WriteBuilding(const std::string& dir, const std::string& name) {
    TUlaz z1;
    marvok::FillExample(z1);
    z1.Id = "6f1d3c2a-0b7e-4d55-9a31-2c8e5f4b7d10";
    TUlaz z2 = z1;
    z2.Oznaka = "Z2";
    z2.Lw = 5;
    z2.PolozajX = 12.5;
    z2.PolozajY = 3;
    z2.Kut = 90;
    TUlaz z3 = z1;
    z3.Oznaka = "Z3";
    z3.N = 3;
    z3.Etaze[1].H = 3.004;
    z3.Etaze[2].H = 3.5;
    z3.Etaze[3].H = 3.0;
    z3.PolozajX = -4;
    z3.PolozajY = 8;
    z3.Kut = 210;
    const std::vector<TUlaz> zidovi = {z1, z2, z3};
    std::vector<std::vector<double>> razine;
    for (const TUlaz& u : zidovi) razine.push_back(marvok::RazineEtaza(u));
    marvok::TIfcZgrada zgrada = marvok::PocniIfcZgrade(z1, razine, name, marvok::IfcVrijemeSada());
    std::string tekst = marvok::UzmiTekst(zgrada);
    nlohmann::json walls = nlohmann::json::array();
    for (size_t k = 0; k < zidovi.size(); ++k) {
        const TUlaz& u = zidovi[k];
        const TRez rez = Designed(u);
        TModelArm model;
        marvok::GradiModelArm(u, rez, model);
        marvok::DodajZidIfc(zgrada, "zid" + std::to_string(k + 1) + ".vrel", u, rez, model);
        tekst += marvok::UzmiTekst(zgrada);
        const TDoseg doseg = Doseg(model);
        walls.push_back({{"label", u.Oznaka},
                         {"X", u.PolozajX},
                         {"Y", u.PolozajY},
                         {"angle", u.Kut},
                         {"Lw", u.Lw},
                         {"Bw", u.Bw},
                         {"storeys", u.N},
                         {"levels", razine[k]},
                         {"bars", model.BrSipki},
                         {"depth", u.Hf - u.Cnom},
                         {"maxRadius", doseg.Polumjer},
                         {"footReach", doseg.Stopa}});
    }
    marvok::ZavrsiIfcZgrade(zgrada);
    tekst += marvok::UzmiTekst(zgrada);
    marvok::WriteFileAtomically(dir + "/" + name, tekst);
    return {{"file", name}, {"storeys", 6}, {"levels", {0, 3, 6, 6.504, 9, 12}}, {"walls", walls}};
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
            WriteCase(dir, "primjer.ifc", primjer, Designed(primjer), "", ""),
            WriteCase(dir, "cetrdeset_etaza.ifc", visoki, marvok::test::RezPrimjera(visoki), "",
                      ""),
            WriteCase(dir, "tekstovi.ifc", tekstovi, marvok::test::RezPrimjera(tekstovi), "Šimić",
                      "Ćiro")};
        marvok::WriteFileAtomically(dir + "/cases.json", cases.dump(2) + "\n");
        marvok::WriteFileAtomically(dir + "/building.json",
                                    WriteBuilding(dir, "zgrada.ifc").dump(2) + "\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
