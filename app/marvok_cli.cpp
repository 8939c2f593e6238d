// marvok-cli: runs a project without the window. The project is brought to exactly what the
// window hands to the calculation after "Otvori..." and "PRORAČUN", so both give the same
// results for the same file.
#include <CLI/CLI.hpp>

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "core/file_io.h"
#include "core/input_pages.h"
#include "core/project_file.h"
#include "core/validation.h"
#include "detailing/model_arm.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "drawing/wmf.h"
#include "ifc/ifc_model.h"
#include "pipeline/proracun.h"
#include "report/report.h"
#include "report/report_pdf.h"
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
    std::string Pdf;
    std::string SheetPdf;
    std::string Ifc;
    bool Strict = false; // a project with warnings is refused
};

// The files a run writes, by option, in the order they are written.
struct TIzlaz {
    const char* Option;
    const std::string* Path;
};
std::vector<TIzlaz> AskedOutputs(const TOpcije& o) {
    std::vector<TIzlaz> asked;
    for (const TIzlaz& out :
         {TIzlaz{"--json", &o.Json}, TIzlaz{"--dxf", &o.Dxf}, TIzlaz{"--sheet-wmf", &o.SheetWmf},
          TIzlaz{"--sheet-pdf", &o.SheetPdf}, TIzlaz{"--report", &o.Report},
          TIzlaz{"--pdf", &o.Pdf}, TIzlaz{"--ifc", &o.Ifc}})
        if (!out.Path->empty()) asked.push_back(out);
    return asked;
}

// True when two paths name the same file: the same file on disk, or, for a file still to be
// made, the same place once links and "." or ".." are resolved.
bool SamePlace(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(a, ea);
    const auto cb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

// Why the outputs of a run may not be written where asked: over the project itself or twice
// at one place. Empty when they may.
std::string ClashingOutputs(const TOpcije& o) {
    const std::vector<TIzlaz> asked = AskedOutputs(o);
    for (size_t k = 0; k < asked.size(); ++k) {
        if (SamePlace(*asked[k].Path, o.Projekt))
            return std::string("Izlaz ") + asked[k].Option + " " + *asked[k].Path +
                   " je sama projektna datoteka; ništa nije zapisano.";
        for (size_t m = 0; m < k; ++m)
            if (SamePlace(*asked[k].Path, *asked[m].Path))
                return std::string("Izlazi ") + asked[m].Option + " i " + asked[k].Option +
                       " imaju istu datoteku " + *asked[k].Path + "; ništa nije zapisano.";
    }
    return {};
}

// The PDF writer's library: beside the installed program (its lib folder), else where the build
// put it. Full paths, so that the search does not depend on who calls dlopen (a sanitizer's
// runtime does, for instance).
void* OpenPdfLibrary() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path installed =
        program.parent_path().parent_path() / MARVOK_LIBDIR / PdfBiblioteka;
    if (!ec && std::filesystem::exists(installed, ec))
        return dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
    return dlopen(MARVOK_PDF_BUILT, RTLD_NOW | RTLD_LOCAL);
}

// The PDF writer, loaded the first time a PDF is asked for (report/report_pdf.h).
const TPdfPisac& PdfPisac() {
    static const TPdfPisac* pisac = [] {
        void* library = OpenPdfLibrary();
        const auto entry =
            library ? reinterpret_cast<const TPdfPisac* (*)()>(dlsym(library, PdfUlaz)) : nullptr;
        if (!entry)
            throw FileError(std::string("PDF se ne može zapisati: biblioteka ") + PdfBiblioteka +
                            " nije učitana (" + dlerror() + ").");
        return entry();
    }();
    return *pisac;
}

// The bytes of a PDF made by the writer, or FileError with its reason.
std::string Pdf(bool made, const std::string& pdf, const std::string& greska) {
    if (!made) throw FileError("PDF se ne može zapisati: " + greska);
    return pdf;
}

// Every output of the run: each written completely beside its target first, then all put in
// place together, so that a run that fails on one output replaces none of the old files.
void WriteOutputs(const TOpcije& o, const TProracun& r,
                  const std::vector<std::string>& upozorenja) {
    TFileBatch batch;
    if (!o.Json.empty()) {
        nlohmann::ordered_json j = {{"Ulaz", UlazJson(r.Ulaz)}, {"Rez", RezJson(r.Ulaz, r.Rez)}};
        if (r.Izracunato) j["Arm"] = ArmJson(r.Arm);
        j["Upozorenja"] = upozorenja;
        batch.Add(o.Json, j.dump(1) + "\n");
    }
    // The drawing, the report and the model need a calculation with a check list.
    const bool sheet = !o.Dxf.empty() || !o.SheetWmf.empty() || !o.SheetPdf.empty();
    const bool exports = sheet || !o.Report.empty() || !o.Pdf.empty() || !o.Ifc.empty();
    if (exports && !r.Izracunato) {
        std::cerr << "Nacrt, izvještaj i IFC model nisu zapisani: proračun nije dao popis "
                     "provjera.\n";
    } else if (exports) {
        const std::string datum = ReportDate();
        if (sheet) {
            if (!o.Dxf.empty()) batch.Add(o.Dxf, DxfBytes(*r.Crtez));
            if (!o.SheetWmf.empty()) batch.Add(o.SheetWmf, WmfBytes(ToWmf(*r.Crtez)));
            if (!o.SheetPdf.empty()) {
                std::string pdf, greska;
                const bool made =
                    PdfPisac().Listovi(ListoviNacrta(r.Ulaz, r.Rez, r.Arm),
                                       "Nacrt armature zida " + r.Ulaz.Oznaka, datum, pdf, greska);
                batch.Add(o.SheetPdf, Pdf(made, pdf, greska));
            }
        }
        if (!o.Report.empty()) batch.Add(o.Report, ReportText(r.Ulaz, r.Rez, r.Arm, datum));
        if (!o.Pdf.empty()) {
            std::string pdf, greska;
            const bool made = PdfPisac().Izvjestaj(r.Ulaz, r.Rez, r.Arm, datum, pdf, greska);
            batch.Add(o.Pdf, Pdf(made, pdf, greska));
        }
        if (!o.Ifc.empty()) batch.Add(o.Ifc, IfcBytes(r.Ulaz, r.Rez, r.Arm, LokalnoVrijemeSada()));
    }
    batch.Commit();
}

int RunCalc(const TOpcije& o) {
    const std::string clash = ClashingOutputs(o);
    if (!clash.empty()) {
        std::cerr << clash << "\n";
        return GreskaDatoteke;
    }
    TUlaz ulaz;
    FillExample(ulaz); // the window starts from the worked example
    const std::vector<std::string> upozorenja = UcitajProjekt(ulaz, o.Projekt);
    for (const std::string& w : upozorenja) std::cerr << "Upozorenje: " << w << "\n";
    if (o.Strict && !upozorenja.empty()) {
        std::cerr << "Projekt " << o.Projekt
                  << " nije potpun ili ima nečitljive vrijednosti; uz --strict se ne "
                     "proračunava.\n";
        return GreskaDatoteke;
    }
    RoundTripInputPages(ulaz);
    const std::string refused = ValidateForCalculation(ulaz);
    if (!refused.empty()) {
        std::cerr << refused << "\n";
        return OdbijenUlaz;
    }
    const TProracun r = IzracunajZid(ulaz);
    WriteOutputs(o, r, upozorenja);
    for (const std::string& line : ResultSummary(r.Rez, r.Arm, r.Izracunato))
        std::cout << line << "\n";
    return r.Izracunato ? Uspjelo : NemaArmature;
}

// Writes the worked example; an existing file is replaced only when `force` is set.
int RunExample(const std::string& path, bool force) {
    struct stat st {};
    if (!force && lstat(path.c_str(), &st) == 0) {
        std::cerr << "Datoteka " << path << " već postoji; zamjenjuje se samo uz opciju --force.\n";
        return GreskaDatoteke;
    }
    TUlaz ulaz;
    FillExample(ulaz);
    SpremiProjekt(ulaz, path);
    return Uspjelo;
}

// The part of a CLI11 message after its last ": ", e.g. the arguments it did not expect.
std::string AfterColon(const std::string& message) {
    const size_t colon = message.rfind(": ");
    return colon == std::string::npos ? std::string() : message.substr(colon + 2);
}

// The part of a CLI11 message before `marker`, e.g. the option a value is missing for.
std::string Before(const std::string& message, const std::string& marker) {
    const size_t at = message.find(marker);
    return at == std::string::npos ? std::string() : message.substr(0, at);
}

// A Croatian sentence for a command-line error that names the argument at fault.
std::string UsageProblem(const CLI::ParseError& e) {
    const std::string what = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        const std::string extra = AfterColon(what);
        return (extra.rfind('-', 0) == 0 ? "nepoznata opcija " : "višak argumenata: ") + extra;
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e)) {
        const std::string missing = Before(what, " is required");
        if (missing.empty() || missing.find("subcommand") != std::string::npos)
            return "nedostaje naredba (example ili calc)";
        return "nedostaje " + missing;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        const std::string option = Before(what, ":");
        return option.empty() ? "pogrešan broj argumenata"
                              : "opciji " + option + " nedostaje datoteka";
    }
    return "naredba nije ispravna";
}

void CroatianLabels(CLI::App& app) {
    auto f = app.get_formatter();
    f->label("Usage", "Upotreba");
    f->label("Positionals", "Argumenti");
    f->label("REQUIRED", "OBAVEZNO");
    f->label("OPTIONS", "OPCIJE");
    f->label("SUBCOMMAND", "NAREDBA");
    f->label("TEXT", "DATOTEKA");
    app.option_defaults()->group("Opcije");
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    using namespace marvok;
    CLI::App app{"Marvok - proračun armiranobetonskog zida bez prozora", "marvok-cli"};
    app.require_subcommand(1);
    CroatianLabels(app);
    app.set_help_flag("-h,--help", "Ispisuje ovu pomoć");

    std::string examplePath;
    bool force = false;
    auto* example = app.add_subcommand("example", "Zapisuje primjer projekta u datoteku");
    example->group("Naredbe");
    example->add_option("DATOTEKA", examplePath, "projektna datoteka (.vrel)")
        ->required()
        ->type_name("");
    example->add_flag("--force", force, "zamjenjuje postojeću datoteku");

    TOpcije opcije;
    auto* calc = app.add_subcommand("calc", "Proračunava projekt i ispisuje sažetak rezultata");
    calc->group("Naredbe");
    calc->add_option("DATOTEKA", opcije.Projekt, "projektna datoteka (.vrel)")
        ->required()
        ->type_name("");
    calc->add_option("--json", opcije.Json, "zapisuje ulaz, upozorenja i sve rezultate kao JSON");
    calc->add_option("--dxf", opcije.Dxf, "zapisuje nacrt armature kao DXF");
    calc->add_option("--sheet-wmf", opcije.SheetWmf,
                     "zapisuje nacrt armature kao metadatoteku (WMF)");
    calc->add_option("--sheet-pdf", opcije.SheetPdf,
                     "zapisuje nacrt armature kao PDF (A3, mjerilo 1:1)");
    calc->add_option("--report", opcije.Report, "zapisuje izvještaj proračuna (RTF)");
    calc->add_option("--pdf", opcije.Pdf, "zapisuje izvještaj proračuna (PDF)");
    calc->add_option("--ifc", opcije.Ifc, "zapisuje IFC4 model zida sa svim šipkama");
    calc->add_flag("--strict", opcije.Strict,
                   "odbija projekt kojemu nedostaju ključevi ili ima nečitljive vrijednosti");
    for (CLI::App* sub : {example, calc}) sub->get_help_ptr()->group("Opcije");

    // An unknown command or option before the command is named as such (CLI11 would only
    // miss the command).
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc > 1 && first != "example" && first != "calc" && first != "-h" && first != "--help") {
        std::cerr << "Neispravan poziv: "
                  << (first[0] == '-' ? "nepoznata opcija " : "nepoznata naredba ") << first
                  << ".\n\n"
                  << app.help();
        return GreskaDatoteke;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        CLI::App* command = *calc ? calc : *example ? example : nullptr;
        std::cerr << "Neispravan poziv: " << UsageProblem(e) << ".\n\n"
                  << (command ? command->help("marvok-cli") : app.help());
        return GreskaDatoteke;
    }
    try {
        if (*example) return RunExample(examplePath, force);
        return RunCalc(opcije);
    } catch (const FileError& e) {
        std::cerr << e.what() << "\n";
        return GreskaDatoteke;
    }
}
