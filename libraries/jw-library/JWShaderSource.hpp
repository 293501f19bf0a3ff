#pragma once

#include <string>
#include <string_view>

// What the sources of the library's programs have in common.

namespace jw::detail {

/// Projects the position and passes on `v_fragmentColor` and `v_texCoord`; then runs `statements`.
std::string vertexSource(std::string_view declarations = {}, std::string_view statements = {});

/// Declares those two and `u_texture`; `statements` are all of its `main`.
std::string fragmentSource(std::string_view declarations, std::string_view statements);

} // namespace jw::detail
