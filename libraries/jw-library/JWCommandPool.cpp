/*
 * Compares a command's tokens with a pattern one by one and collects those under "%", so {"ADD",
 * "%"} against {"ADD", "5"} captures {"5"}.
 */
#include "libraries/jw-library/JWCommandPool.hpp"

namespace jw::detail {

std::optional<Tokens> CommandPoolBase::match(const Tokens& pattern, const Tokens& tokens) {
    if (pattern.size() != tokens.size()) {
        return std::nullopt;
    }
    Tokens captured;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "%") {
            captured.push_back(tokens[i]);
        } else if (pattern[i] != tokens[i]) {
            return std::nullopt;
        }
    }
    return captured;
}

} // namespace jw::detail
