#pragma once

#include <array>
#include <cstddef>

#include "Classes/Money.hpp"
#include "Classes/common/ClosableDialog.hpp"

namespace stage {
class Sprite;
class Text;
} // namespace stage

namespace vesko {

class MultilingualButton;

/// Lets the player choose among the stakes that their money covers, and starts a new game. A choice is stored at once,
/// so one made at the table applies to the deal in play, however the dialog is closed.
class BettingDialog : public ClosableDialog {
public:
    /// `fromGame` changes only the play button's text.
    static BettingDialog* openNode(bool fromGame);
    static BettingDialog* create(bool fromGame) { return stage::make<BettingDialog>(fromGame); }

    explicit BettingDialog(bool fromGame);
    ~BettingDialog() override;

    /// Marks and stores the stake of that index. The spare place is ignored; beyond it, throws `std::out_of_range`.
    void select(std::size_t level);

    void onLevelButtonPressed(std::size_t level) { select(level); }
    /// The dialog stays open, and leaves with its scene.
    void onPlayButtonPressed();

    /// Lowers a stored stake that the money no longer covers.
    void onEnter() override;

private:
    bool init() override { return initWithParams(fromGame_); }
    bool initWithParams(bool fromGame);
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onNodeLoaded() override;

    /// A scene file may fill up its grid with one button that has no stake.
    static constexpr std::size_t PlaceCount = BetLevelCount + 1;

    bool fromGame_;
    std::array<stage::Ref<stage::Text>, PlaceCount> levelLabels_;
    std::array<stage::Ref<stage::Widget>, PlaceCount> levelButtons_;
    stage::Text* moneyLabel_ = nullptr;
    MultilingualButton* playButton_ = nullptr;
    stage::Ref<stage::Sprite> selectedLevelSprite_;
    stage::Node* adsSpace_ = nullptr;
    stage::Node* reservedForAds_ = nullptr;
};

} // namespace vesko
