/*
 * Fits the title once the button is loaded: a button 200 wide gives its text a box of 180, and the
 * rest of the style is kept.
 */
#include "Classes/common/MultilingualButton.hpp"

#include "libraries/stage/scene/Label.hpp"

namespace vesko {

void MultilingualButton::onNodeLoaded() {
    MultilingualText::onNodeLoaded();

    stage::TextStyle style = titleLabel()->style();
    style.format.box = {contentSize().width * 0.9f, contentSize().height};
    style.format.overflow = stage::Overflow::Shrink;
    style.format.horizontal = stage::HorizontalAlignment::Center;
    style.format.vertical = stage::VerticalAlignment::Center;
    titleLabel()->setStyle(style);
}

} // namespace vesko
