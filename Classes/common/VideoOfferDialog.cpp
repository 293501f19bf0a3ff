/*
 * Offers chips for a video and pays them when it has been watched. A press starts the video and
 * puts up the waiting dialog; the completion hides both dialogs and pays. It runs through a static
 * method, so the payment does not depend on the dialog.
 */
#include "Classes/common/VideoOfferDialog.hpp"

#include <utility>

#include "Classes/Money.hpp"
#include "Classes/adapter/Cards.hpp"
#include "Classes/common/InfoDialog.hpp"
#include "Classes/common/RewardedVideo.hpp"
#include "Classes/components/DataIds.hpp"
#include "libraries/jw-library/JWToString.hpp"
#include "libraries/stage/widgets/Text.hpp"

namespace vesko {

std::string VideoOfferDialog::offerText(long chips) {
    return jw::toString("+", chips, " chip");
}

bool VideoOfferDialog::init() {
    waitingDialog_ = WaitingDialog::create();
    return waitingDialog_ && ClosableDialog::init();
}

void VideoOfferDialog::bindMembers(MemberBinder& members) {
    members.bind("rewardLabel", rewardLabel_);
}

void VideoOfferDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("onWatchAdsButtonPressed", &VideoOfferDialog::onWatchAdsButtonPressed);
}

void VideoOfferDialog::onNodeLoaded() {
    rewardLabel_->setString(offerText(Reward));
}

void VideoOfferDialog::onExit() {
    ClosableDialog::onExit();
    waitingDialog_ = nullptr;
}

void VideoOfferDialog::onWatchAdsButtonPressed() {
    // The payment kind is copied, because the dialog that holds it may be gone when the video
    // ends.
    const auto onFinished = [self = stage::WeakRef{this}, payment = payment_](bool watched) {
        const auto dialog = self.lock();
        // A dialog that is alive but off the stage counts as gone: its `onExit` has already
        // dropped the waiting dialog.
        onRewardedVideoFinished(dialog && dialog->isRunning() ? dialog.get() : nullptr, payment, watched);
    };
    // A video that ends within the call gives false, so no waiting dialog goes up after the
    // completion has run.
    if (showRewardedVideo(onFinished)) {
        waitingDialog_->show(TopLevel);
        waiting_ = true;
    }
}

void VideoOfferDialog::onRewardedVideoFinished(VideoOfferDialog* dialog, Payment payment, bool watched) {
    if (dialog) {
        if (std::exchange(dialog->waiting_, false)) {
            dialog->waitingDialog_->hide();
        }
        dialog->hide();
    }
    if (watched) {
        // With 500 chips, `kept` is 500 when the payment adds and 0 when it replaces, which drops
        // the old balance.
        const long kept = payment == Payment::AddsToBalance ? jw::get<MoneyData>(HumanSeat) : 0;
        jw::set<MoneyData>(addMoney(kept, Reward), HumanSeat);
        InfoDialog::showNotice("received_money_with_amount", {std::to_string(Reward)},
                               dialog ? dialog->getDialogLevel() : TopLevel);
    }
}

} // namespace vesko
