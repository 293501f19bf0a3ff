/*
 * Opens the dialog's scene first, then sets the link and picture on it, because the picture needs
 * the bound sprite and its parent.
 */
#include "Classes/common/PromoteDialog.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/host/Application.hpp"

namespace vesko {

PromoteDialog* PromoteDialog::openNode(std::string link, stage::SpriteFrame* picture) {
    return SceneOpener{}.openNode<PromoteDialog>("common/PromoteDialog")->setLink(std::move(link))->setSprite(picture);
}

void PromoteDialog::bindMembers(MemberBinder& members) {
    members.bind("promoteImage", promoteImage_);
}

void PromoteDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("PromoteDialog::onDownloadButtonPressed", &PromoteDialog::onDownloadButtonPressed);
}

PromoteDialog* PromoteDialog::setLink(std::string link) {
    link_ = std::move(link);
    return this;
}

PromoteDialog* PromoteDialog::setSprite(stage::SpriteFrame* picture) {
    promoteImage_->setFrame(picture);
    // The size is read after the frame is set, and an empty one is skipped to avoid dividing by
    // zero.
    if (const stage::Size image = promoteImage_->contentSize(); !image.empty()) {
        const stage::Size place = promoteImage_->parent()->contentSize();
        // Each axis scales by itself: an 800 by 200 picture in a 400 by 200 place gets 0.5 and 1.
        promoteImage_->setScale(place.width / image.width, place.height / image.height);
    }
    return this;
}

void PromoteDialog::onDownloadButtonPressed() {
    stage::Application::openURL(link_);
    // The dialog closes whether or not the link could be opened.
    hide();
}

} // namespace vesko
