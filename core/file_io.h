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

// The write call of WriteFileAtomically; tests replace it to make a write fail halfway.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);

// Writes `content` to a temporary file in the target's folder, flushes it to disk and renames
// it over `path`. On any failure the temporary file is removed, a file that was at `path`
// stays as it was, and FileError is thrown. Only a regular file (or a link to one) is ever
// replaced: a folder, a FIFO, a device or a socket at `path` is refused.
void WriteFileAtomically(const std::string& path, std::string_view content,
                         WriteCall write = nullptr);

// The files of one command, written all or none: Add writes each completely to a temporary
// file beside its target, Commit renames them into place. When an Add fails, or the batch is
// dropped before Commit, every temporary file is removed and every target stays as it was.
class TFileBatch {
public:
    TFileBatch() = default;
    TFileBatch(const TFileBatch&) = delete;
    TFileBatch& operator=(const TFileBatch&) = delete;
    ~TFileBatch();

    // Refuses `path` as WriteFileAtomically does. Throws FileError.
    void Add(const std::string& path, std::string_view content, WriteCall write = nullptr);
    // Appends `content` to the file added as `path`, so that a large file is written in parts
    // without being held whole. Throws FileError.
    void Append(const std::string& path, std::string_view content);
    // Flushes every file to disk, all at once, then renames them in the order added. Throws
    // FileError when a flush fails (nothing is renamed then) or a rename fails (the files
    // renamed before it stay in place; a rename in the same folder fails only when the disk
    // itself does).
    void Commit();

private:
    struct TStaged {
        std::string Path;      // as given, for messages
        std::string Target;    // the file really replaced (a link followed)
        std::string Temporary; // the complete content, beside the target
        int Fd = -1;           // the temporary file, open until it is flushed
    };
    std::vector<TStaged> Staged;
};

} // namespace marvok
