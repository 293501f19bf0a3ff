#pragma once

#include <functional>
#include <string>

#include "Classes/AppSettings.hpp"
#include "libraries/stage/actions/Action.hpp"

namespace vesko {

inline const AppSettings::Links& outsideLinks() {
    return AppSettings::getInstance()->links;
}

/// For a button that leads out of the game: calls `leave` after a moment, in which the click is heard and the button
/// springs back.
stage::Action* leaveSoon(std::function<void()> leave);

/// Leaves by opening `link`. When that cannot be opened, the `fallback` is tried, if there is one.
///
///     runAction(openLinkSoon(outsideLinks().help));
stage::Action* openLinkSoon(std::string link, std::string fallback = {});

} // namespace vesko
