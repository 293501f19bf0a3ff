#include "Classes/common/OutsideLink.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/host/Application.hpp"

namespace vesko {

stage::Action* openLinkSoon(std::string link, std::string fallback) {
    const auto open = [link = std::move(link), fallback = std::move(fallback)] {
        if (!stage::Application::openURL(link) && !fallback.empty()) {
            stage::Application::openURL(fallback);
        }
    };
    return stage::sequence({stage::delay(0.1f), stage::call(open)});
}

} // namespace vesko
