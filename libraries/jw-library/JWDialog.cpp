#include "libraries/jw-library/JWDialog.hpp"

#include <algorithm>

#include "libraries/jw-library/JWCompare.hpp"
#include "libraries/jw-library/JWDialogManager.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace jw::dialog {
namespace {

struct WindowScales {
    /// At this scale the content just fits into the window.
    float fitting;
    /// At this one it just covers it.
    float covering;
};

/// Nothing for content without an area, which no scale makes fit.
std::optional<WindowScales> windowScalesOf(stage::Size content) {
    if (content.empty()) {
        return std::nullopt;
    }
    const stage::Size window = stage::Director::instance().windowSize();
    const auto [least, most] = std::minmax({window.width / content.width, window.height / content.height});
    return WindowScales{least, most};
}

} // namespace

bool Dialog::init() {
    if (!Widget::init()) {
        return false;
    }
    actionNode_ = Node::create();
    actionNode_->setVisible(false);
    addProtectedChild(actionNode_);

    if (const auto scales = windowScalesOf(contentSize())) {
        setScale(scales->covering);
    }
    setActive(false);
    setClickListener([this](stage::Object*) { onClickedOutside(); });
    return true;
}

void Dialog::show(std::size_t level) {
    if (!parent()) {
        Node* container = Node::create();
        container->setContentSize(stage::Director::instance().windowSize());
        container->addChild(this);
    }
    level_ = level;
    DialogManager::getInstance()->pushDialog(this, level);
    fitToWindow();
}

void Dialog::fitToWindow() {
    auto scales = windowScalesOf(contentSize());
    const auto apply = [&](float factor) {
        if (scales && scales->covering >= factor) {
            const float scale = scales->fitting * factor;
            setScale(scale);
            scales = {scale, scale};
        }
    };
    if (autoScaleEnabled) {
        apply(autoScaleFactor);
    }
    if (extraScaleFactor > 0) {
        apply(extraScaleFactor);
    }
}

void Dialog::hide() {
    DialogManager::getInstance()->popDialog(this);
}

void Dialog::onClickedOutside() {
    if (isActive()) {
        hide();
    }
}

Dialog* Dialog::addDialogWillShowCallback(Callback callback, int priority) {
    return addCallback(willShowCallbacks_, std::move(callback), priority);
}

Dialog* Dialog::addDialogDidShowCallback(Callback callback, int priority) {
    return addCallback(didShowCallbacks_, std::move(callback), priority);
}

Dialog* Dialog::addDialogWillHideCallback(Callback callback, int priority) {
    return addCallback(willHideCallbacks_, std::move(callback), priority);
}

Dialog* Dialog::addDialogDidHideCallback(Callback callback, int priority) {
    return addCallback(didHideCallbacks_, std::move(callback), priority);
}

Dialog* Dialog::addCallback(Callbacks& callbacks, Callback callback, int priority) {
    callbacks.emplace_back(std::move(callback), priority);
    std::ranges::stable_sort(callbacks, Compare2nd{});
    return this;
}

void Dialog::invokeCallbacks(const Callbacks& callbacks) {
    const stage::Ref<Dialog> held = this;
    // Over a copy: a callback that one of them adds waits for the next run.
    for (const auto& [callback, priority] : Callbacks{callbacks}) {
        callback(this);
    }
}

Dialog* Dialog::addShowingTransition(stage::Ref<stage::Action> action) {
    showingTransitions_.push_back(std::move(action));
    return this;
}

Dialog* Dialog::addHidingTransition(stage::Ref<stage::Action> action) {
    hidingTransitions_.push_back(std::move(action));
    return this;
}

} // namespace jw::dialog
