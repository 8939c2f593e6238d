#include "core/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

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

int renames = 0;
// Renames as the system does, but the fourth rename fails as in a folder where the user may
// create files but not replace another's.
int FourthRenameFails(const char* from, const char* to) {
    if (++renames == 4) {
        errno = EPERM;
        return -1;
    }
    return std::rename(from, to);
}

// A rename that fails halfway through a commit restores every old file and leaves nothing of
// the new set: the set on disk is all old or all new.
TEST(FileIo, FailedRenameRestoresEveryTarget) {
    TempDir dir;
    WriteBytes(dir.Path("a.json"), "old a");
    WriteBytes(dir.Path("c.ifc"), "old c");
    renames = 0;
    {
        TFileBatch batch;
        batch.Add(dir.Path("a.json"), "new a");
        batch.Add(dir.Path("b.rtf"), "new b"); // no old file
        batch.Add(dir.Path("c.ifc"), "new c");
        // Renames: a aside, c aside, then a new a in place, then b fails.
        EXPECT_THROW(batch.Commit(FourthRenameFails), FileError);
    }
    EXPECT_EQ(ReadBytes(dir.Path("a.json")), "old a");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("b.rtf")));
    EXPECT_EQ(ReadBytes(dir.Path("c.ifc")), "old c");
    EXPECT_EQ(FilesIn(dir.path), 2u); // no temporary, no old file aside, no lock
}

// Two outputs that name one file however they are spelled are refused before any is written.
TEST(FileIo, SameFileUnderTwoSpellingsIsRefused) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    std::filesystem::create_directory_symlink(dir.Path("sub"), dir.Path("link"));
    const std::string relative =
        std::filesystem::relative(dir.Path("x.out"), std::filesystem::current_path()).string();
    const std::pair<std::string, std::string> spellings[] = {
        {dir.Path("x.out"), relative},
        {dir.Path("x.out"), dir.Path("sub/../x.out")},
        {dir.Path("x.out"), dir.Path("./x.out")},
        {dir.Path("sub/y.out"), dir.Path("link/y.out")},
    };
    for (const auto& [a, b] : spellings) {
        EXPECT_TRUE(SameTarget(a, b)) << a << " " << b;
        TFileBatch batch;
        batch.Add(a, "first");
        EXPECT_THROW(batch.Add(b, "second"), FileError) << b;
    }
    EXPECT_FALSE(SameTarget(dir.Path("x.out"), dir.Path("sub/x.out")));
    EXPECT_EQ(FilesIn(dir.path), 2u);
    EXPECT_EQ(FilesIn(dir.Path("sub")), 0u);
}

// Temporary files of a killed run (our naming, over a minute old, ours) go with the next commit
// in their folder; a young one, a stranger's name or an old file moved aside whose new file
// never arrived are treated as such.
TEST(FileIo, StaleTemporariesOfAKilledRunAreRemoved) {
    TempDir dir;
    WriteBytes(dir.Path(".r.rtf.marvok-Ab12Cd"), "killed run");
    WriteBytes(dir.Path(".r.ifc.marvok-old-Ab12Cd"), "the old model");
    WriteBytes(dir.Path(".r.dxf.marvok-Xy12Zw"), "a run still writing");
    WriteBytes(dir.Path(".r.rtf.Ab12Cd"), "not ours");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const char* name : {".r.rtf.marvok-Ab12Cd", ".r.ifc.marvok-old-Ab12Cd", ".r.rtf.Ab12Cd"})
        std::filesystem::last_write_time(dir.Path(name), old);
    WriteFileAtomically(dir.Path("r.json"), "{}");
    EXPECT_FALSE(std::filesystem::exists(dir.Path(".r.rtf.marvok-Ab12Cd")));
    EXPECT_EQ(ReadBytes(dir.Path("r.ifc")), "the old model");
    EXPECT_TRUE(std::filesystem::exists(dir.Path(".r.dxf.marvok-Xy12Zw")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path(".r.rtf.Ab12Cd")));
    EXPECT_EQ(FilesIn(dir.path), 4u);
}

// A rename on a slow disk, which leaves room for another process between two renames.
int SlowRename(const char* from, const char* to) {
    usleep(2000);
    return std::rename(from, to);
}

// Two processes committing sets to the same files at the same moment on a slow disk: each set
// on disk is whole.
TEST(FileIo, ConcurrentCommitsLeaveOneWholeSet) {
    TempDir dir;
    std::vector<std::string> names;
    for (const char* ext : {"json", "rtf", "pdf", "dxf", "wmf", "ifc"})
        names.push_back(dir.Path(std::string("z.") + ext));
    for (int round = 0; round < 10; ++round) {
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (char run : {'A', 'B'}) {
            const pid_t pid = fork();
            if (pid == 0) {
                TFileBatch batch;
                for (const std::string& n : names) batch.Add(n, std::string(1, run));
                char go = 0;
                if (read(start[0], &go, 1) != 1) _exit(1); // both commit at once
                batch.Commit(SlowRename);
                _exit(0);
            }
            children.push_back(pid);
        }
        ASSERT_EQ(write(start[1], "gg", 2), 2);
        close(start[0]);
        close(start[1]);
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_EQ(status, 0);
        }
        const std::string first = ReadBytes(names[0]);
        for (const std::string& n : names) EXPECT_EQ(ReadBytes(n), first) << round << " " << n;
    }
    EXPECT_EQ(FilesIn(dir.path), names.size());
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
