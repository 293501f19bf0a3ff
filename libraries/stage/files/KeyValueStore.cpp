#include "libraries/stage/files/KeyValueStore.hpp"

#include <cstdio>

#include <fmt/core.h>

#include "libraries/stage/files/Files.hpp"

namespace stage {
namespace {

/// The key is spelled in hexadecimal digits, so that no key can name another file.
std::string pathOf(std::string_view key) {
    std::string path = Files::instance().writablePath() + "value-";
    for (const unsigned char byte : key) {
        path += fmt::format("{:02x}", byte);
    }
    return path;
}

} // namespace

std::optional<std::string> KeyValueStore::value(std::string_view key) {
    FileContents contents = readFile(pathOf(key));
    return contents ? std::optional{std::move(contents.bytes)} : std::nullopt;
}

void KeyValueStore::setValue(std::string_view key, std::string_view text) {
    writeFile(pathOf(key), text);
}

void KeyValueStore::remove(std::string_view key) {
    std::remove(pathOf(key).c_str());
}

} // namespace stage
