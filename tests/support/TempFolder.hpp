#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new empty folder, removed with all that it holds when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in "/".
    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const { return std::string{path_}.append(name); }

    /// Writes a file, and makes the folders that its name has. Returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

} // namespace support
