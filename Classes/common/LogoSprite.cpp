/*
 * Turns a table of horizontal runs into a stencil of lines, and sends a light across the sprite
 * behind it. The stencil is built from the sprite's size at the moment the node enters, so a later
 * resize does not reach it.
 */
#include "Classes/common/LogoSprite.hpp"

#include <cstdlib>

#include "Classes/common/LightSweep.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/scene/DrawNode.hpp"

namespace vesko {
namespace {

constexpr LogoSprite::MaskRun Mask[] = {
#include "Classes/common/LogoMask.inc"
};

stage::Node* createStencil(stage::Size logo) {
    const stage::Size cell = logo * 0.001f;
    auto* stencil = stage::DrawNode::create(/*lineWidth=*/2);
    for (const auto& [columns, row] : Mask) {
        // The packed value 1200345 splits into columns 120 and 345, which on a logo 500 wide gives
        // a line from x 60 to 172.5.
        const std::div_t ends = std::div(int(columns), 10000);
        const float y = cell.height * row;
        stencil->drawLine({cell.width * ends.quot, y}, {cell.width * ends.rem, y}, stage::Color::rgb(0x00FF00));
    }
    return stencil;
}

} // namespace

// The result is null if the root of the file is of another class.
LogoSprite* LogoSprite::openNode(std::string_view fileName) {
    return dynamic_cast<LogoSprite*>(SceneOpener{}.with<LogoSprite>("LogoSprite").read(fileName));
}

std::span<const LogoSprite::MaskRun> LogoSprite::mask() {
    return Mask;
}

void LogoSprite::bindMembers(MemberBinder& members) {
    members.bind("background", background_).bind("topSprite", topSprite_).bind("botSprite", botSprite_);
}

void LogoSprite::onEnter() {
    Widget::onEnter();
    addLightShiningEffect(background_);
}

void LogoSprite::addLightShiningEffect(stage::Sprite* sprite) {
    const auto [width, height] = sprite->contentSize();
    // The light travels from right to left over four widths in 4 seconds, starting and ending well
    // outside the sprite.
    stage::Sprite* light = addLightSweep(sprite, createStencil({width, height}),
                                         {.from = {2 * width, height / 2},
                                          .to = {-2 * width, height / 2},
                                          .seconds = 4,
                                          .rotation = -30,
                                          .opacity = 150});
    light->setScale(5);
    light->setFlippedX(true);
}

} // namespace vesko
