#pragma once

#include <string>

#include "Classes/common/ClosableDialog.hpp"
#include "Classes/common/WaitingDialog.hpp"

namespace stage {
class Text;
}

namespace vesko {

/// A dialog that gives chips for a watched video. Its scene file has a text "rewardLabel" and a button with the
/// selector "onWatchAdsButtonPressed"; a subclass that overrides one of the three scene-file hooks calls this one's
/// too.
class VideoOfferDialog : public ClosableDialog {
public:
    static constexpr long Reward = 20000;

    /// Runs the video behind a waiting dialog. Afterwards this dialog closes; if the video was watched, the player is
    /// paid and a notice takes its place.
    void onWatchAdsButtonPressed();

    void onExit() override;

protected:
    enum class Payment { AddsToBalance, ReplacesBalance };

    explicit VideoOfferDialog(Payment payment) : ClosableDialog{{.screenName = "Money dialog"}}, payment_{payment} {}

    /// "+2000 chip", in either language.
    static std::string offerText(long chips);

    bool init() override;
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onNodeLoaded() override;

private:
    /// `dialog` is null when it has left the stage meanwhile.
    static void onRewardedVideoFinished(VideoOfferDialog* dialog, Payment payment, bool watched);

    Payment payment_;
    stage::Text* rewardLabel_ = nullptr;
    stage::Ref<WaitingDialog> waitingDialog_;
    /// Whether the waiting dialog is up, or on its way, for the running video. A video that ends at once ends before
    /// it is shown, and hiding it then would leave a request that holds it for as long as the scene lasts.
    bool waiting_ = false;
};

} // namespace vesko
