// Whole-file reading and the write-to-temporary-then-rename pattern (POSIX).
#include "core/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace marvok {

namespace {

// Project files are a few kB; anything far larger is not one of ours and is not read whole.
constexpr off_t MaxReadSize = 64L * 1024 * 1024;

constexpr const char* NotARegularFile = "to nije obična datoteka";

[[noreturn]] void FailRead(const std::string& path, const std::string& reason) {
    throw FileError("Datoteka " + path + " ne može se pročitati: " + reason + ".");
}

[[noreturn]] void FailWrite(const std::string& path, const std::string& reason) {
    throw FileError("Datoteka " + path + " ne može se zapisati: " + reason + ".");
}

// The file that is really replaced: a symbolic link is followed, so that the link stays.
std::string ResolvedTarget(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        auto real = std::filesystem::weakly_canonical(path, ec);
        if (!ec) return real.string();
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

ssize_t PlainWrite(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

// Writes everything; returns 0 or the error number.
int WriteAll(int fd, std::string_view content, WriteCall write) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

// The permissions of the written file: a replaced file keeps its own, a new one gets the
// usual ones.
mode_t ModeFor(bool exists, const struct stat& old) {
    if (exists) return old.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Fills the open temporary file; returns 0 or the error number.
int Fill(int fd, std::string_view content, WriteCall write, mode_t mode) {
    int err = WriteAll(fd, content, write);
    if (err == 0 && fchmod(fd, mode) != 0) err = errno;
    return err;
}

// Flushes a filled temporary file to disk and closes it; returns 0 or the error number.
int SyncAndClose(int fd) {
    int err = fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

} // namespace

std::string SystemReason(int errnum) {
    switch (errnum) {
    case ENOENT:
        return "mapa ili datoteka ne postoji";
    case EACCES:
    case EPERM:
        return "nema dozvole";
    case EROFS:
        return "disk je samo za čitanje";
    case ENOSPC:
        return "na disku nema mjesta";
    case EFBIG:
        return "datoteka je veća nego što sustav dopušta";
    case EDQUOT:
        return "prekoračena je kvota diska";
    case EISDIR:
        return "na tom mjestu je mapa, a ne datoteka";
    case ENOTDIR:
        return "dio putanje nije mapa";
    case ENAMETOOLONG:
        return "putanja je preduga";
    case EIO:
        return "greška pri čitanju ili pisanju na disk";
    default:
        return std::string("greška sustava (") + std::strerror(errnum) + ")";
    }
}

std::string ReadWholeFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once and is then refused.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) FailRead(path, SystemReason(errno));
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        FailRead(path, SystemReason(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        FailRead(path, S_ISDIR(st.st_mode) ? SystemReason(EISDIR) : NotARegularFile);
    }
    if (st.st_size > MaxReadSize) {
        ::close(fd);
        FailRead(path, "datoteka je prevelika");
    }
    std::string content;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            FailRead(path, SystemReason(err));
        }
        if (n == 0) break;
        content.append(buf, static_cast<size_t>(n));
        if (content.size() > static_cast<size_t>(MaxReadSize)) {
            ::close(fd);
            FailRead(path, "datoteka je prevelika");
        }
    }
    ::close(fd);
    return content;
}

TFileBatch::~TFileBatch() {
    for (const TStaged& f : Staged) {
        if (f.Fd >= 0) ::close(f.Fd);
        ::unlink(f.Temporary.c_str());
    }
}

void TFileBatch::Add(const std::string& path, std::string_view content, WriteCall write) {
    if (path.empty()) FailWrite(path, "naziv datoteke je prazan");
    const std::string target = ResolvedTarget(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) FailWrite(path, SystemReason(EISDIR));
    // A FIFO, a device or a socket is never replaced by a file of ours.
    if (exists && !S_ISREG(st.st_mode)) FailWrite(path, NotARegularFile);
    if (exists && access(target.c_str(), W_OK) != 0) FailWrite(path, SystemReason(errno));

    std::string tmp =
        FolderOf(target) + "/." + std::filesystem::path(target).filename().string() + ".XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) FailWrite(path, SystemReason(errno));
    Staged.push_back({path, target, tmp, fd});
    const int err = Fill(fd, content, write ? write : PlainWrite, ModeFor(exists, st));
    if (err != 0) FailWrite(path, SystemReason(err)); // the destructor removes the temporary
}

void TFileBatch::Append(const std::string& path, std::string_view content) {
    const auto f = std::find_if(Staged.begin(), Staged.end(),
                                [&](const TStaged& staged) { return staged.Path == path; });
    if (f == Staged.end() || f->Fd < 0) FailWrite(path, "datoteka nije započeta");
    const int err = WriteAll(f->Fd, content, PlainWrite);
    if (err != 0) FailWrite(path, SystemReason(err));
}

void TFileBatch::Commit() {
    // The files go to disk together: one flush waits for the disk about as long as several
    // started at once.
    std::vector<int> errors(Staged.size());
    {
        std::vector<std::jthread> syncs;
        for (size_t k = 1; k < Staged.size(); ++k)
            syncs.emplace_back([&, k] { errors[k] = SyncAndClose(Staged[k].Fd); });
        if (!Staged.empty()) errors[0] = SyncAndClose(Staged[0].Fd);
    }
    for (TStaged& f : Staged) f.Fd = -1; // every one is closed now, whatever its flush gave
    for (size_t k = 0; k < Staged.size(); ++k)
        if (errors[k] != 0) FailWrite(Staged[k].Path, SystemReason(errors[k]));
    while (!Staged.empty()) {
        const TStaged f = Staged.front();
        Staged.erase(Staged.begin());
        if (std::rename(f.Temporary.c_str(), f.Target.c_str()) != 0) {
            const int err = errno;
            ::unlink(f.Temporary.c_str());
            FailWrite(f.Path, SystemReason(err));
        }
    }
}

void WriteFileAtomically(const std::string& path, std::string_view content, WriteCall write) {
    TFileBatch batch;
    batch.Add(path, content, write);
    batch.Commit();
}

} // namespace marvok
