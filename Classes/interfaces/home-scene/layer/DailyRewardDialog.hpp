#pragma once

#include <cstdint>

#include "Classes/common/ClosableDialog.hpp"

namespace stage {
class Sprite;
class Text;
} // namespace stage

namespace jw::detail {
class ButtonEx;
}

namespace vesko {

class MultilingualLabel;

/// Pays free chips once a day, and counts down to the next time. The reward grows with every claim, up to a ceiling; a
/// missed day does not set it back.
class DailyRewardDialog : public ClosableDialog {
public:
    /// From one claim to the next.
    static constexpr std::int64_t WaitSeconds = 24 * 60 * 60;

    /// Negative when the clock has been set back.
    static std::int64_t secondsSinceClaim();

    static DailyRewardDialog* openNode();
    static DailyRewardDialog* create() { return stage::make<DailyRewardDialog>(); }

    DailyRewardDialog() : ClosableDialog{{.screenName = "Daily reward dialog"}} {}

    /// Sets the light turning, and lets the reward be claimed.
    void runAnimation();
    /// Shows the time left and comes again in a second, until the reward is due.
    void updateCountDown();

    void onRecieveButtonPressed();

private:
    bool init() override { return initWithParams(); }
    bool initWithParams() { return ClosableDialog::init(); }
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onNodeLoaded() override;

    MultilingualLabel* txtDayReward_ = nullptr;
    /// The reward, or the countdown.
    stage::Text* txtMoneyReward_ = nullptr;
    stage::Widget* widgetMoney_ = nullptr;
    stage::Sprite* roundLight_ = nullptr;
    jw::detail::ButtonEx* btnReceive_ = nullptr;
    long rewardAmount_ = 0;
    /// Since the last claim. The clock is read once; from then on the countdown counts.
    std::int64_t elapsedSeconds_ = 0;
};

} // namespace vesko
