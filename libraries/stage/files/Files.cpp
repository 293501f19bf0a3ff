/*
 * Turns resource names into paths and contents, and scrambles the text of saves. A lookup runs
 * from `fullPath` through `search` to `findUnder`, which probes the disk; `read` adds decryption
 * and `load` adds logging. Folders and keys are plain state of the object and no result is cached,
 * so a changed setting takes effect at the next call.
 */
#include "libraries/stage/files/Files.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/ResourceCipher.hpp"

namespace stage {
namespace {

std::string withFinalSlash(std::string_view folder) {
    std::string result{folder};
    // An empty folder stays empty; a slash would turn it into the root of the file system.
    if (!result.empty() && !result.ends_with('/')) {
        result += '/';
    }
    return result;
}

std::string installedResourceRoot() {
    std::error_code ignored;
    // A program at `/opt/game/bin/run` gives `/opt/game/share/vesko/`. If the link cannot be read,
    // the path is empty and the root becomes the relative `share/vesko/`.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "share/vesko/";
}

} // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

Files::Files() : resourceRoot_{installedResourceRoot()} {}

void Files::setResourceRoot(std::string_view folder) {
    resourceRoot_ = withFinalSlash(folder);
}

void Files::setWritablePath(std::string_view folder) {
    writablePath_ = withFinalSlash(folder);
}

void Files::addSearchPath(std::string_view folder) {
    // Compares the spelling only: `sd` and `sd/` are both kept.
    if (std::ranges::find(searchPaths_, folder) == searchPaths_.end()) {
        searchPaths_.emplace_back(folder);
    }
}

std::string Files::fullPath(std::string_view name) const {
    if (name.starts_with('/')) {
        const std::string path{name};
        return isFile(path) ? path : "";
    }
    std::string path = search(name);
    // The disguised name gets its turn only after the plain one has missed everywhere, so a plain
    // file in the last folder wins over a disguised one in the first.
    if (path.empty() && !nameKey_.empty()) {
        path = search(disguisedName(name, nameKey_));
    }
    return path;
}

std::string Files::search(std::string_view name) const {
    for (const std::string& folder : searchPaths_) {
        const std::string start = folder.starts_with('/') ? "" : resourceRoot_;
        if (std::string path = findUnder(start + withFinalSlash(folder), name); !path.empty()) {
            return path;
        }
    }
    return findUnder(resourceRoot_, name);
}

std::string Files::findUnder(const std::string& folder, std::string_view name) const {
    for (const std::string& resolution : resolutionOrder_) {
        // With the folder `/r/`, the resolution `hd` and the name `a.png`, this probes
        // `/r/hd/a.png`; `/r/a.png` follows when every resolution has missed.
        if (std::string path = (folder + withFinalSlash(resolution)).append(name); isFile(path)) {
            return path;
        }
    }
    const std::string path = std::string{folder}.append(name);
    return isFile(path) ? path : "";
}

FileContents Files::read(std::string_view name) const {
    // An absolute name skips `fullPath`, so a folder or oversized file keeps its own reason. A
    // name that was not found arrives as an empty path, which `readFile` reports as missing.
    FileContents contents = readFile(name.starts_with('/') ? std::string{name} : fullPath(name));
    // A failed read has no bytes, so it falls through with its status and problem intact.
    if (isEncryptedResource(contents.bytes)) {
        auto bytes = decryptResource(contents.bytes, resourceKey_);
        if (!bytes) {
            return {.status = FileContents::Status::Unreadable, .problem = "damaged, or encrypted with another key"};
        }
        contents.bytes = std::move(*bytes);
    }
    return contents;
}

std::optional<std::string> Files::load(std::string_view name) const {
    FileContents contents = read(name);
    if (!contents) {
        logError("Cannot read {}: {}", name, contents.problem);
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

std::string Files::encodeSaveText(std::string_view text) const {
    if (saveKey_.empty()) {
        return std::string{text};
    }
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string encoded(2 * text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The key repeats along the text. "A" (0x41) under the key "k" (0x6B) gives 0x2A, written
        // "2a". The unsigned cast keeps bytes from 0x80 up from becoming negative indexes.
        const auto byte = static_cast<unsigned char>(text[i] ^ saveKey_[i % saveKey_.size()]);
        encoded[2 * i] = Digits[byte / 16];
        encoded[2 * i + 1] = Digits[byte % 16];
    }
    return encoded;
}

std::string Files::decodeSaveText(std::string_view text) const {
    if (saveKey_.empty()) {
        return std::string{text};
    }
    if (text.size() % 2 != 0) {
        return {};
    }
    std::string decoded(text.size() / 2, '\0');
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const char* pair = &text[2 * i];
        unsigned char byte = 0;
        // Both characters must be consumed: "4g" stops after one and empties the whole result.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            return {};
        }
        decoded[i] = static_cast<char>(byte ^ saveKey_[i % saveKey_.size()]);
    }
    return decoded;
}

} // namespace stage
