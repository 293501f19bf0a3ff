/*
 * Offers the stakes and stores the player's choice. On entry each stake is switched on or off by
 * the money in hand, and the stored choice is brought down to the highest stake covered. A tap on
 * a stake goes through the same selection, which moves one marker sprite to the chosen button and
 * stores the index, so the play button has only to open the table.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Classes/adapter/Cards.hpp"
#include "Classes/common/MultilingualButton.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene/GameScene.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/Text.hpp"

namespace vesko {

BettingDialog* BettingDialog::openNode(bool fromGame) {
    return SceneOpener{}.openNode<BettingDialog>("common/BettingDialog", fromGame);
}

BettingDialog::BettingDialog(bool fromGame) : ClosableDialog{{.screenName = "Betting dialog"}}, fromGame_{fromGame} {}

BettingDialog::~BettingDialog() = default;

bool BettingDialog::initWithParams(bool fromGame) {
    fromGame_ = fromGame;
    return ClosableDialog::init();
}

void BettingDialog::bindMembers(MemberBinder& members) {
    members.bind("selectedLevelSprite", selectedLevelSprite_)
        .bind("moneyLabel", moneyLabel_)
        .bind("playButton", playButton_)
        .bindEach("level{}Button", levelButtons_)
        .bindEach("level{}Label", levelLabels_)
        .bind("adsSpace", adsSpace_)
        .bind("reservedForAds", reservedForAds_);
}

void BettingDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("BettingDialog::onPlayButtonPressed", &BettingDialog::onPlayButtonPressed)
        .bindEach("onLevel{}ButtonPressed", PlaceCount, &BettingDialog::onLevelButtonPressed);
}

void BettingDialog::onNodeLoaded() {
    for (std::size_t level = 0; level < BetLevelCount; ++level) {
        levelLabels_[level]->setString(formatMoney(getBettingMoneys()[level]));
    }
    playButton_->setKey(fromGame_ ? "betting_dialog_ok" : "betting_dialog_play");
}

void BettingDialog::onEnter() {
    ClosableDialog::onEnter();

    const long money = jw::get<MoneyData>(HumanSeat);
    moneyLabel_->setString(formatMoney(money));

    // Empty means that no stake is covered, which an index of 0 could not tell apart from the
    // first stake.
    std::optional<std::size_t> highest;
    for (std::size_t level = 0; level < BetLevelCount; ++level) {
        const bool covered = money >= getBettingMoneys()[level];
        levelLabels_[level]->setTextColor(covered ? stage::Color::White : stage::Color::Black);
        levelButtons_[level]->setEnabled(covered);
        if (covered) {
            // The last covered stake wins, which is the highest because the stakes are taken to
            // rise with the index.
            highest = level;
        }
    }

    selectedLevelSprite_->setVisible(highest.has_value());
    playButton_->setEnabled(highest.has_value());
    if (highest) {
        // With stake 1 the highest covered, a stored 2 becomes 1 and a stored 0 stays. When
        // nothing is covered, the stored stake is left alone.
        select(std::min<std::size_t>(*highest, jw::get<BetLevelData>()));
    }
}

void BettingDialog::select(std::size_t level) {
    if (level >= PlaceCount) {
        throw std::out_of_range{"array::at"};
    }
    if (level < BetLevelCount) {
        // A node has one parent at a time, so the marker leaves its old button first. The member's
        // reference keeps it alive in between.
        selectedLevelSprite_->removeFromParent();
        levelButtons_[level]->addChild(selectedLevelSprite_);
        jw::set<BetLevelData>(level);
    }
}

void BettingDialog::onPlayButtonPressed() {
    // The dialog stays up while the scene changes, so a second tap has to be shut out here.
    playButton_->setEnabled(false);
    GameScene::openScene(true);
}

} // namespace vesko
