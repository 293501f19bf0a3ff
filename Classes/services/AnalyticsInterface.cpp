/*
 * Fans each report out to a list of backends. The public trackers differ only in the member
 * pointer and the arguments that they hand to one shared loop, and with an empty list a report
 * does nothing.
 */
#include "Classes/services/AnalyticsInterface.hpp"

#include <utility>

namespace vesko {

MultiAnalytics::~MultiAnalytics() {
    // A vector's own destructor promises no order for its elements, so they are popped from the
    // back one by one.
    while (!backends_.empty()) {
        backends_.pop_back();
    }
}

// The backend must not be null, because tellAll dereferences each entry unchecked.
void MultiAnalytics::addAnalytics(std::unique_ptr<AnalyticsInterface> backend) {
    backends_.push_back(std::move(backend));
}

// The call through a member pointer is still virtual, so each backend's own override runs.
void MultiAnalytics::tellAll(auto operation, const auto&... arguments) const {
    for (const auto& backend : backends_) {
        (*backend.*operation)(arguments...);
    }
}

void MultiAnalytics::trackScreen(Text name) const {
    tellAll(&AnalyticsInterface::trackScreen, name);
}

void MultiAnalytics::trackEvent(Text category, Text action, Text label, float value) const {
    tellAll(&AnalyticsInterface::trackEvent, category, action, label, value);
}

void MultiAnalytics::trackEcommerce(Text product, Text name, Text currency, float price, bool completed) const {
    tellAll(&AnalyticsInterface::trackEcommerce, product, name, currency, price, completed);
}

void MultiAnalytics::trackGameStart(Text mode, Text level) const {
    tellAll(&AnalyticsInterface::trackGameStart, mode, level);
}

void MultiAnalytics::trackGameEnd(Text mode, Text level, int score) const {
    tellAll(&AnalyticsInterface::trackGameEnd, mode, level, score);
}

std::unique_ptr<AnalyticsInterface> AnalyticsFactory::create(Type /*type*/) {
    return std::make_unique<NullAnalytics>();
}

} // namespace vesko
