/*
 * Makes a uniquely named folder under the system's temporary directory, writes and reads files
 * below it, and removes the whole tree at the end.
 */
#include "tests/support/TempFolder.hpp"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "libraries/stage/files/Disk.hpp"

namespace support {

TempFolder::TempFolder() : path_{std::filesystem::temp_directory_path() / "vesko-test-XXXXXX"} {
    // `mkdtemp` replaces the X's in place and needs them at the end, so the slash is added only
    // afterwards.
    if (!::mkdtemp(path_.data())) {
        throw std::system_error{errno, std::generic_category(), path_};
    }
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an `error_code`, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = path(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return stage::readFile(path(name)).bytes;
}

} // namespace support
