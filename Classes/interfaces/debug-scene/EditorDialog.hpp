#pragma once

#include <array>
#include <optional>

#include "Classes/adapter/Cards.hpp"
#include "Classes/common/ClosableDialog.hpp"
#include "engine/vesko/State.hpp"

namespace vesko {

class CardSpriteCollection;
class PlayerInfo;

/// A debug tool that moves cards between the six hands and the rest of the pack. It edits a copy of a state, which
/// whoever opened it reads back once it has hidden. There is no cancel, and it refuses nothing.
class EditorDialog : public ClosableDialog {
public:
    static EditorDialog* openNode();
    static EditorDialog* create() { return stage::make<EditorDialog>(); }

    EditorDialog() : ClosableDialog{{.dimsAndCentres = false}} {}

    virtual void setState(const engine::vesko::State& state);
    /// Null until one is set.
    engine::vesko::State* getState() { return state_ ? &*state_ : nullptr; }

    /// Shows the state's hands.
    void updateCollections();
    /// Puts the hands that are shown into the state.
    void updateState();
    bool verify() const { return true; }

    void onSettingButtonPressed();
    /// Without a click, like all its buttons.
    void onBackButtonPressed() override { hide(); }

    void onNodeLoaded() override;

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    void freeSelectedCards(PlayerInfo& from);
    void gatherSelectedCards(PlayerInfo& into);

    std::array<PlayerInfo*, PlayerCount> playerInfos_{};
    /// Every card that no hand holds, also those already played.
    CardSpriteCollection* freeCollection_ = nullptr;
    std::optional<engine::vesko::State> state_;
};

} // namespace vesko
