#include "desktop/DataFolder.hpp"

#include <cerrno>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "desktop/StartError.hpp"
#include "libraries/stage/files/Disk.hpp"

namespace desktop {
namespace {

bool isDeviceId(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string makeDeviceId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

} // namespace

DataFolder::DataFolder(const std::string& path) {
    try {
        std::filesystem::create_directories(path);
        path_ = std::filesystem::canonical(path) / "";
        lock_ = stage::Descriptor{::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (!lock_) {
            throw std::system_error{errno, std::generic_category()};
        }
    } catch (const std::system_error& error) {
        throw StartError{ExitCode::Failure, fmt::format("Cannot use the folder {}: {}", path, error.code().message())};
    }

    // The lock is on the folder itself, and the system lifts it however the game ends, so none is ever left behind.
    // On a file system without locks the game runs all the same.
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartError{ExitCode::Failure, fmt::format("Vesko is already running on the folder {}", path_)};
    }
}

std::string DataFolder::deviceId() const {
    const std::string file = path_ + "device-id";
    const stage::FileContents stored = stage::readFile(file);
    if (isDeviceId(stored.bytes)) {
        return stored.bytes;
    }
    std::string id = makeDeviceId();
    if (stored.status != stage::FileContents::Status::Unreadable) {
        stage::writeFile(file, id);
    }
    return id;
}

} // namespace desktop
