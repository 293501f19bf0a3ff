#pragma once

#include <optional>
#include <string>
#include <string_view>

// A resource may be shipped encrypted, under a disguised name, or both. This keeps casual eyes off the pictures; it is
// no secrecy, as the keys ship with the game.

namespace stage {

/// Whether `stored` begins with the mark of an encrypted resource: the byte 0xFF and the letters "XTE". JPEG and MP3
/// files begin with 0xFF too, but go on differently.
bool isEncryptedResource(std::string_view stored);

/// The mark, then one XXTEA block of little-endian words: the bytes padded with zeros, their count and their checksum.
std::string encryptResource(std::string_view bytes, std::string_view key);

/// Nothing when the key is wrong or the file is damaged.
std::optional<std::string> decryptResource(std::string_view stored, std::string_view key);

/// The name under which `name` may be stored: its folders, then 16 hexadecimal digits in place of the file's name.
std::string disguisedName(std::string_view name, std::string_view key);

} // namespace stage
