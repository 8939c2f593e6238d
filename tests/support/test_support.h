// Helpers shared by the test suites: temporary folders, file contents, and running a piece of
// code without root's right to write anywhere (CI runs as root).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ulaz.h"

namespace marvok::test {

// A new empty folder (mode 0755) removed with everything in it at the end of the scope.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Path(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

std::string ReadBytes(const std::string& path);
// The lines of a text whose every line ends with CR LF (a test failure if text follows the
// last CR LF).
std::vector<std::string> CrLfLines(const std::string& text);
void WriteBytes(const std::string& path, const std::string& bytes);

// Runs `action` in a child process that has dropped root (user nobody when started as root)
// and returns the text of the exception it threw, or "" when it threw none.
std::string RunUnprivileged(const std::function<void()>& action);

// Runs `action` in a child process whose files may not grow beyond `bytes` (a write past the
// limit fails as on a full disk) and returns the text of the exception it threw, or "".
std::string RunWithFileSizeLimit(const std::function<void()>& action, long bytes);

// The worked example of the input record.
TUlaz WorkedExample();

// The worked example made a 6 m x 0,3 m wall of 20 storeys with heavy slabs: theta = 0,24,
// between the approximate second-order factor and the limit of EN 1998-1, 4.4.2.2.
void SlenderHeavyWall(TUlaz& ulaz);

// Path of a file under the source tree's tests/ folder.
std::string SourcePath(const std::string& relative);

} // namespace marvok::test
