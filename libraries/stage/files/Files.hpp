#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/files/Disk.hpp"

namespace stage {

/// Finds the resources by their plain names, and knows where the game may write.
///
/// A name is looked for under each search path in turn and last under the resource root. Under each of them the
/// folders of the resolution order come first, then the path itself. An absolute path is taken as it is.
class Files {
public:
    static Files& instance();

    /// Starts with the root at `../share/vesko`, seen from the running program.
    Files();

    /// Ends in "/".
    const std::string& resourceRoot() const { return resourceRoot_; }
    void setResourceRoot(std::string_view folder);

    /// The folder for saves and downloads. Ends in "/"; the host sets it.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(std::string_view folder);

    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// Appends a folder, absolute or from the resource root, unless it is there already.
    void addSearchPath(std::string_view folder);

    const std::vector<std::string>& resolutionOrder() const { return resolutionOrder_; }
    void setResolutionOrder(std::vector<std::string> folders) { resolutionOrder_ = std::move(folders); }

    /// Where the file of this name is; empty when there is none.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    /// Finds and reads a file, and decrypts it if it is encrypted. Logs nothing.
    FileContents read(std::string_view name) const;
    /// As `read`, for a file that has to be there: a failure is one line in the log.
    std::optional<std::string> load(std::string_view name) const;

    /// Decrypts the resources that are stored encrypted. Plain ones load with any key.
    void setResourceKey(std::string key) { resourceKey_ = std::move(key); }
    /// Finds the resources that are stored under a disguised name. Plain names are found with any key.
    void setNameKey(std::string key) { nameKey_ = std::move(key); }
    /// Scrambles the text of saves. An empty key leaves it as it is.
    void setSaveKey(std::string key) { saveKey_ = std::move(key); }

    /// Every byte combined with the save key by exclusive or, as two lower-case hexadecimal digits.
    std::string encodeSaveText(std::string_view text) const;
    /// The reverse of `encodeSaveText`. Anything but pairs of hexadecimal digits gives the empty text.
    std::string decodeSaveText(std::string_view text) const;

private:
    std::string search(std::string_view name) const;
    std::string findUnder(const std::string& folder, std::string_view name) const;

    std::string resourceRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> resolutionOrder_;
    std::string resourceKey_;
    std::string nameKey_;
    std::string saveKey_;
};

} // namespace stage
