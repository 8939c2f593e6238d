// marvok-cli: runs a project without the window. The project is brought to exactly what the
// window hands to the calculation after "Otvori..." and "PRORAČUN", so both give the same
// results for the same file.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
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
#include "pipeline/proracun_zgrade.h"
#include "report/report.h"
#include "report/report_pdf.h"
#include "report/summary.h"
#include "report/zgrada.h"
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

// Why the outputs of a run may not be written where asked: over the project itself or twice
// at one place. Empty when they may.
std::string ClashingOutputs(const TOpcije& o) {
    const std::vector<TIzlaz> asked = AskedOutputs(o);
    for (size_t k = 0; k < asked.size(); ++k) {
        if (SameTarget(*asked[k].Path, o.Projekt))
            return std::string("Izlaz ") + asked[k].Option + " " + *asked[k].Path +
                   " je sama projektna datoteka; ništa nije zapisano.";
        for (size_t m = 0; m < k; ++m)
            if (SameTarget(*asked[k].Path, *asked[m].Path))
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

// The moment of the run, read once, so that every file of the run carries the same one. With
// SOURCE_DATE_EPOCH set (seconds since 1970 UTC, the convention of reproducible builds) the
// run takes that moment instead, and its files come out byte for byte the same every time.
TIfcVrijeme VrijemeRada() {
    static const TIfcVrijeme sada = [] {
        if (const char* epoha = std::getenv("SOURCE_DATE_EPOCH")) {
            char* kraj = nullptr;
            const long long s = std::strtoll(epoha, &kraj, 10);
            if (kraj != epoha && *kraj == '\0') return TIfcVrijeme{std::chrono::seconds{s}};
        }
        return IfcVrijemeSada();
    }();
    return sada;
}

std::string DatumRada() {
    return ReportDate(std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(VrijemeRada())));
}

// Every output of the run: each written completely beside its target first, then all put in
// place together, so that a run that fails on one output replaces none of the old files.
// The RTF and PDF reports asked for.
void WriteReports(const TOpcije& o, const TProracun& r, const std::string& datum,
                  TFileBatch& batch) {
    if (!o.Report.empty()) batch.Add(o.Report, ReportText(r.Ulaz, r.Rez, r.Arm, datum));
    if (!o.Pdf.empty()) {
        std::string pdf, greska;
        const bool made = PdfPisac().Izvjestaj(r.Ulaz, r.Rez, r.Arm, datum, pdf, greska);
        batch.Add(o.Pdf, Pdf(made, pdf, greska));
    }
}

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
    const bool reports = !o.Report.empty() || !o.Pdf.empty();
    const std::string datum = DatumRada();
    if (exports && !r.Izracunato) {
        // A zone without reinforcement has a report of what governed, and nothing else.
        if (r.Rez.ZonaBezArmature > 0 && reports) {
            WriteReports(o, r, datum, batch);
            if (sheet || !o.Ifc.empty())
                std::cerr << "Nacrt i IFC model nisu zapisani: armatura nije pronađena.\n";
        } else {
            std::cerr << "Nacrt, izvještaj i IFC model nisu zapisani: proračun nije dao popis "
                         "provjera.\n";
        }
    } else if (exports) {
        if (sheet) {
            // The sheets' title blocks carry the run's date, as the report does.
            if (!o.Dxf.empty()) batch.Add(o.Dxf, DxfBytes(*r.Crtez));
            if (!o.SheetWmf.empty()) batch.Add(o.SheetWmf, WmfBytes(ToWmf(*r.Crtez)));
            if (!o.SheetPdf.empty()) {
                std::string pdf, greska;
                const bool made =
                    PdfPisac().Listovi(ListoviNacrta(r.Ulaz, r.Rez, r.Arm, datum),
                                       "Nacrt armature zida " + r.Ulaz.Oznaka, datum, pdf, greska);
                batch.Add(o.SheetPdf, Pdf(made, pdf, greska));
            }
        }
        WriteReports(o, r, datum, batch);
        if (!o.Ifc.empty()) batch.Add(o.Ifc, IfcBytes(r.Ulaz, r.Rez, r.Arm, VrijemeRada()));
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
    const std::vector<std::string> upozorenja = ReadProject(ulaz, o.Projekt);
    for (const std::string& w : upozorenja) std::cerr << "Upozorenje: " << w << "\n";
    if (o.Strict && !upozorenja.empty()) {
        std::cerr << "Projekt " << o.Projekt
                  << " ima upozorenja (vrijednosti koje nisu uzete kako su zapisane); uz "
                     "--strict se ne proračunava.\n";
        return GreskaDatoteke;
    }
    RoundTripInputPages(ulaz);
    const std::string refused = ValidateForCalculation(ulaz);
    if (!refused.empty()) {
        std::cerr << refused << "\n";
        return OdbijenUlaz;
    }
    const TProracun r = IzracunajZid(ulaz, DatumRada());
    WriteOutputs(o, r, upozorenja);
    for (const std::string& line : ResultSummary(r.Ulaz, r.Rez, r.Arm, r.Izracunato))
        std::cout << line << "\n";
    return r.Izracunato ? Uspjelo : NemaArmature;
}

// The options of a building's run.
struct TOpcijeZgrade {
    std::vector<std::string> Projekti;
    std::string Mapa;       // the folder of every wall's outputs
    std::string SummaryCsv; // the summary as CSV
    std::string SummaryPdf; // the summary as PDF
    std::string Ifc;        // one IFC model of all walls
    // threads, one per core unless --jobs says otherwise
    int Poslova = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

// A wall label as a file name: characters that a file system or a shell would take for
// something else become "_"; an empty label or one of dots becomes "zid".
std::string SafeName(const std::string& oznaka) {
    std::string ime;
    for (char c : oznaka) {
        const auto b = static_cast<unsigned char>(c);
        const bool posebno = b < 0x20 || b == 0x7F ||
                             std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        ime += posebno ? '_' : c;
    }
    if (ime.find_first_not_of('.') == std::string::npos) ime = "zid";
    if (ime.front() == '.' || ime.front() == '-') ime.insert(0, "_");
    return ime;
}

// The file names of the walls' outputs, in file order: the label made safe, and "_2", "_3", ...
// after a name already taken (letter case ignored, as some file systems do).
std::vector<std::string> UniqueNames(const std::vector<TUcitaniZid>& zidovi) {
    std::set<std::string> zauzeto;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<std::string> imena;
    for (const TUcitaniZid& z : zidovi) {
        const std::string osnova = SafeName(
            z.Greska.empty() ? z.Ulaz.Oznaka : std::filesystem::path(z.Datoteka).stem().string());
        std::string ime = osnova;
        for (int k = 2; zauzeto.count(lower(ime)) > 0; ++k) ime = osnova + "_" + std::to_string(k);
        zauzeto.insert(lower(ime));
        imena.push_back(ime);
    }
    return imena;
}

// The file name of each wall in the identifiers of the building's model: the project file's
// name, and " (2)", " (3)", ... after a name that another file of the run already has.
std::vector<std::string> IdNames(const std::vector<TUcitaniZid>& zidovi) {
    std::map<std::string, int> broj;
    std::vector<std::string> imena;
    for (const TUcitaniZid& z : zidovi) {
        const std::string ime = std::filesystem::path(z.Datoteka).filename().string();
        const int n = ++broj[ime];
        imena.push_back(n == 1 ? ime : ime + " (" + std::to_string(n) + ")");
    }
    return imena;
}

// The outputs of one wall in the building's folder, as calc writes them.
TOpcije WallOutputs(const TOpcijeZgrade& o, const std::string& datoteka, const std::string& ime) {
    TOpcije w;
    w.Projekt = datoteka;
    const std::string stem = (std::filesystem::path(o.Mapa) / ime).string();
    w.Json = stem + ".json";
    w.Dxf = stem + ".dxf";
    w.Report = stem + ".rtf";
    w.Ifc = stem + ".ifc";
    return w;
}

// Exit status of a building: a file that could not be read before refused input before a wall
// without reinforcement.
int BuildingStatus(const std::vector<TRedakZgrade>& redci) {
    int status = Uspjelo;
    for (const TRedakZgrade& r : redci) {
        if (r.Ishod == TIshodZida::GreskaDatoteke) return GreskaDatoteke;
        if (r.Ishod == TIshodZida::OdbijenUlaz) status = OdbijenUlaz;
        if (r.Ishod == TIshodZida::NemaArmature && status == Uspjelo) status = NemaArmature;
    }
    return status;
}

// The walls of a building: each wall's outputs in the folder, and the summary and the building's
// model written as the walls come, one wall at a time.
int RunZgrada(const TOpcijeZgrade& o) {
    std::error_code ec;
    std::filesystem::create_directories(o.Mapa, ec);
    if (!std::filesystem::is_directory(o.Mapa, ec))
        throw FileError("Mapa " + o.Mapa + " ne postoji i ne može se napraviti.");
    std::vector<TUcitaniZid> zidovi;
    std::vector<std::vector<double>> razine;
    for (const std::string& p : o.Projekti) {
        zidovi.push_back(UcitajZid(p));
        const TUcitaniZid& z = zidovi.back();
        for (const std::string& w : z.Upozorenja)
            std::cerr << "Upozorenje (" << p << "): " << w << "\n";
        if (!z.Greska.empty()) std::cerr << z.Greska << "\n";
        if (!z.Odbijeno.empty()) std::cerr << p << ": " << z.Odbijeno << "\n";
        if (ZaProracun(z)) razine.push_back(RazineEtaza(z.Ulaz));
    }
    const std::vector<std::string> imena = UniqueNames(zidovi);
    const std::vector<std::string> idImena = IdNames(zidovi);

    TFileBatch zgrada;
    if (!o.SummaryCsv.empty()) zgrada.Add(o.SummaryCsv, CsvZaglavlje());
    std::optional<TIfcZgrada> ifc;
    if (!o.Ifc.empty()) {
        const auto prvi = std::find_if(zidovi.begin(), zidovi.end(), ZaProracun);
        ifc = PocniIfcZgrade(prvi != zidovi.end() ? prvi->Ulaz : zidovi.front().Ulaz, razine,
                             std::filesystem::path(o.Ifc).filename().string(), VrijemeRada());
        zgrada.Add(o.Ifc, UzmiTekst(*ifc));
    }
    std::vector<TRedakZgrade> redci;
    TUkupnoZgrade ukupno;
    const bool napredak = isatty(STDERR_FILENO) == 1;
    ProracunajZidove(zidovi, o.Poslova, DatumRada(), [&](size_t k, const TProracun* r) {
        const TUcitaniZid& z = zidovi[k];
        if (napredak)
            std::cerr << "\rzid " << k + 1 << " / " << zidovi.size() << " …" << std::flush;
        TRedakZgrade redak;
        if (!z.Greska.empty()) {
            redak = RedakBezProracuna(z.Datoteka, z.Ulaz, TIshodZida::GreskaDatoteke, z.Greska);
            redak.Oznaka.clear();
        } else if (!z.Odbijeno.empty()) {
            redak = RedakBezProracuna(z.Datoteka, z.Ulaz, TIshodZida::OdbijenUlaz, z.Odbijeno);
        } else {
            WriteOutputs(WallOutputs(o, z.Datoteka, imena[k]), *r, z.Upozorenja);
            redak = RedakZgrade(z.Datoteka, r->Ulaz, r->Rez, r->Arm, r->Izracunato);
            if (ifc && r->Izracunato) {
                DodajZidIfc(*ifc, idImena[k], r->Ulaz, r->Rez, r->Arm);
                zgrada.Append(o.Ifc, UzmiTekst(*ifc));
            }
        }
        if (!o.SummaryCsv.empty()) zgrada.Append(o.SummaryCsv, CsvRedak(redak));
        Dodaj(ukupno, redak);
        std::cout << z.Datoteka << ": " << (redak.Oznaka.empty() ? "" : redak.Oznaka + " ")
                  << PresudaZida(redak.Ishod) << "\n";
        // Only what the summary document shows is kept: a few hundred bytes a wall.
        redci.push_back(std::move(redak));
    });
    if (napredak) std::cerr << "\n";
    if (!o.SummaryCsv.empty()) zgrada.Append(o.SummaryCsv, CsvUkupno(ukupno));
    if (ifc) {
        ZavrsiIfcZgrade(*ifc);
        zgrada.Append(o.Ifc, UzmiTekst(*ifc));
    }
    if (!o.SummaryPdf.empty()) {
        std::string pdf, greska;
        const TDocument doc = DokumentZgrade(redci, ukupno, "Zidovi zgrade", DatumRada());
        const bool made = PdfPisac().Dokument(doc, pdf, greska);
        zgrada.Add(o.SummaryPdf, Pdf(made, pdf, greska));
    }
    zgrada.Commit();
    return BuildingStatus(redci);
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
    DodijeliId(ulaz);
    WriteProject(ulaz, path);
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
            return "nedostaje naredba (example, calc ili zgrada)";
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
                   "odbija projekt s upozorenjima (nedostaju ključevi, nečitljive ili zamijenjene "
                   "vrijednosti)");
    TOpcijeZgrade zgrada;
    auto* building = app.add_subcommand(
        "zgrada", "Proračunava sve zidove zgrade: izlazi svakog zida, sažetak i jedan IFC model");
    building->group("Naredbe");
    building->add_option("DATOTEKE", zgrada.Projekti, "projektne datoteke zidova (.vrel)")
        ->required()
        ->type_name("");
    building->add_option("--out", zgrada.Mapa, "mapa za izlaze svakog zida")->required();
    building->add_option("--summary-csv", zgrada.SummaryCsv,
                         "zapisuje sažetak zidova kao CSV (UTF-8, ';', decimalni zarez)");
    building->add_option("--summary-pdf", zgrada.SummaryPdf, "zapisuje sažetak zidova kao PDF");
    building->add_option("--ifc", zgrada.Ifc, "zapisuje jedan IFC4 model svih zidova");
    building->add_option("--jobs", zgrada.Poslova, "broj istodobnih proračuna")
        ->capture_default_str()
        ->check(CLI::Range(1, 256))
        ->type_name("N");
    for (CLI::App* sub : {example, calc, building}) sub->get_help_ptr()->group("Opcije");

    // An unknown command or option before the command is named as such (CLI11 would only
    // miss the command).
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc > 1 && first != "example" && first != "calc" && first != "zgrada" && first != "-h" &&
        first != "--help") {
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
        CLI::App* command = *calc ? calc : *example ? example : *building ? building : nullptr;
        std::cerr << "Neispravan poziv: " << UsageProblem(e) << ".\n\n"
                  << (command ? command->help("marvok-cli") : app.help());
        return GreskaDatoteke;
    }
    // An option given an empty path would silently write nothing.
    for (CLI::App* command : {example, calc})
        for (const CLI::Option* option : command->get_options())
            if (option->count() > 0 && option->get_type_size() != 0 &&
                option->as<std::string>().empty()) {
                std::cerr << "Neispravan poziv: " << option->get_name() << " je prazna putanja.\n\n"
                          << command->help("marvok-cli");
                return GreskaDatoteke;
            }
    try {
        if (*example) return RunExample(examplePath, force);
        if (*building) return RunZgrada(zgrada);
        return RunCalc(opcije);
    } catch (const FileError& e) {
        std::cerr << e.what() << "\n";
        return GreskaDatoteke;
    }
}
