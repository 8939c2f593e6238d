// Writes the reports that check_report_reader.py opens in LibreOffice Writer: the worked
// example, a DCL wall with seismic forces entered by hand, and a two-zone wall whose drift
// checks fail.
#include <cstdio>
#include <string>

#include "core/file_io.h"
#include "report/report.h"
#include "report_walls.h"

namespace marvok {
namespace {

void WriteSample(const std::string& path, const std::function<void(TUlaz&)>& edit) {
    const test::TWall w = test::CalculatedWall(edit);
    WriteReport(w.ulaz, w.rez, w.arm, path, "01.02.2025.");
}

void WriteSamples(const std::string& folder) {
    WriteSample(folder + "/primjer.rtf", {});
    WriteSample(folder + "/dcl_rucno.rtf", test::DclManual);
    WriteSample(folder + "/neuspjeh.rtf", test::DriftFails);
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        marvok::WriteSamples(argv[1]);
    } catch (const marvok::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
