#pragma once

#include "Classes/common/ClosableDialog.hpp"

namespace vesko {

/// Asks before the game is left. The home screen opens it on the back key.
class ExitDialog : public ClosableDialog {
public:
    static ExitDialog* openNode();
    static ExitDialog* create() { return stage::make<ExitDialog>(); }

    ExitDialog() : ClosableDialog{{.screenName = "Exit dialog"}} {}

    void onYesButtonPressed();
    void onNoButtonPressed() { hide(); }

    /// Brings the space for an ad within the sizes that an ad can have.
    void calculateAdsSpace();
    /// Resizes the space for an ad, and the dialog around it.
    void resizeAdsSpace(stage::Size size);
    /// It never gets too narrow for its buttons.
    void resize(stage::Size size);

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    stage::Node* backgroundSprite_ = nullptr;
    stage::Node* adsSpace_ = nullptr;
    stage::Node* reservedForAds_ = nullptr;
};

} // namespace vesko
