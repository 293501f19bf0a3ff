#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"
#include "engine/core/StaticVector.hpp"
#include "libraries/stage/scene/Listener.hpp"

namespace vesko {

enum class SortOrder { ByRank };

/// A row of cards: a hand, or what a seat has put down. Its sprites come from the pool.
///
/// Adding and removing cards lays nothing out; follow it with one of the `rearrange`s. The row has no size of its own,
/// and its anchor tells which point of the cards' extent lies at its position.
class CardSpriteCollection : public stage::Node {
public:
    using CardComparator = std::function<bool(const Card&, const Card&)>;
    using SelectionCallback = std::function<void(CardSprite*, bool selected)>;

    static CardSpriteCollection* create() { return stage::make<CardSpriteCollection>(); }

    /// By rank, then by suit.
    static const CardComparator& getDefaultCardComparator();

    // Spacing. The cards close up so as to fit the width; both limits start as the window's width.

    void setMaxWidth(float width) { maxWidth_ = width; }
    /// The largest step from one card to the next.
    void setMaxDelta(float delta) { maxDelta_ = delta; }
    /// Stands the cards on a circle about the origin, as a fan.
    void setRadius(float radius) { radius_ = radius; }
    void resetRadius() { radius_.reset(); }

    /// Whether a straight row ends at its origin, rather than being centred on it.
    bool rightAligned_ = false;

    // Cards. New ones come last; removing one that is not there does nothing.

    void addCard(const Card& card, CardState state = CardState::FaceUp);
    void addCollection(CardCollection cards);
    void removeCard(const Card& card);
    void removeCollection(CardCollection cards);
    void removeAllCards();
    /// Cards that stay keep their sprites, just as they are.
    void setCardCollection(CardCollection cards);

    // These two leave `getCollection` as it is.
    void addCardSprite(CardSprite* sprite);
    void removeCardSprite(CardSprite* sprite);

    const CardCollection& getCollection() const { return collection_; }
    /// From left to right, once they are laid out.
    const std::vector<CardSprite*>& getCardSprites() const { return cardSprites_; }
    // These two throw `std::out_of_range`.
    CardSprite* getCard(std::size_t index) const { return cardSprites_.at(index); }
    CardSprite* getLastCard() const { return getCard(cardSprites_.size() - 1); }
    /// Null when the row does not show the card.
    CardSprite* getCard(const Card& card) const;
    /// The last of the sprites that lie under a point of the world, or null.
    CardSprite* getCardAt(stage::Point world) const;

    /// Draws the card above all others, or the first one if it is not there. The row must not be empty.
    void setTopCard(const Card& card);

    // Selection

    /// Lets a tap, or a swipe over the row, toggle cards. Off at first.
    void setTouchEnabled(bool enabled) { touchListener_->setEnabled(enabled); }
    void setCardSelectionCallback(SelectionCallback callback) { cardSelectionCallback_ = std::move(callback); }
    /// Tells the callback too.
    void setCardSelected(CardSprite* sprite, bool selected);
    CardCollection getSelectedCardCollection() const;
    std::vector<CardSprite*> getSelectedCardSprites() const;
    /// This game has no runs of cards to select together.
    bool canSelectTutCards(std::size_t /*index*/, const Card& /*card*/) const { return false; }

    bool onTouchBegan(const stage::Touch& touch, stage::Event& event);
    void onTouchMoved(const stage::Touch& touch, stage::Event& event);
    // A card is toggled as the finger reaches it, so nothing is left for the end.
    void onTouchEnded(const stage::Touch& /*touch*/, stage::Event& /*event*/) {}
    void onTouchCancelled(const stage::Touch& /*touch*/, stage::Event& /*event*/) {}

    // Layout

    /// Stops whatever the cards are doing and moves them to their places, over `duration` seconds or with 0 at once.
    void rearrange(float duration, const CardComparator& comparator = getDefaultCardComparator(), bool sort = true);
    /// Spaces the cards by the largest step, at once, with the first at the origin or else the last.
    void rearrangeX(bool rightAligned);
    /// The same from the origin, in the given order. Cards that it does not name come last.
    void rearrangeByCollection(const engine::StaticVector<Card, 4>& order);
    /// Puts `sprite` just ahead of `before`, or last if that is not in the row.
    void arrangeCard(CardSprite* sprite, CardSprite* before);
    /// Takes the cards up and spreads them out again, sorted.
    void sort(SortOrder order = SortOrder::ByRank);
    /// The cards hop, one after another.
    void playWavingAnimation();

protected:
    bool init() override;

private:
    struct Place {
        stage::Point position;
        float rotation = 0;
    };

    void addTouchListener();
    void touchCard(CardSprite* sprite);
    std::vector<Place> computePlaces() const;
    stage::Point computeAnchorOffset(const std::vector<Place>& places);
    void stackInOrder();

    float maxWidth_ = 0;
    float maxDelta_ = 0;
    std::optional<float> radius_;

    stage::Ref<stage::TouchListener> touchListener_;
    /// The card under the finger, which is not toggled again until the finger has left it.
    std::optional<Card> touchedCard_;
    SelectionCallback cardSelectionCallback_;

    CardCollection collection_;
    std::vector<CardSprite*> cardSprites_;
};

} // namespace vesko
