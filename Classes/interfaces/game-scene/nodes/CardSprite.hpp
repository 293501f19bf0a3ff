#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Classes/adapter/Cards.hpp"
#include "libraries/jw-library/JWDataHandler.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace jw {
template <class T>
class Pool;
}

namespace vesko {

enum class CardState { FaceUp, Selected, FaceDown };

/// The picture of one card. It follows the two card styles of the settings as they change.
class CardSprite : public stage::Sprite {
public:
    /// A sprite that does not belong to the pool.
    static CardSprite* create() { return stage::make<CardSprite>(); }

    /// A sprite from the pool, face down and with nothing left of its last use. Give it a parent before asking for
    /// another: the pool takes back whatever nobody else holds.
    static CardSprite* getSprite();
    /// Gives back a sprite that has left its parent.
    static void recycleSprite(CardSprite* sprite);
    /// The sprites of the pool, free or handed out.
    static std::size_t getPoolSize();

    const Card& getCard() const { return card_; }
    void setCard(const Card& card);

    CardState getState() const { return state_; }
    void setState(CardState state);
    bool isSelected() const { return state_ == CardState::Selected; }
    /// Either way the card is then face up.
    void setSelected(bool selected) { setState(selected ? CardState::Selected : CardState::FaceUp); }

    /// Dims a card that has been beaten.
    void cupped();
    void unCup();

    /// Marks the card that is to be beaten. Each call adds, or takes away, one glow.
    void bigHighLight();
    void unBigHighLight();

    /// How it stands in the world.
    Transformation getTransformation() const;

    /// Reads both styles from the settings.
    void updateStyle();
    void updateCardBackStyleIndex(unsigned long index);
    void updateCardFrontStyleIndex(unsigned long index);

    /// A new sprite with the same card and state.
    CardSprite* clone() const;

    void resume() override;

protected:
    bool init() override;

private:
    static jw::Pool<CardSprite>& pool();

    void reset();
    void updateDisplay();
    void updateSpriteFrame(std::string name);
    void addOverlay(std::string_view frameName, std::string_view name);

    static std::unique_ptr<jw::Pool<CardSprite>> s_cardPool_;

    unsigned long backStyleIndex_ = 0;
    unsigned long frontStyleIndex_ = 0;
    Card card_{0};
    CardState state_ = CardState::FaceDown;
    std::string frameName_;
    jw::DataHandler styleHandler_{jw::DataHandler::LowestPriority};
};

/// The picture of a card's back, for a value of `CardBackStyleData`.
std::string cardBackFrameName(unsigned long style);

/// How any node stands in the world.
Transformation getWorldTransformation(const stage::Node& node);

} // namespace vesko
