#pragma once

#include "Classes/common/ClosableDialog.hpp"
#include "Classes/components/DataIds.hpp"

namespace vesko {

/// Asks the player to rate the game. Closed without an answer, it stores nothing and comes back at the next chance.
class AppRateDialog : public ClosableDialog {
public:
    static AppRateDialog* openNode();
    static AppRateDialog* create() { return stage::make<AppRateDialog>(); }

    AppRateDialog() : ClosableDialog{{.screenName = "App rate dialog"}} {}

    void onRateButtonPressed() { answer(AppRate::Rated); }
    void onRemindButtonPressed() { answer(AppRate::RemindLater); }
    void onDeclineButtonPressed() { answer(AppRate::Declined); }

private:
    void bindHandlers(HandlerBinder& handlers) override;
    void answer(AppRate rate);
};

} // namespace vesko
