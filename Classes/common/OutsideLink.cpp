/*
 * Wraps leaving the game in a delayed action, which does nothing until a node runs it.
 */
#include "Classes/common/OutsideLink.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/host/Application.hpp"

namespace vesko {

stage::Action* leaveSoon(std::function<void()> leave) {
    return stage::sequence({stage::delay(0.1f), stage::call(std::move(leave))});
}

stage::Action* openLinkSoon(std::string link, std::string fallback) {
    // The closure owns both strings, since it runs after this function has returned.
    return leaveSoon([link = std::move(link), fallback = std::move(fallback)] {
        if (!stage::Application::openURL(link) && !fallback.empty()) {
            stage::Application::openURL(fallback);
        }
    });
}

} // namespace vesko
