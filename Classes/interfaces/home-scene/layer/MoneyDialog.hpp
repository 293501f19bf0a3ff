#pragma once

#include "Classes/common/VideoOfferDialog.hpp"

namespace vesko {

/// Two ways back into play for a player who cannot cover the lowest stake: a few chips at once, or more for a watched
/// video. Either grant replaces what was left.
class MoneyDialog : public VideoOfferDialog {
public:
    static MoneyDialog* openNode();
    static MoneyDialog* create() { return stage::make<MoneyDialog>(); }

    MoneyDialog() : VideoOfferDialog{Payment::ReplacesBalance} {}

    /// Pays the free grant and makes way for the stake dialog.
    void onPlayButtonPressed();

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onNodeLoaded() override;

    static constexpr long FreeGrant = 2000;

    stage::Text* freeLabel_ = nullptr;
};

} // namespace vesko
