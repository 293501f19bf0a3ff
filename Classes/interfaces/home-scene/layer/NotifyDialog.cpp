/*
 * Shows a notice with two answers, one of which also opens a link. Both answers end in the same
 * step, which exits the game or hides the dialog depending on a flag that starts out true. A
 * caller that wants a dismissible notice must therefore clear the flag.
 */
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"

#include "Classes/common/MultilingualLabel.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/services/PlatformAgent.hpp"
#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/scene/Label.hpp"

namespace vesko {

NotifyDialog* NotifyDialog::openNode() {
    return SceneOpener{}.openNode<NotifyDialog>("common/NotifyDialog");
}

void NotifyDialog::bindMembers(MemberBinder& members) {
    members.bind("backgroundSprite", backgroundSprite_)
        .bind("descriptionLabel", descriptionLabel_)
        .bind("descriptionLabelMulti", descriptionLabelMulti_);
}

void NotifyDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("NotifyDialog::onTryButtonPressed", &NotifyDialog::onTryButtonPressed)
        .bindSilent("NotifyDialog::onNoButtonPressed", &NotifyDialog::onNoButtonPressed);
}

// The plain label borrows the box of the translated one it replaces, and shrinks its text to stay
// within it, so a long message does not outgrow the space.
void NotifyDialog::setDescrition(const std::string& message) {
    descriptionLabelMulti_->setVisible(false);
    descriptionLabel_->setVisible(true);
    descriptionLabel_->setBox(descriptionLabelMulti_->contentSize());
    descriptionLabel_->setOverflow(stage::Overflow::Shrink);
    descriptionLabel_->setText(message);
}

// The link is opened first, because leaving may end the application.
void NotifyDialog::onTryButtonPressed() {
    stage::Application::openURL(url_);
    leave();
}

void NotifyDialog::onNoButtonPressed() {
    leave();
}

// While an update is required, a press outside is swallowed; otherwise it would offer a way round
// `leave`.
void NotifyDialog::onClickedOutside() {
    if (!mustUpdate_) {
        DialogBase::onClickedOutside();
    }
}

void NotifyDialog::leave() {
    if (mustUpdate_) {
        PlatformAgent::getInstance()->exitApplication();
    } else {
        hide();
    }
}

} // namespace vesko
