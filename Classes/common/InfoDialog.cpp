/*
 * Fills the dialog's two button slots in the order of the addButton calls, and arranges them only
 * when the dialog is about to show. One index, 0 for left and 1 for right, ties together a label,
 * an action and a press. Buttons are therefore added before show, and on an opened node, since the
 * labels come from the scene.
 */
#include "Classes/common/InfoDialog.hpp"

#include <stdexcept>

#include "Classes/common/MultilingualLabel.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "libraries/jw-library/JWButton.hpp"

namespace vesko {

InfoDialog* InfoDialog::openNode() {
    return SceneOpener{}.openNode<InfoDialog>("common/InfoDialog");
}

void InfoDialog::showNotice(std::string key, std::vector<std::string> arguments, std::size_t level) {
    openNode()->setContent(std::move(key), std::move(arguments))->addButton("info_dialog_ok", {})->show(level);
}

bool InfoDialog::init() {
    if (!ClosableDialog::init()) {
        return false;
    }
    addDialogWillShowCallback([this](Dialog*) { layOutButtons(); });
    return true;
}

void InfoDialog::bindMembers(MemberBinder& members) {
    members.bind("leftButton", leftButton_)
        .bind("rightButton", rightButton_)
        .bind("leftLabel", buttonLabels_[0])
        .bind("rightLabel", buttonLabels_[1])
        .bind("descriptionLabel", descriptionLabel_);
}

void InfoDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("onLeftButtonPressed", &InfoDialog::onButtonPressed, 0u)
        .bind("onRightButtonPressed", &InfoDialog::onButtonPressed, 1u);
}

InfoDialog* InfoDialog::setContent(std::string key, std::vector<std::string> arguments) {
    descriptionLabel_->setKey(std::move(key), std::move(arguments));
    return this;
}

InfoDialog* InfoDialog::addButton(std::string key, Action action) {
    // The count is checked before anything is written, so a third call leaves the first two
    // buttons as they were.
    if (!stage::check(buttonCount_ < actions_.size())) {
        throw std::out_of_range{"array::at"};
    }
    buttonLabels_[buttonCount_]->setKey(std::move(key));
    // An empty action is replaced here, so a press never calls an empty function, which would
    // throw.
    actions_[buttonCount_++] = action ? std::move(action) : [this] { hide(); };
    return this;
}

void InfoDialog::onButtonPressed(unsigned index) {
    // A slot that was never filled holds an empty action, so its press is ignored.
    if (index < buttonCount_) {
        actions_[index]();
    }
}

void InfoDialog::layOutButtons() {
    leftButton_->setVisible(buttonCount_ >= 1);
    rightButton_->setVisible(buttonCount_ == 2);
    // One button stands at x 0; two stand 45 to either side of it. With none, both stay hidden and
    // unmoved.
    if (buttonCount_ == 1) {
        leftButton_->setPosition({0, 30});
    } else if (buttonCount_ == 2) {
        leftButton_->setPosition({-45, 30});
        rightButton_->setPosition({45, 30});
    }
}

} // namespace vesko
