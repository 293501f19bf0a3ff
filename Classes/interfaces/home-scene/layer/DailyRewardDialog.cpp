/*
 * Counts down to the next daily reward and pays it. Loading the node settles the streak, the sum
 * and the time since the last claim, then starts a count that calls itself again each second. When
 * no time is left, the sum replaces the clock and the button is enabled. Its handler adds the
 * chips, raises the streak, stores the time of the claim and hides the dialog.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"

#include <algorithm>
#include <limits>

#include "Classes/Money.hpp"
#include "Classes/adapter/Cards.hpp"
#include "Classes/common/MultilingualLabel.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/Preferences.hpp"
#include "libraries/jw-library/JWButton.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {
namespace {

/// After `streak` claims: 50K, 60K, and then 5K more each time up to 100K.
long rewardFor(int streak) {
    // Capping the streak before multiplying holds the sum at 55,000 + 45,000 = 100,000, and keeps
    // a huge streak from overflowing.
    return streak <= 0 ? 50'000 : 55'000 + 5'000 * std::min(streak, 9);
}

} // namespace

std::int64_t DailyRewardDialog::secondsSinceClaim() {
    return stage::WallClock::now() - jw::get<DailyRewardTimeData>();
}

DailyRewardDialog* DailyRewardDialog::openNode() {
    return SceneOpener{}.openNode<DailyRewardDialog>("common/DailyRewardDialog");
}

void DailyRewardDialog::bindMembers(MemberBinder& members) {
    members.bind("txtDayReward", txtDayReward_)
        .bind("txtMoneyReward", txtMoneyReward_)
        .bind("widgetMoney", widgetMoney_)
        .bind("roundLight", roundLight_)
        .bind("btnReceive", btnReceive_);
}

void DailyRewardDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("DailyRewardDialog::onRecieveButtonPressed", &DailyRewardDialog::onRecieveButtonPressed);
}

void DailyRewardDialog::onNodeLoaded() {
    roundLight_->setVisible(false);
    btnReceive_->setEnabled(false);

    // The request is used up before the streak is read, so this visit already counts as a first
    // reward, in both sum and waiting time.
    if (jw::get<DailyRewardResetData>()) {
        jw::set<DailyRewardResetData>(false);
        jw::set<DailyStreakData>(0);
    }
    const int streak = jw::get<DailyStreakData>();
    rewardAmount_ = rewardFor(streak);

    // Nobody waits for the first reward.
    elapsedSeconds_ = streak <= 0 ? WaitSeconds : secondsSinceClaim();
    updateCountDown();
}

void DailyRewardDialog::updateCountDown() {
    const std::int64_t left = WaitSeconds - elapsedSeconds_;
    if (left <= 0) {
        txtMoneyReward_->setString(fmt::format("{}K CHIP", rewardAmount_ / 1000));
        runAnimation();
        return;
    }
    // 3,725 seconds left are shown as 01:02:05.
    txtMoneyReward_->setString(fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60));
    // The clock is read once, on loading; from then on each tick adds one second.
    ++elapsedSeconds_;
    txtMoneyReward_->runAction(stage::sequence({stage::delay(1), stage::call([this] { updateCountDown(); })}));
}

void DailyRewardDialog::runAnimation() {
    btnReceive_->setEnabled(true);
    roundLight_->setVisible(true);
    roundLight_->stopAllActions();
    // Each turn adds 360 degrees, and setting the angle back to 0 keeps it from growing without a
    // visible jump.
    roundLight_->runAction(stage::repeatForever(
        stage::sequence({stage::rotateBy(2, 360), stage::call([this] { roundLight_->setRotation(0); })})));
}

void DailyRewardDialog::onRecieveButtonPressed() {
    // A game that ends halfway through must not have the chips without the time of the claim.
    const auto together = Preferences::getInstance()->writeTogether();
    // The sum is the one fixed on loading, from the streak before this claim.
    jw::set<MoneyData>(addMoney(jw::get<MoneyData>(HumanSeat), rewardAmount_), HumanSeat);
    // The largest streak stays, and pays as any from the ninth claim on.
    const int streak = jw::get<DailyStreakData>();
    jw::set<DailyStreakData>(streak < std::numeric_limits<int>::max() ? streak + 1 : streak);
    jw::set<DailyRewardTimeData>(stage::WallClock::now());
    hide();
}

} // namespace vesko
