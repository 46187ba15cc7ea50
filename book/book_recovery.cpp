// A damaged book set aside.
#include "book/book_recovery.h"

#include <ctime>
#include <filesystem>

namespace kazane {

std::string damagedBookName(const std::string& path, long long secondsSince1970) {
    const std::time_t when = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path file(path);
    return (file.parent_path() / (file.stem().string() + ".damaged-" + stamp + file.extension().string())).string();
}

bool setAsideDamagedBook(const std::string& path, const std::string& aside) {
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(path + suffix, error))
            std::filesystem::rename(path + suffix, aside + suffix, error);
    }
    return true;
}

}  // namespace kazane
