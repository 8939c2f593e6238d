// Every writer of the program and the project loader against the file faults a user can meet:
// a missing or vanished folder, a read-only folder, a path that is a folder, a write that fails
// halfway. Each ends with a Croatian message naming the path, and a file that was there before
// is still intact, with no temporary file left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "core/file_io.h"
#include "core/project_file.h"
#include "detailing/model_arm.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "ifc/ifc_model.h"
#include "pipeline.h"
#include "report/report.h"
#include "test_support.h"

namespace marvok {
namespace {

// The worked example's records, named as the writers' parameters.
struct Records {
    const TUlaz& ulaz;
    const TRez& rez;
    const TModelArm& arm;
};

Records Example() {
    const TProracun& p = test::IzracunanPrimjer();
    return {p.Ulaz, p.Rez, p.Arm};
}

struct Writer {
    const char* name;
    std::function<void(const std::string&)> write;
};

std::vector<Writer> Writers() {
    return {
        {"project", [](const std::string& p) { WriteProject(Example().ulaz, p); }},
        {"report",
         [](const std::string& p) {
             WriteReport(Example().ulaz, Example().rez, Example().arm, p);
         }},
        {"dxf",
         [](const std::string& p) {
             WriteDxf(NacrtArmature(Example().ulaz, Example().rez, Example().arm), p);
         }},
        {"ifc",
         [](const std::string& p) { WriteIfc(Example().ulaz, Example().rez, Example().arm, p); }},
    };
}

// The error text of `action`, "" when it threw nothing.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

void ExpectNamesPath(const std::string& error, const std::string& path, const char* writer) {
    EXPECT_NE(error.find(path), std::string::npos) << writer << ": " << error;
    EXPECT_NE(error.find("ne može se zapisati"), std::string::npos) << writer << ": " << error;
}

size_t FilesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(FileFaults, MissingOrVanishedFolder) {
    for (const Writer& w : Writers()) {
        test::TempDir dir;
        // The folder chosen in the dialog is gone by the time the file is written.
        std::filesystem::create_directory(dir.Path("chosen"));
        const std::string path = dir.Path("chosen/out");
        std::filesystem::remove(dir.Path("chosen"));
        const std::string error = ErrorOf([&] { w.write(path); });
        ExpectNamesPath(error, path, w.name);
        EXPECT_NE(error.find("ne postoji"), std::string::npos) << w.name;
    }
}

TEST(FileFaults, PathIsAFolder) {
    for (const Writer& w : Writers()) {
        test::TempDir dir;
        std::filesystem::create_directory(dir.Path("out"));
        const std::string error = ErrorOf([&] { w.write(dir.Path("out")); });
        ExpectNamesPath(error, dir.Path("out"), w.name);
        EXPECT_TRUE(std::filesystem::is_directory(dir.Path("out"))) << w.name;
    }
}

TEST(FileFaults, ReadOnlyFolderKeepsTheOldFile) {
    for (const Writer& w : Writers()) {
        test::TempDir dir;
        const std::string ro = dir.Path("ro");
        std::filesystem::create_directory(ro);
        test::WriteBytes(ro + "/out", "old file");
        chmod(ro.c_str(), 0555);
        const std::string error = test::RunUnprivileged([&] { w.write(ro + "/out"); });
        ExpectNamesPath(error, ro + "/out", w.name);
        EXPECT_NE(error.find("nema dozvole"), std::string::npos) << w.name;
        EXPECT_EQ(test::ReadBytes(ro + "/out"), "old file") << w.name;
        EXPECT_EQ(FilesIn(ro), 1u) << w.name;
    }
}

// The disk refuses more than 1000 bytes of any file: every writer fails in the middle of its
// file, the old file stays and the half-written temporary file is removed.
TEST(FileFaults, WriteFailingHalfway) {
    for (const Writer& w : Writers()) {
        test::TempDir dir;
        const std::string path = dir.Path("out");
        test::WriteBytes(path, "old file");
        const std::string error = test::RunWithFileSizeLimit([&] { w.write(path); }, 1000);
        ExpectNamesPath(error, path, w.name);
        EXPECT_NE(error.find("veća nego što sustav dopušta"), std::string::npos) << w.name;
        EXPECT_EQ(test::ReadBytes(path), "old file") << w.name;
        EXPECT_EQ(FilesIn(dir.path), 1u) << w.name;
    }
}

TEST(FileFaults, LoaderLeavesTheRecordAsItWas) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.Path("folder"));
    test::WriteBytes(dir.Path("secret.vrel"), "Lw=9\r\n");
    chmod(dir.Path("secret.vrel").c_str(), 0000);
    for (const std::string& path :
         {dir.Path("none.vrel"), dir.Path("folder"), dir.Path("secret.vrel")}) {
        const std::string error = test::RunUnprivileged([&] {
            TUlaz u;
            FillExample(u);
            try {
                ReadProject(u, path);
            } catch (const FileError&) {
                if (u.Lw != 4.0 || u.Projekt != "Stambena zgrada")
                    throw std::logic_error("changed");
                throw;
            }
        });
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("ne može se pročitati"), std::string::npos) << error;
    }
}

} // namespace
} // namespace marvok
