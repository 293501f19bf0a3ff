#include "Classes/common/LogoSprite.hpp"

#include <cstdlib>

#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/scene/ClippingNode.hpp"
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
        const std::div_t ends = std::div(int(columns), 10000);
        const float y = cell.height * row;
        stencil->drawLine({cell.width * ends.quot, y}, {cell.width * ends.rem, y}, stage::Color::rgb(0x00FF00));
    }
    return stencil;
}

stage::Node* createLight(stage::Size logo) {
    const stage::Point start{2 * logo.width, logo.height / 2};
    const stage::Point end{-start.x, start.y};

    auto* light = stage::required(stage::Sprite::createWithFrameName("light.png"));
    light->setScale(5);
    light->setPosition(start);
    light->runAction(
        stage::repeatForever(stage::sequence({stage::moveTo(4, end), stage::delay(2), stage::moveTo(0, start)})));
    light->setBlend(stage::Blend::Additive);
    light->setRotation(-30);
    light->setOpacity(150);
    light->setFlippedX(true);
    return light;
}

} // namespace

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
    auto* clip = stage::ClippingNode::create(createStencil(sprite->contentSize()));
    clip->setNormalizedPosition({0, 0});
    clip->setAnchor(stage::Middle);
    clip->addChild(createLight(sprite->contentSize()));
    sprite->addChild(clip);
}

} // namespace vesko
