/*
 * Stretches the ground over the widget and fits the caption inside it whenever the size is set.
 */
#include "Classes/common/AdsBackground.hpp"

#include <algorithm>

namespace vesko {

void AdsBackground::bindMembers(MemberBinder& members) {
    members.bind("backgroundSprite", backgroundSprite_).bind("textSprite", textSprite_);
}

void AdsBackground::setContentSize(stage::Size size) {
    Widget::setContentSize(size);
    // Both sprites are null until the scene file binds them. A size set earlier skips them, and
    // `onNodeLoaded` applies it again.
    if (backgroundSprite_) {
        const stage::Size ground = backgroundSprite_->contentSize();
        backgroundSprite_->setScale(size.width / ground.width, size.height / ground.height);
        backgroundSprite_->setPosition(size.center());
    }
    if (textSprite_) {
        const stage::Size text = textSprite_->contentSize();
        // The smaller ratio keeps the caption's shape and the divisor leaves a margin: 100 by 20
        // in a widget of 300 by 50 gives 2.5 / 1.5, about 1.67.
        textSprite_->setScale(std::min(size.width / text.width, size.height / text.height) / 1.5f);
        textSprite_->setPosition(size.center());
    }
}

} // namespace vesko
