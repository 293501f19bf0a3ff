#pragma once

#include <string>
#include <string_view>

namespace stage {

/// Each byte that is no part of a well-formed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view letters);

} // namespace stage
