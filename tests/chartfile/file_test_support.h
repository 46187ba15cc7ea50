// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the chart-file tests: the same text as the bytes of each encoding a chart file may
// come in, and a scratch folder that is removed afterwards.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/test_text.h"
#include "engine/records.h"

namespace kazane::test {

// A row as the window's lists pick it: the era list's index (EraTable), the year list's, the
// month's and the day's, and the period.
inline BirthInput row(std::u16string name, int era, int year, int month, int day, int hour) {
    const Era& entry = EraTable[static_cast<std::size_t>(era)];
    BirthInput input;
    input.name = std::move(name);
    Birth& birth = input.birth;
    birth.year = entry.baseYear + year;
    birth.era = era < FirstCenturyEra ? EnteredEra{std::u16string(entry.name), year + 1} : westernEra(birth.year);
    birth.month = month + 1;
    birth.day = day + 1;
    birth.hourIndex = hour;
    return input;
}

// The name and the birth of a row in one line, so that a failed comparison shows them all.
inline std::string describe(const BirthInput& input) {
    const Birth& birth = input.birth;
    return utf8(input.name) + " " + utf8(birth.era.name) + " " + std::to_string(birth.era.year) + " (" +
           std::to_string(birth.year) + ") month " + std::to_string(birth.month) + " day " + std::to_string(birth.day) +
           " hour " + std::to_string(birth.hourIndex);
}

inline std::string utf16le(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Code page 932 bytes of a text that the code page can hold.
inline std::string cp932(std::u16string_view text) {
    std::string in = utf8(text);
    std::string out(in.size() * 2 + 4, '\0');
    iconv_t cd = iconv_open("CP932", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

enum class Encoding { Utf8Bom, Utf8, Utf16LeBom, Utf16Le, Cp932 };
inline constexpr Encoding AllEncodings[] = {Encoding::Utf8Bom, Encoding::Utf8, Encoding::Utf16LeBom, Encoding::Utf16Le,
                                            Encoding::Cp932};

inline const char* encodingName(Encoding encoding) {
    constexpr const char* names[] = {"UTF-8 with BOM", "UTF-8", "UTF-16LE with BOM", "UTF-16LE", "CP932"};
    return names[static_cast<int>(encoding)];
}

inline std::string fileBytes(std::u16string_view text, Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8Bom: return "\xEF\xBB\xBF" + utf8(text);
        case Encoding::Utf8: return utf8(text);
        case Encoding::Utf16LeBom: return "\xFF\xFE" + utf16le(text);
        case Encoding::Utf16Le: return utf16le(text);
        case Encoding::Cp932: return cp932(text);
    }
    return {};
}

inline constexpr uid_t Nobody = 65534;

// Runs `action` in a child process as nobody when the tests run as root, as this user otherwise,
// and returns what it returned (or -1 when it could not run).
inline int asUnprivilegedUser(const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(100);
        ::_exit(action());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// A path the unprivileged user owns, with the given permissions.
inline void prepare(const std::string& path, mode_t mode) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kazane-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(std::string_view name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }
    // The names in the folder, sorted: to see that nothing was left behind.
    std::string listing() const {
        std::string names;
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        for (const auto& name : all) names += name + " ";
        return names;
    }

private:
    std::filesystem::path path_;
};

// Runs `action` under a file-size limit of `limit` bytes, as a full disk would stop its writes:
// a write past it fails with EFBIG once SIGXFSZ has gone to `handler` (ignored unless given).
inline int underFileSizeLimit(rlim_t limit, const std::function<int()>& action, void (*handler)(int) = SIG_IGN) {
    struct rlimit saved {};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = limit;
    const auto oldHandler = signal(SIGXFSZ, handler);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = action();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    return result;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace kazane::test
