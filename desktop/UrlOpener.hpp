#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "Classes/AppSettings.hpp"

namespace desktop {

/// Hands links to the user's browser. Since a link may come from a server, it opens only http and https links and
/// those that the settings name. A named link without a scheme is a file, absolute or from the resource root.
class UrlOpener {
public:
    explicit UrlOpener(const vesko::AppSettings::Links& links);

    /// True once the browser is asked; the game does not wait to see how it fares.
    bool operator()(std::string_view url);

private:
    /// What the browser gets; empty for a link that is refused.
    std::string targetOf(std::string_view url) const;

    std::vector<std::string> namedLinks_;
    std::vector<pid_t> children_;
};

} // namespace desktop
