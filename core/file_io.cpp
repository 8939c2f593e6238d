// Whole-file reading and the write-to-temporary-then-rename pattern (POSIX).
#include "core/file_io.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <set>
#include <sys/file.h>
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

// Flushes a filled temporary file to disk; returns 0 or the error number. The file stays open,
// and with it its lock, until the commit has ended.
int Sync(int fd) {
    return fsync(fd) != 0 ? errno : 0;
}

// Files of our own beside a target: ".<name>.marvok-XXXXXX" holds a new file until it is
// renamed into place, ".<name>.marvok-old-XXXXXX" the old target while a commit runs.
constexpr std::string_view NewMark = ".marvok-";
constexpr std::string_view OldMark = ".marvok-old-";
constexpr size_t UniqueLength = 6; // the XXXXXX of mkstemp
// A file of ours left by a run that was killed is this old at least [s]; a live run's
// temporary files are younger, and locked besides.
constexpr time_t StaleAge = 60;

std::string OwnFile(const std::string& target, std::string_view mark) {
    const std::filesystem::path p(target);
    return FolderOf(target) + "/." + p.filename().string() + std::string(mark) +
           std::string(UniqueLength, 'X');
}

// The target of one of our files in `folder` named `name`, with `mark`; empty when the name
// is not one of ours.
std::string TargetOfOwnFile(const std::string& folder, const std::string& name,
                            std::string_view mark) {
    if (name.size() < 2 + mark.size() + UniqueLength || name[0] != '.') return {};
    const size_t at = name.size() - UniqueLength - mark.size();
    if (name.compare(at, mark.size(), mark) != 0) return {};
    const bool unique = std::all_of(name.end() - UniqueLength, name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
    });
    return unique ? folder + "/" + name.substr(1, at - 1) : std::string();
}

// True when the file at `path` is ours to clear away: a regular file of this user, untouched
// for StaleAge, that no live run holds locked.
bool Stale(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
        return false;
    if (std::time(nullptr) - st.st_mtime < StaleAge) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Clears what a killed run left in `folder`: its temporary files go; an old target that was
// moved aside goes back in place when the new one never arrived, and goes otherwise. Called
// with the folder's lock held, so that no other commit is halfway there.
void ClearStaleFiles(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    std::vector<std::string> names;
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        if (const std::string target = TargetOfOwnFile(folder, name, OldMark); !target.empty()) {
            struct stat st {};
            if (!Stale(path)) continue;
            if (lstat(target.c_str(), &st) == 0)
                ::unlink(path.c_str());
            else
                std::rename(path.c_str(), target.c_str());
        } else if (!TargetOfOwnFile(folder, name, NewMark).empty() && Stale(path)) {
            ::unlink(path.c_str());
        }
    }
}

// The lock of one output folder, held while a commit renames there: a lock file that exists
// only while it is held. A waiter that gets the lock of a file removed in the meantime tries
// again with the file now there.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& folder) : Path(folder + "/" + LockFileName) {
        for (int attempt = 0; attempt < 100 && Fd < 0; ++attempt) {
            int fd = ::open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (fd < 0) fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0) return; // a folder we cannot lock: the commit goes on without
            while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
            struct stat held {
            }, now{};
            if (fstat(fd, &held) == 0 && stat(Path.c_str(), &now) == 0 &&
                held.st_dev == now.st_dev && held.st_ino == now.st_ino)
                Fd = fd;
            else
                ::close(fd);
        }
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    ~TFolderLock() {
        if (Fd < 0) return;
        ::unlink(Path.c_str());
        ::close(Fd);
    }

private:
    std::string Path;
    int Fd = -1;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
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

std::string ReadSettledFile(const std::string& path, ReadCall read) {
    if (!read) read = ReadWholeFile;
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat before {
        }, after{};
        const bool known = stat(path.c_str(), &before) == 0;
        std::string content = read(path);
        if (known && stat(path.c_str(), &after) == 0 && SameFile(before, after) &&
            content.size() == static_cast<size_t>(after.st_size))
            return content;
    }
    FailRead(path, "datoteka se mijenjala dok se čitala; otvorite je ponovno kad bude spremljena");
}

std::string CanonicalTarget(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::absolute(ResolvedTarget(path), ec);
    if (ec) return path;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(target.parent_path(), ec);
    return ec ? target.lexically_normal().string() : (folder / target.filename()).string();
}

bool SameTarget(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return CanonicalTarget(a) == CanonicalTarget(b);
}

TFileBatch::~TFileBatch() {
    for (const TStaged& f : Staged) {
        if (f.Fd >= 0) ::close(f.Fd);
        if (!f.Temporary.empty()) ::unlink(f.Temporary.c_str());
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
    for (const TStaged& f : Staged)
        if (SameTarget(path, f.Path))
            FailWrite(path, "to je ista datoteka kao " + f.Path + ", koja se već zapisuje");

    std::string tmp = OwnFile(target, NewMark);
    int fd = mkstemp(tmp.data());
    if (fd < 0) FailWrite(path, SystemReason(errno));
    flock(fd, LOCK_EX | LOCK_NB); // a live file, not to be cleared as a killed run's
    Staged.push_back({path, target, tmp, {}, fd});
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

void TFileBatch::Commit(RenameCall rename) {
    if (!rename) rename = std::rename;
    // The files go to disk together: one flush waits for the disk about as long as several
    // started at once.
    std::vector<int> errors(Staged.size());
    {
        std::vector<std::jthread> syncs;
        for (size_t k = 1; k < Staged.size(); ++k)
            syncs.emplace_back([&, k] { errors[k] = Sync(Staged[k].Fd); });
        if (!Staged.empty()) errors[0] = Sync(Staged[0].Fd);
    }
    for (size_t k = 0; k < Staged.size(); ++k)
        if (errors[k] != 0) FailWrite(Staged[k].Path, SystemReason(errors[k]));

    // The folders are locked in one order, so that two commits never wait for each other.
    std::set<std::string> folders;
    for (const TStaged& f : Staged) {
        std::error_code ec;
        const auto folder = std::filesystem::weakly_canonical(FolderOf(f.Target), ec);
        folders.insert(ec ? FolderOf(f.Target) : folder.string());
    }
    std::vector<std::unique_ptr<TFolderLock>> locks;
    for (const std::string& folder : folders) {
        locks.push_back(std::make_unique<TFolderLock>(folder));
        ClearStaleFiles(folder);
    }

    // Every old target aside first, then every new file in place; a step that fails puts back
    // what the steps before it changed.
    size_t aside = 0, placed = 0;
    auto restore = [&] {
        for (size_t k = aside; k-- > 0;) {
            TStaged& f = Staged[k];
            if (f.Aside.empty()) {
                if (k < placed) ::unlink(f.Target.c_str());
            } else {
                std::rename(f.Aside.c_str(), f.Target.c_str());
            }
        }
    };
    for (; aside < Staged.size(); ++aside) {
        TStaged& f = Staged[aside];
        struct stat st {};
        if (lstat(f.Target.c_str(), &st) != 0) continue;
        std::string old = OwnFile(f.Target, OldMark);
        const int fd = mkstemp(old.data());
        const int err = fd < 0 ? errno : rename(f.Target.c_str(), old.c_str()) != 0 ? errno : 0;
        if (fd >= 0) ::close(fd);
        if (err != 0) {
            if (fd >= 0) ::unlink(old.c_str());
            restore();
            FailWrite(f.Path, SystemReason(err));
        }
        f.Aside = old;
    }
    for (; placed < Staged.size(); ++placed) {
        TStaged& f = Staged[placed];
        if (rename(f.Temporary.c_str(), f.Target.c_str()) != 0) {
            const int err = errno;
            restore();
            FailWrite(f.Path, SystemReason(err));
        }
        f.Temporary.clear();
    }
    for (const TStaged& f : Staged)
        if (!f.Aside.empty()) ::unlink(f.Aside.c_str());
    for (TStaged& f : Staged) {
        ::close(f.Fd);
        f.Fd = -1;
    }
    Staged.clear();
}

void WriteFileAtomically(const std::string& path, std::string_view content, WriteCall write) {
    TFileBatch batch;
    batch.Add(path, content, write);
    batch.Commit();
}

} // namespace marvok
