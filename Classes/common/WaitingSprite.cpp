/*
 * Opens the spinner from its scene file and sets its bound sprite turning on each entry to the
 * stage.
 */
#include "Classes/common/WaitingSprite.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {

WaitingSprite* WaitingSprite::openNode() {
    return SceneOpener{}.openNode<WaitingSprite>("common/WaitingSprite");
}

void WaitingSprite::bindMembers(MemberBinder& members) {
    members.bind("waitingRun", waitingRun_);
}

void WaitingSprite::onEnter() {
    Widget::onEnter();
    // Without this, entering again would add a second endless rotation to the first.
    waitingRun_->stopAllActions();
    waitingRun_->runAction(stage::repeatForever(stage::rotateBy(0.6f, 360)));
}

} // namespace vesko
