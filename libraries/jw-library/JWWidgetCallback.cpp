#include "libraries/jw-library/JWWidgetCallback.hpp"

namespace jw::detail {

UiWidgetCallback* UiWidgetCallback::getInstance() {
    static UiWidgetCallback instance;
    return &instance;
}

void UiWidgetCallback::setActiveClickCallback(ClickCallback callback) {
    clickCallback_ = std::move(callback);
    touchCallback_ = nullptr;
}

void UiWidgetCallback::setActiveTouchCallback(TouchCallback callback) {
    touchCallback_ = std::move(callback);
    clickCallback_ = nullptr;
}

} // namespace jw::detail
