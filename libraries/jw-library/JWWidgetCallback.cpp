/*
 * Keeps one slot of pending handlers for each depth of nested scene reading, so that calls find
 * what was left at their own depth.
 */
#include "libraries/jw-library/JWWidgetCallback.hpp"

#include "libraries/stage/reader/SceneReader.hpp"

namespace jw::detail {

UiWidgetCallback* UiWidgetCallback::getInstance() {
    static UiWidgetCallback instance;
    return &instance;
}

void UiWidgetCallback::setActiveClickCallback(ClickCallback callback) {
    current() = {.click = std::move(callback)};
}

void UiWidgetCallback::setActiveTouchCallback(TouchCallback callback) {
    current() = {.touch = std::move(callback)};
}

UiWidgetCallback::Pending& UiWidgetCallback::current() {
    // Any beyond were left by readings that have ended.
    pending_.resize(stage::SceneReader::readingsUnderWay() + 1);
    return pending_.back();
}

const UiWidgetCallback::Pending& UiWidgetCallback::current() const {
    static const Pending none;
    const std::size_t depth = stage::SceneReader::readingsUnderWay();
    // Reading does not create a slot; a depth that has none answers with empty handlers.
    return depth < pending_.size() ? pending_[depth] : none;
}

} // namespace jw::detail
