// Reading and writing whole files. Every writer of the program goes through
// WriteFileAtomically, so a failed write never replaces a good file with a broken one.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace marvok {

// A file could not be read or written; what() is a Croatian sentence naming the path and the
// reason, ready for a message box.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Croatian reason for a system error number.
std::string SystemReason(int errnum);

// The whole content of a regular file. Throws FileError.
std::string ReadWholeFile(const std::string& path);

// The read of ReadSettledFile; tests replace it to change the file while it is read.
using ReadCall = std::string (*)(const std::string& path);
// The whole content of a regular file that did not change while it was read: when its size,
// modification time or identity differ before and after the read, it is read once more, and
// when it changes again it is refused. Throws FileError.
std::string ReadSettledFile(const std::string& path, ReadCall read = nullptr);

// The file a write to `path` replaces, spelled one way only: the canonical folder plus the
// name, a symbolic link at the name followed. Two paths name the same file exactly when their
// targets are equal (or, for existing files, when they are one file on disk).
std::string CanonicalTarget(const std::string& path);
bool SameTarget(const std::string& a, const std::string& b);

// The write call of WriteFileAtomically; tests replace it to make a write fail halfway.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);

// Writes `content` to a temporary file in the target's folder, flushes it to disk and renames
// it over `path`. On any failure the temporary file is removed, a file that was at `path`
// stays as it was, and FileError is thrown. Only a regular file (or a link to one) is ever
// replaced: a folder, a FIFO, a device or a socket at `path` is refused.
void WriteFileAtomically(const std::string& path, std::string_view content,
                         WriteCall write = nullptr);

// The rename call of TFileBatch::Commit; tests replace it to make one rename fail.
using RenameCall = int (*)(const char* from, const char* to);

// The name of the lock file that a commit holds in each output folder while it renames; it is
// removed again when the commit ends.
inline constexpr const char* LockFileName = ".marvok.lock";

// The files of one command (or of a whole building), written all or none: Add writes each
// completely to a temporary file beside its target, Commit puts them all in place. When an Add
// fails, or the batch is dropped before Commit, every temporary file is removed and every
// target stays as it was.
class TFileBatch {
public:
    TFileBatch() = default;
    TFileBatch(const TFileBatch&) = delete;
    TFileBatch& operator=(const TFileBatch&) = delete;
    ~TFileBatch();

    // Refuses `path` as WriteFileAtomically does, and a path naming the same file as one added
    // before (CanonicalTarget). Throws FileError.
    void Add(const std::string& path, std::string_view content, WriteCall write = nullptr);
    // Appends `content` to the file added as `path`, so that a large file is written in parts
    // without being held whole. Throws FileError.
    void Append(const std::string& path, std::string_view content);
    // Flushes every file to disk, all at once, then, holding the lock of every output folder
    // (so that two commits to the same folders run one after the other), moves each existing
    // target aside and renames the new files into place. When any step fails, every target is
    // restored as it was, every temporary file removed, and FileError thrown. Temporary files
    // that a killed run left in those folders (older than a minute, of the same owner) are
    // removed on the way.
    void Commit(RenameCall rename = nullptr);

private:
    struct TStaged {
        std::string Path;      // as given, for messages
        std::string Target;    // the file really replaced (a link followed)
        std::string Temporary; // the complete content, beside the target
        std::string Aside;     // the old target while the commit runs; empty when none
        int Fd = -1;           // the temporary file, open (and locked) until it is flushed
    };
    std::vector<TStaged> Staged;
};

} // namespace marvok
