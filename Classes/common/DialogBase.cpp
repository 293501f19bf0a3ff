#include "Classes/common/DialogBase.hpp"

#include "Classes/common/Shade.hpp"
#include "Classes/services/Reports.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {

bool DialogBase::init() {
    if (!Dialog::init()) {
        return false;
    }
    addDialogWillShowCallback([this](Dialog*) { blockTouches(); });
    if (traits_.dimsAndCentres) {
        addDialogWillShowCallback([this](Dialog*) { dimAndCentre(); });
    }
    return true;
}

void DialogBase::show(std::size_t level) {
    setEnabled(true);
    Dialog::show(level);
}

void DialogBase::hide() {
    // The dialog leaves only in a later frame, and its buttons would work until then.
    if (isEnabled()) {
        setEnabled(false);
        Dialog::hide();
    }
}

void DialogBase::onEnter() {
    Dialog::onEnter();
    if (!traits_.screenName.empty()) {
        reportScreen(std::string{traits_.screenName});
    }
}

void DialogBase::blockTouches() {
    // The dialog stack pauses what lies beneath, but not what is added there afterwards.
    catchStrayTouches(getContainer());
}

void DialogBase::dimAndCentre() {
    getContainer()->addChild(createShade(), -1);
    setPosition(stage::Director::instance().windowSize().center());
}

} // namespace vesko
