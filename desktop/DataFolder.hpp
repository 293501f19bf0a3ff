#pragma once

#include <string>

#include "libraries/stage/files/Descriptor.hpp"

namespace desktop {

/// The folder of the saves. It is locked for as long as this lives, since two games would overwrite each other's.
class DataFolder {
public:
    /// Makes the folder if need be. Throws `StartError` when it cannot, or when another game holds it.
    explicit DataFolder(const std::string& path);

    /// Absolute, and ends in "/".
    const std::string& path() const { return path_; }

    /// 32 random hexadecimal digits, made once for the folder.
    std::string deviceId() const;

private:
    std::string path_;
    stage::Descriptor lock_;
};

} // namespace desktop
