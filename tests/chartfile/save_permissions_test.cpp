// SPDX-License-Identifier: GPL-3.0-or-later
// A save never does what the user could not do by hand: read-only files, folders the user may not
// write, hard links, owners and setuid bits, and the temporary file another user could watch.
// Refusals are tried as an unprivileged user (nobody, when the tests run as root, who may write
// anything by hand).
#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "chartfile/csv_file.h"
#include "file_test_support.h"

namespace kazane {
namespace {

using test::asUnprivilegedUser;
using test::Nobody;
using test::prepare;

const std::string NewBytes =
    "\xEF\xBB\xBF"
    "new\r\n";

int save(const std::string& path) { return CCsvFile::WriteUtf8File(path, u"new\r\n"); }

struct stat statOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

class SavePermissions : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0); }
    test::ScratchFolder folder;
};

// The folder lets the user replace any file in it, but a file the user may not write stays.
TEST_F(SavePermissions, AReadOnlyFileIsNotReplaced) {
    const std::string shared = folder.file("shared"), path = folder.file("shared/chart.csv");
    ASSERT_TRUE(std::filesystem::create_directory(shared));
    prepare(shared, 0755);
    test::writeBytes(path, "old\r\n");
    prepare(path, 0444);
    EXPECT_EQ(asUnprivilegedUser([&] { return save(path); }), 0);
    EXPECT_EQ(test::readBytes(path), "old\r\n");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(std::filesystem::directory_iterator(shared)->path(), path);  // and nothing beside it
}

// A file the user may write, in a folder the user may not: written in place.
TEST_F(SavePermissions, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    const std::string locked = folder.file("locked"), path = folder.file("locked/chart.csv");
    ASSERT_TRUE(std::filesystem::create_directory(locked));
    test::writeBytes(path, "old contents, longer than the new\r\n");
    prepare(path, 0640);
    prepare(locked, 0555);
    const ino_t inode = statOf(path).st_ino;
    EXPECT_EQ(asUnprivilegedUser([&] { return save(path); }), 1);
    EXPECT_EQ(test::readBytes(path), NewBytes);
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    // Nor can it be written when the file is not the user's to write.
    prepare(path, 0440);
    EXPECT_EQ(asUnprivilegedUser([&] { return CCsvFile::WriteUtf8File(path, u"other"); }), 0);
    EXPECT_EQ(test::readBytes(path), NewBytes);
    ::chmod(locked.c_str(), 0755);
}

// Every name of a file with hard links sees the new chart; a write in place that fails half-way
// puts the old bytes back under every name.
TEST_F(SavePermissions, AFileWithHardLinksIsWrittenInPlace) {
    const std::string path = folder.file("chart.csv"), other = folder.file("other-name.csv");
    test::writeBytes(path, "old contents\r\n");
    std::filesystem::create_hard_link(path, other);

    EXPECT_EQ(test::underFileSizeLimit(64, [&] { return CCsvFile::WriteUtf8File(path, std::u16string(200, u'字')); }),
              0);
    EXPECT_EQ(test::readBytes(other), "old contents\r\n");

    EXPECT_EQ(save(path), 1);
    EXPECT_EQ(test::readBytes(other), NewBytes);
    EXPECT_EQ(statOf(path).st_ino, statOf(other).st_ino);
    EXPECT_EQ(folder.listing(), "chart.csv other-name.csv ");
}

// A replaced file keeps its owner and group where the process may set them, and its
// permissions, but never a setuid or setgid bit.
TEST_F(SavePermissions, AReplacedFileKeepsItsOwnerAndLosesSetuidBits) {
    const std::string path = folder.file("chart.csv");
    test::writeBytes(path, "old");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    }
    const struct stat before = statOf(path);
    ASSERT_EQ(::chmod(path.c_str(), 06754), 0);
    ASSERT_EQ(save(path), 1);
    const struct stat after = statOf(path);
    EXPECT_EQ(test::readBytes(path), NewBytes);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0754u);
}

// What the temporary file is while the new bytes are written into it, seen from the moment the
// write passes the file-size limit: the signal comes inside that write.
std::string watchedFolder;
mode_t watchedMode = 0;
std::string watchedName;

void recordTemporary(int) {
    DIR* listing = ::opendir(watchedFolder.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (name.rfind(".kazane-save-", 0) == 0 && ::stat((watchedFolder + "/" + name).c_str(), &info) == 0) {
            watchedMode = info.st_mode & 07777;
            watchedName = name;
        }
    }
    ::closedir(listing);
}

// While it is written the temporary file is readable by its owner only, whatever the umask and
// the target's permissions; it gets them just before it takes the target's name. Its name cannot
// be guessed, so files put in its way cannot stop a save.
TEST_F(SavePermissions, TheTemporaryFileIsPrivateAndItsNameUnguessable) {
    const std::string path = folder.file("chart.csv");
    test::writeBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const mode_t oldMask = ::umask(0);
    watchedFolder = folder.path().string();

    EXPECT_EQ(test::underFileSizeLimit(
                  64, [&] { return CCsvFile::WriteUtf8File(path, std::u16string(200, u'字')); }, recordTemporary),
              0);
    EXPECT_EQ(watchedMode, 0600u) << watchedName;
    EXPECT_NE(watchedName.rfind(".kazane-save-" + std::to_string(::getpid()) + "-", 0), 0u) << watchedName;

    // Names made of this process's id and a count, as a watcher could guess them, are in the way.
    for (int count = 1; count <= 100; ++count)
        test::writeBytes(folder.file(".kazane-save-" + std::to_string(::getpid()) + "-" + std::to_string(count)), "");
    EXPECT_EQ(save(path), 1);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0644u);
    // A new file takes the usual permissions, 0666 less the umask.
    ::umask(027);
    EXPECT_EQ(save(folder.file("new.csv")), 1);
    EXPECT_EQ(statOf(folder.file("new.csv")).st_mode & 07777, 0640u);
    ::umask(oldMask);
}

// A FIFO or a device in the target's place, or behind a link, is never written to and never
// replaced. (The device is a null device of the scratch folder's own, where it may be made.)
TEST_F(SavePermissions, OnlyRegularFilesAreReplaced) {
    const std::string fifo = folder.file("fifo.csv"), link = folder.file("link.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    std::filesystem::create_symlink("fifo.csv", link);
    const std::string device = folder.file("null.csv");
    const bool deviceMade = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    for (const std::string& path : {fifo, link, device}) {
        if (path == device && !deviceMade) continue;
        EXPECT_EQ(save(path), 0) << path;
    }
    EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
    if (deviceMade) {
        EXPECT_TRUE(S_ISCHR(statOf(device).st_mode));
    }
    EXPECT_EQ(folder.listing(), deviceMade ? "fifo.csv link.csv null.csv " : "fifo.csv link.csv ");
}

}  // namespace
}  // namespace kazane
