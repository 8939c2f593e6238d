// Reading and writing whole files. Every writer of the program goes through
// WriteFileAtomically, so a failed write never replaces a good file with a broken one.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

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
// stays as it was, and FileError is thrown.
void WriteFileAtomically(const std::string& path, std::string_view content,
                         WriteCall write = nullptr);

} // namespace marvok
