// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file through a temporary file in the same folder and a rename over the old one, or in
// place where a replacement would do what the user could not do by hand.
#include "chartfile/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kazane {
namespace {

// The largest old file kept in memory while it is written in place, so that a write that fails
// half-way can put it back. A chart file is a few hundred bytes.
constexpr off_t MaxKeptInPlace = off_t{16} << 20;

// A path that is a symbolic link saves into the file it points to, and the link stays.
std::string resolvedTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;  // a dangling link is replaced like a file
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// The process's file-creation mask, read without setting it (umask() would, for every thread).
mode_t creationMask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    return 022;
}

// Writes all of `bytes` from offset 0; `written` says how far it came.
bool writeAllAt(int fd, std::string_view bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

bool flushed(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }  // EINVAL: a file system without fsync

enum class Replacement { Done, Failed, NoTemporary };

// The ordinary save: a temporary file of a random name, readable by its owner only while it is
// written, takes the target's name once it is whole. A crash at any point leaves the old file or
// the new one. NoTemporary when the folder does not let the user create a file in it.
Replacement replaceFile(const std::string& target, std::string_view bytes, const struct stat* old) {
    const std::string folder = folderOf(target);
    std::string temporary = folder + "/.kazane-save-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return errno == EACCES || errno == EPERM ? Replacement::NoTemporary : Replacement::Failed;

    std::size_t written = 0;
    bool ok = writeAllAt(fd, bytes, written);
    mode_t mode = 0666 & ~creationMask();
    if (old != nullptr) {
        // The replacement keeps the owner and group where this process may set them (root saving
        // another user's chart), else the group alone; and the permissions, never a setuid or
        // setgid bit.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        mode = old->st_mode & 0777;
    }
    ok = ok && ::fchmod(fd, mode) == 0;  // widened only now, just before it takes the name
    ok = ok && flushed(fd);
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return Replacement::Failed;
    }
    // Make the rename itself last; the file is already whole, so a failure here changes nothing.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return Replacement::Done;
}

// Writing over the file itself, for a file with other names (hard links) or in a folder the user
// may not create files in. Every name and the owner, group and permissions stay. When the new
// bytes cannot be written whole, the old ones are put back where they were overwritten.
bool writeInPlace(int fd, std::string_view bytes) {
    struct stat info {};
    std::string old;
    bool kept = false;
    if (::fstat(fd, &info) == 0 && info.st_size <= MaxKeptInPlace) {
        old.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        for (ssize_t count = 1; got < old.size() && count > 0;) {
            count = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
            if (count > 0)
                got += static_cast<std::size_t>(count);
            else if (count < 0 && errno == EINTR)
                count = 1;
        }
        kept = got == old.size();  // not when the file is write-only for this user
    }
    std::size_t written = 0;
    const bool ok =
        writeAllAt(fd, bytes, written) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && flushed(fd);
    if (!ok && kept) {
        std::size_t restored = 0;
        writeAllAt(fd, std::string_view(old).substr(0, std::min(written, old.size())), restored);
        (void)::ftruncate(fd, static_cast<off_t>(old.size()));
        (void)::fsync(fd);
    }
    return ok;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool saveFileWhole(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::string target = resolvedTarget(path);
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) return replaceFile(target, bytes, nullptr) == Replacement::Done;
    // A folder, a device, a FIFO: never written, never replaced.
    if (!S_ISREG(old.st_mode)) return false;

    // The user must be able to write the file itself (a writable folder is not enough): a
    // read-only chart stays as it is. Opened for reading too, where allowed, to keep its old
    // bytes for a write in place that fails.
    int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = false;
    if (::fstat(fd, &old) == 0 && S_ISREG(old.st_mode)) {
        // A file with other names is written in place so that every name sees the new chart.
        const Replacement replaced = old.st_nlink > 1 ? Replacement::NoTemporary : replaceFile(target, bytes, &old);
        ok = replaced == Replacement::Done || (replaced == Replacement::NoTemporary && writeInPlace(fd, bytes));
    }
    ::close(fd);
    return ok;
}

}  // namespace kazane
