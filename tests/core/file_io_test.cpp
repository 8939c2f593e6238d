#include "core/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "test_support.h"

namespace marvok {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

size_t FilesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(FileIo, WritesAndReplacesWholeFile) {
    TempDir dir;
    const std::string path = dir.Path("a.txt");
    WriteFileAtomically(path, "first version, long");
    WriteFileAtomically(path, "second");
    EXPECT_EQ(ReadWholeFile(path), "second");
    EXPECT_EQ(FilesIn(dir.path), 1u);
}

int calls = 0;
// Writes a few bytes, then fails as a full disk would.
ssize_t FailingWrite(int fd, const void* data, size_t size) {
    if (++calls > 1) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size < 4 ? size : 4);
}

TEST(FileIo, FailureHalfwayKeepsOldFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.Path("p.vrel");
    WriteBytes(path, "old content");
    calls = 0;
    try {
        WriteFileAtomically(path, "new content that never arrives", FailingWrite);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("na disku nema mjesta"), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(FilesIn(dir.path), 1u);
}

TEST(FileIo, ErrorsNameThePathAndTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    struct Case {
        std::string path;
        const char* reason;
    } const cases[] = {
        {dir.Path("missing/x.vrel"), "mapa ili datoteka ne postoji"},
        {dir.Path("sub"), "na tom mjestu je mapa"},
        {"", "naziv datoteke je prazan"},
    };
    for (const auto& c : cases) {
        try {
            WriteFileAtomically(c.path, "x");
            ADD_FAILURE() << c.path;
        } catch (const FileError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.path), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(FileIo, ReadOnlyFolderKeepsExistingFile) {
    TempDir dir;
    const std::string ro = dir.Path("ro");
    std::filesystem::create_directory(ro);
    WriteBytes(ro + "/p.vrel", "old");
    chmod(ro.c_str(), 0555);
    std::string error = test::RunUnprivileged([&] { WriteFileAtomically(ro + "/p.vrel", "new"); });
    EXPECT_NE(error.find("nema dozvole"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(ro + "/p.vrel"), "old");
    error = test::RunUnprivileged([&] { WriteFileAtomically(ro + "/q.vrel", "new"); });
    EXPECT_NE(error.find(ro + "/q.vrel"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(ro + "/q.vrel"));
}

TEST(FileIo, SymbolicLinkStaysALink) {
    TempDir dir;
    WriteBytes(dir.Path("real.vrel"), "old");
    std::filesystem::create_symlink(dir.Path("real.vrel"), dir.Path("link.vrel"));
    WriteFileAtomically(dir.Path("link.vrel"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("link.vrel")));
    EXPECT_EQ(ReadBytes(dir.Path("real.vrel")), "new");
}

TEST(FileIo, ReadErrors) {
    TempDir dir;
    for (const std::string& path : {dir.Path("none.vrel"), dir.path, std::string("/dev/zero")}) {
        EXPECT_THROW(ReadWholeFile(path), FileError) << path;
    }
    try {
        ReadWholeFile(dir.Path("none.vrel"));
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datoteka " + dir.Path("none.vrel") +
                      " ne može se pročitati: mapa ili datoteka ne postoji.");
    }
}

} // namespace
} // namespace marvok
