// The batch tool as a whole process, started from here and waited for (wall-clock time): the
// worked example with the summary only, and with JSON, DXF, report and IFC written into a
// temporary folder (every file written safely, synced to disk and renamed); a building of 100
// walls of the worked example's size with every output on two threads.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/project_file.h"

extern char** environ;

namespace marvok {
namespace {

// A temporary folder with the worked example's project file.
struct TMapa {
    TMapa() {
        std::string templ = (std::filesystem::temp_directory_path() / "marvok-bench-XXXXXX");
        if (!mkdtemp(templ.data())) std::abort();
        Put = templ;
        TUlaz u;
        FillExample(u);
        WriteProject(u, Datoteka("B1.vrel"));
    }
    ~TMapa() {
        std::error_code ec;
        std::filesystem::remove_all(Put, ec);
    }
    std::string Datoteka(const std::string& ime) const { return Put + "/" + ime; }
    std::string Put;
};

// Runs marvok-cli with the arguments, its standard output to /dev/null; false unless it ends
// with status 0.
bool Cli(const std::vector<std::string>& args) {
    std::vector<std::string> all{MARVOK_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return err == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void Run(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (!Cli(args)) state.SkipWithError("marvok-cli nije uspio");
}

void CliB1Summary(benchmark::State& state) {
    const TMapa m;
    Run(state, {"calc", m.Datoteka("B1.vrel")});
}

void CliB1AllOutputs(benchmark::State& state) {
    const TMapa m;
    Run(state,
        {"calc", m.Datoteka("B1.vrel"), "--json", m.Datoteka("B1.json"), "--dxf",
         m.Datoteka("B1.dxf"), "--report", m.Datoteka("B1.rtf"), "--ifc", m.Datoteka("B1.ifc")});
}

// 100 walls of the worked example at their places in a plan, each with JSON, DXF, report and
// IFC, and the summary as CSV and PDF and the building's model.
void CliZgrada100(benchmark::State& state) {
    const TMapa m;
    std::vector<std::string> args{"zgrada"};
    for (int k = 1; k <= 100; ++k) {
        TUlaz u;
        FillExample(u);
        std::array<char, 8> oznaka{};
        std::snprintf(oznaka.data(), oznaka.size(), "Z%d", k);
        u.Oznaka = oznaka.data();
        u.PolozajX = 6.0 * (k % 10);
        u.PolozajY = 6.0 * (k / 10);
        u.Kut = k % 2 == 0 ? 90 : 0;
        WriteProject(u, m.Datoteka(u.Oznaka + ".vrel"));
        args.push_back(m.Datoteka(u.Oznaka + ".vrel"));
    }
    for (const char* a : {"--out", "izlaz", "--summary-csv", "zgrada.csv", "--summary-pdf",
                          "zgrada.pdf", "--ifc", "zgrada.ifc"})
        args.push_back(a[0] == '-' ? std::string(a) : m.Datoteka(a));
    args.insert(args.end(), {"--jobs", std::to_string(state.range(0))});
    Run(state, args);
}

BENCHMARK(CliB1Summary)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliZgrada100)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliB1AllOutputs)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace marvok
