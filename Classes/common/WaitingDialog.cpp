/*
 * Builds a dialog as large as the window with a spinner in its middle.
 */
#include "Classes/common/WaitingDialog.hpp"

#include "Classes/common/WaitingSprite.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {

bool WaitingDialog::init() {
    if (!DialogBase::init()) {
        return false;
    }
    WaitingSprite* spinner = WaitingSprite::openNode();
    // A normalized position does not depend on the size, which is set only below.
    spinner->setNormalizedPosition(stage::Middle);
    addChild(spinner);
    setContentSize(stage::Director::instance().windowSize());
    return true;
}

} // namespace vesko
