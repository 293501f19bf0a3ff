/*
 * Shows the picture whose index is stored in the settings. An observer set up in `init` passes
 * each new index to `updateSprite`, and `onEnter` reads the stored one again. The scale is worked
 * out once the node has loaded.
 */
#include "Classes/common/BackgroundSprite.hpp"

#include <fmt/core.h>

#include "Classes/common/CoverWindow.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/SettingObserver.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {

bool BackgroundSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    choiceHandler_.setCallback(observe<BackgroundIndexData>([this](unsigned long index) { updateSprite(index); }));
    return true;
}

void BackgroundSprite::updateSprite() {
    updateSprite(jw::get<BackgroundIndexData>());
}

void BackgroundSprite::updateSprite(unsigned long index) {
    setFile(fmt::format("background-{}.jpg", index));
}

void BackgroundSprite::onEnter() {
    Sprite::onEnter();
    updateSprite();
}

void BackgroundSprite::onNodeLoaded() {
    // The scales below divide by the content size, so an empty one is filled first by loading the
    // chosen picture.
    if (contentSize().empty()) {
        updateSprite();
    }
    if (policy_ == FitPolicy::Cover) {
        coverWindow(*this);
    } else {
        const stage::Size window = stage::Director::instance().windowSize();
        // A picture of 1000 by 500 in a window of 2000 by 2000 is scaled by 2 across and 4 up.
        setScale(window.width / contentSize().width, window.height / contentSize().height);
    }
}

} // namespace vesko
