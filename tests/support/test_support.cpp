// Test helpers (POSIX).
#include "test_support.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marvok::test {

// Gives the tests scratch folders, byte-exact file access, sample walls and a way to run code
// under restrictions. RunUnprivileged and RunWithFileSizeLimit differ only in the preparation they
// pass to RunInChild, which forks, prepares the child, runs the action there and pipes the
// exception text back. Dropped rights and limits therefore end with the child and leave the test
// process as it was.
TempDir::TempDir() {
    // mkdtemp overwrites the X's in place, so it needs a writable buffer, and `templ` then holds
    // the real folder name.
    std::string templ = (std::filesystem::temp_directory_path() / "marvok-test-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path = templ;
    // mkdtemp creates the folder with mode 0700; another user, such as the child of
    // RunUnprivileged, could not even enter it.
    chmod(path.c_str(), 0755);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Folders made read-only by a test must become writable again before removal.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
        if (entry.is_directory(ec)) chmod(entry.path().c_str(), 0755);
    std::filesystem::remove_all(path, ec);
}

std::string ReadBytes(const std::string& path) {
    // A file that cannot be opened reads as "", the same as an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\nb\r\n" gives "a" (start 0, end 1) and "b" (start 3, end 4); start finishes at 6, the
    // size of the text.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

namespace {

// Runs `action` in a forked child after `prepare`; returns the exception text it reported.
std::string RunInChild(const std::function<void()>& action, const std::function<bool()>& prepare) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The nonzero exit makes the parent throw, so a failed preparation cannot pass for an
        // action that threw nothing.
        if (!prepare()) _exit(2);
        std::string message;
        try {
            action();
        } catch (const std::exception& e) {
            message = e.what();
        }
        ssize_t ignored = write(fds[1], message.data(), message.size());
        (void)ignored;
        // _exit skips the exit handlers and stdio buffers inherited from the parent, and the child
        // never returns into the test runner.
        _exit(0);
    }
    // While the parent held its own write end, read would never report the end of the data.
    close(fds[1]);
    std::string message;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) message.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after reading: a message larger than the pipe's buffer would otherwise block
    // the child and the parent on each other.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("child failed");
    return message;
}

} // namespace

std::string RunUnprivileged(const std::function<void()>& action) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    return RunInChild(action,
                      [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); });
}

std::string RunWithFileSizeLimit(const std::function<void()>& action, long bytes) {
    return RunInChild(action, [bytes] {
        signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead of killing us
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
}

TUlaz WorkedExample() {
    TUlaz u;
    FillExample(u);
    return u;
}

void SlenderHeavyWall(TUlaz& u) {
    u.N = 20;
    u.Lw = 6;
    u.Bw = 0.3;
    u.AgR = 0.1;
    u.TMetoda = TMetodaPerioda::Rayleigh;
    for (auto& e : u.Etaze) e = TEtaza{3, 40, 10, 0.05, 25, 5, 0, 0, 0};
}

std::string SourcePath(const std::string& relative) {
    return std::string(MARVOK_SOURCE_DIR) + "/tests/" + relative;
}

} // namespace marvok::test
