/*
 * Draws a card by building a picture name from its card, state and two style indices. Changes to
 * these go through updateDisplay, which sets a new frame only if the name differs and rebuilds the
 * selection glow. Sprites come from a shared pool that getSprite() empties and resets, or from
 * create(), which stays outside it. Styles arrive through a data handler and are read again in
 * resume().
 */
#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"

#include <mutex>
#include <utility>

#include <fmt/core.h>

#include "Classes/Utility.hpp"
#include "Classes/components/DataIds.hpp"
#include "libraries/jw-library/JWPool.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

constexpr std::string_view SelectionName = "card-hilight";
constexpr std::string_view BigHighlightName = "Highlight-big-sprite";
constexpr stage::Color BeatenTint{100, 100, 100};

// Style 1 uses the classic pictures and every other value the big ones. Suit 0 ends in "-4.png"
// and suit 3 in "-1.png".
std::string faceFrameName(const Card& card, unsigned long style) {
    // The pictures count the suits down from 4.
    return fmt::format("{}{}-{}.png", style == 1 ? "classic-icon-" : "big-icon-",
                       engine::getDescription(card.getCardRank()), 4 - card.getSuit());
}

} // namespace

std::unique_ptr<jw::Pool<CardSprite>> CardSprite::s_cardPool_;

jw::Pool<CardSprite>& CardSprite::pool() {
    // The sprites hold textures, so they must go before the view does.
    static std::once_flag hooked;
    std::call_once(hooked, [] { stage::Director::instance().atShutDown([] { s_cardPool_.reset(); }); });

    // Built on first use, so nothing is allocated until a card is needed.
    if (!s_cardPool_) {
        s_cardPool_ = std::make_unique<jw::Pool<CardSprite>>(&CardSprite::create);
    }
    return *s_cardPool_;
}

// Cleaning happens on the way out rather than on return, because a sprite can become free just by
// losing its parent, without passing through recycleSprite.
CardSprite* CardSprite::getSprite() {
    CardSprite* sprite = pool().pop();
    sprite->reset();
    return sprite;
}

void CardSprite::recycleSprite(CardSprite* sprite) {
    pool().recycle(sprite);
}

std::size_t CardSprite::getPoolSize() {
    return pool().size();
}

bool CardSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    styleHandler_.setCallback([this](jw::DataId id, const std::string& /*key*/, const std::string& value) {
        // Values arrive as text and are parsed by the traits of the setting they belong to; other
        // ids are ignored.
        if (id == CardFrontStyleData::Id) {
            updateCardFrontStyleIndex(CardFrontStyleData::Traits::load(value));
        } else if (id == CardBackStyleData::Id) {
            updateCardBackStyleIndex(CardBackStyleData::Traits::load(value));
        }
    });
    // Until a style has been read, this draws the back for style 0.
    updateDisplay();
    return true;
}

// Puts back what a row or an animation may have altered. The card and both styles stay as they
// were, so the caller must still set the card.
void CardSprite::reset() {
    // A card may leave a row in the middle of a move, which would go on wherever the sprite is shown next.
    stopAllActions();
    removeAllChildren();
    setState(CardState::FaceDown);
    setVisible(true);
    setPosition({});
    setScale(1);
    setRotation(0);
    setZOrder(0);
    setOpacity(255);
    unCup();
}

void CardSprite::resume() {
    Sprite::resume();
    updateStyle();
}

void CardSprite::setCard(const Card& card) {
    card_ = card;
    updateDisplay();
}

void CardSprite::setState(CardState state) {
    // exchange returns the old state, so setting the same state twice redraws nothing.
    if (std::exchange(state_, state) != state) {
        updateDisplay();
    }
}

void CardSprite::cupped() {
    setColor(BeatenTint);
}

void CardSprite::unCup() {
    setColor(stage::Color::White);
}

void CardSprite::bigHighLight() {
    addOverlay("card-hilight-big.png", BigHighlightName);
}

void CardSprite::unBigHighLight() {
    removeChildByName(BigHighlightName);
}

Transformation CardSprite::getTransformation() const {
    return getWorldTransformation(*this);
}

void CardSprite::updateStyle() {
    updateCardBackStyleIndex(jw::get<CardBackStyleData>());
    updateCardFrontStyleIndex(jw::get<CardFrontStyleData>());
}

void CardSprite::updateCardBackStyleIndex(unsigned long index) {
    if (std::exchange(backStyleIndex_, index) != index) {
        updateDisplay();
    }
}

void CardSprite::updateCardFrontStyleIndex(unsigned long index) {
    if (std::exchange(frontStyleIndex_, index) != index) {
        updateDisplay();
    }
}

// The copy comes from create(), not from the pool. Tint, position and big highlights are not
// carried over, and its styles start at 0.
CardSprite* CardSprite::clone() const {
    CardSprite* copy = create();
    copy->setState(state_);
    copy->setCard(card_);
    return copy;
}

void CardSprite::updateDisplay() {
    // A selected card counts as face up. The old glow is removed before a new one is added, or
    // changing the card of a selected sprite would stack a second.
    updateSpriteFrame(state_ == CardState::FaceDown ? cardBackFrameName(backStyleIndex_)
                                                    : faceFrameName(card_, frontStyleIndex_));
    removeChildByName(SelectionName);
    if (isSelected()) {
        addOverlay("card-hilight.png", SelectionName);
    }
}

void CardSprite::updateSpriteFrame(std::string name) {
    // Setting another card on a face-down sprite gives the same back name, so the frame is left
    // alone.
    if (name != frameName_) {
        frameName_ = std::move(name);
        setFrameName(frameName_);
    }
}

void CardSprite::addOverlay(std::string_view frameName, std::string_view name) {
    // If no sprite can be made for the frame, the card simply goes without the overlay.
    if (Sprite* overlay = Sprite::createWithFrameName(frameName)) {
        overlay->setNormalizedPosition(stage::Middle);
        addChild(overlay, 0, name);
    }
}

std::string cardBackFrameName(unsigned long style) {
    return fmt::format("card-back-{}.png", style);
}

Transformation getWorldTransformation(const stage::Node& node) {
    // The reported position is that of the anchor point, not of a corner: the anchor is turned
    // into a point within the content size, then into world space.
    const stage::Point position = node.toWorldSpace(node.contentSize().at(node.anchor()));
    return {convertToWorldRotation(&node, 0), convertToWorldScale(&node, 1), position.x, position.y};
}

} // namespace vesko
