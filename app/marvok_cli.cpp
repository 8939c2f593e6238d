// marvok-cli: runs a project without the window. The project is brought to exactly what the
// window hands to the calculation after "Otvori..." and "PRORAČUN", so both give the same
// results for the same file.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>

#include "calc/calculate.h"
#include "core/file_io.h"
#include "core/input_pages.h"
#include "core/project_file.h"
#include "core/validation.h"
#include "detailing/model_arm.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "drawing/wmf.h"
#include "ifc/ifc_model.h"
#include "report/report.h"
#include "report/summary.h"
#include "rez_json.h"

namespace marvok {
namespace {

// Exit status of the batch tool.
enum Izlaz : int {
    Uspjelo = 0,        // a check list was produced, whatever its verdict
    GreskaDatoteke = 2, // file or usage error
    OdbijenUlaz = 3,    // the input failed validation
    NemaArmature = 4,   // the calculation found no reinforcement
};

struct TOpcije {
    std::string Projekt;
    std::string Json;
    std::string Dxf;
    std::string SheetWmf;
    std::string Report;
    std::string Ifc;
};

// The metafile as a file: its 16-bit words, low byte first.
std::string WmfBytes(const TWordArr& words) {
    std::string bytes;
    bytes.reserve(2 * words.size());
    for (std::uint16_t w : words) {
        bytes += static_cast<char>(w & 0xFF);
        bytes += static_cast<char>(w >> 8);
    }
    return bytes;
}

// The records of one run.
struct TRacun {
    TUlaz Ulaz;
    TRez Rez;
    TModelArm Arm;
    bool Izracunato = false;
};

void WriteOutputs(const TOpcije& o, const TRacun& r) {
    if (!o.Json.empty()) {
        nlohmann::ordered_json j = {{"Ulaz", UlazJson(r.Ulaz)}, {"Rez", RezJson(r.Ulaz, r.Rez)}};
        if (r.Izracunato) j["Arm"] = ArmJson(r.Arm);
        WriteFileAtomically(o.Json, j.dump(1) + "\n");
    }
    // The drawing, the report and the model need a calculation with a check list.
    const bool exports =
        !o.Dxf.empty() || !o.SheetWmf.empty() || !o.Report.empty() || !o.Ifc.empty();
    if (exports && !r.Izracunato) {
        std::cerr << "Nacrt, izvještaj i IFC model nisu zapisani: proračun nije dao popis "
                     "provjera.\n";
        return;
    }
    if (!o.Dxf.empty() || !o.SheetWmf.empty()) {
        const TCrtez sheet = NacrtArmature(r.Ulaz, r.Rez, r.Arm);
        if (!o.Dxf.empty()) SpremiDxf(sheet, o.Dxf);
        if (!o.SheetWmf.empty()) WriteFileAtomically(o.SheetWmf, WmfBytes(ToWmf(sheet)));
    }
    if (!o.Report.empty()) WriteReport(r.Ulaz, r.Rez, r.Arm, o.Report);
    if (!o.Ifc.empty()) IzveziIfc(r.Ulaz, r.Rez, r.Arm, o.Ifc);
}

int RunCalc(const TOpcije& o) {
    TRacun r;
    FillExample(r.Ulaz); // the window starts from the worked example
    UcitajProjekt(r.Ulaz, o.Projekt);
    RoundTripInputPages(r.Ulaz);
    const std::string refused = ValidateForCalculation(r.Ulaz);
    if (!refused.empty()) {
        std::cerr << refused << "\n";
        return OdbijenUlaz;
    }
    Calculate(r.Ulaz, r.Rez);
    r.Izracunato = r.Rez.BrProv > 0;
    if (r.Izracunato) GradiModelArm(r.Ulaz, r.Rez, r.Arm);
    WriteOutputs(o, r);
    for (const std::string& line : ResultSummary(r.Rez, r.Arm, r.Izracunato))
        std::cout << line << "\n";
    return r.Izracunato ? Uspjelo : NemaArmature;
}

int RunExample(const std::string& path) {
    TUlaz ulaz;
    FillExample(ulaz);
    SpremiProjekt(ulaz, path);
    return Uspjelo;
}

// A Croatian sentence for a command-line error; CLI11's own text follows as the detail.
std::string UsageProblem(const CLI::ParseError& e) {
    const std::string name = e.get_name();
    if (name == "RequiredError") return "nedostaje obavezni dio naredbe";
    if (name == "ExtrasError") return "naredba ima višak argumenata";
    if (name == "ArgumentMismatch") return "pogrešan broj argumenata";
    if (name == "OptionNotFound") return "nepoznata opcija";
    return "naredba nije ispravna";
}

void CroatianLabels(CLI::App& app) {
    auto f = app.get_formatter();
    f->label("Usage", "Upotreba");
    f->label("Options", "Opcije");
    f->label("Subcommands", "Naredbe");
    f->label("Positionals", "Argumenti");
    f->label("REQUIRED", "OBAVEZNO");
    f->label("OPTIONS", "OPCIJE");
    f->label("SUBCOMMAND", "NAREDBA");
    f->label("TEXT", "TEKST");
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    using namespace marvok;
    CLI::App app{"Marvok - proračun armiranobetonskog zida bez prozora", "marvok-cli"};
    app.require_subcommand(1);
    app.set_help_flag("-h,--help", "Ispisuje ovu pomoć");
    CroatianLabels(app);

    std::string examplePath;
    auto* example = app.add_subcommand("example", "Zapisuje primjer projekta u datoteku");
    example->add_option("FILE", examplePath, "projektna datoteka (.vrel)")->required();

    TOpcije opcije;
    auto* calc = app.add_subcommand("calc", "Proračunava projekt i ispisuje sažetak rezultata");
    calc->add_option("FILE", opcije.Projekt, "projektna datoteka (.vrel)")->required();
    calc->add_option("--json", opcije.Json, "zapisuje ulaz i sve rezultate kao JSON");
    calc->add_option("--dxf", opcije.Dxf, "zapisuje nacrt armature kao DXF");
    calc->add_option("--sheet-wmf", opcije.SheetWmf,
                     "zapisuje nacrt armature kao metadatoteku (WMF)");
    calc->add_option("--report", opcije.Report, "zapisuje izvještaj proračuna (RTF)");
    calc->add_option("--ifc", opcije.Ifc, "zapisuje IFC4 model zida sa svim šipkama");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "Neispravan poziv: " << UsageProblem(e) << " (" << e.what()
                  << ").\nPomoć: marvok-cli --help\n";
        return GreskaDatoteke;
    }
    try {
        if (*example) return RunExample(examplePath);
        return RunCalc(opcije);
    } catch (const FileError& e) {
        std::cerr << e.what() << "\n";
        return GreskaDatoteke;
    }
}
