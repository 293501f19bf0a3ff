#pragma once

#include <functional>

namespace jw {

/// Orders pairs by their second member.
template <class Compare = std::less<>>
struct Compare2nd {
    constexpr bool operator()(const auto& a, const auto& b) const { return Compare{}(a.second, b.second); }
};

} // namespace jw
