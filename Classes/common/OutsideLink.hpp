#pragma once

#include <string>

#include "libraries/stage/actions/Action.hpp"

namespace vesko {

/// For a button that leads out of the game: opens `link` after a moment, in which the click is heard and the button
/// springs back. When the link cannot be opened, the `fallback` is tried, if there is one.
///
///     runAction(openLinkSoon(AppSettings::getInstance()->links.help));
stage::Action* openLinkSoon(std::string link, std::string fallback = {});

} // namespace vesko
