#pragma once

#include <functional>

#include "Classes/adapter/Cards.hpp"
#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {
class Button;
}

namespace vesko {

class CardSpriteCollection;

/// One seat in the hand editor: its cards, to be selected by touch, and a button each to add and to remove.
class PlayerInfo : public stage::Node, public SceneBinding {
public:
    using Callback = std::function<void()>;

    static PlayerInfo* create() { return stage::make<PlayerInfo>(); }

    // Each then sorts the row, over `duration` seconds.
    void setCollection(CardCollection cards, float duration);
    void addCollection(CardCollection cards, float duration);
    bool removeCollection(CardCollection cards, float duration);

    CardCollection getCollection() const;
    CardCollection getSelectedCollection() const;

    void setAddCallback(Callback callback) { addCallback_ = std::move(callback); }
    void setRemoveCallback(Callback callback) { removeCallback_ = std::move(callback); }
    void onAddButtonPressed();
    void onRemoveButtonPressed();

    void onNodeLoaded() override;

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    stage::Button* addButton_ = nullptr;
    stage::Button* removeButton_ = nullptr;
    CardSpriteCollection* cardSpriteCollection_ = nullptr;
    Callback addCallback_;
    Callback removeCallback_;
};

} // namespace vesko
