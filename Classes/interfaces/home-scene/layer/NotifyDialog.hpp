#pragma once

#include <string>

#include "Classes/common/DialogBase.hpp"

namespace stage {
class Label;
}

namespace vesko {

class MultilingualLabel;

/// Announces a new version, or passes on the server's message. The back key does not close it.
class NotifyDialog : public DialogBase {
public:
    static NotifyDialog* openNode();
    static NotifyDialog* create() { return stage::make<NotifyDialog>(); }

    NotifyDialog() : DialogBase{{.screenName = "Notify dialog"}} {}

    /// What the Try button opens.
    void setUrl(std::string url) { url_ = std::move(url); }
    /// Whether either answer ends the game, as it does unless this says otherwise.
    void setMustUpdate(bool mustUpdate) { mustUpdate_ = mustUpdate; }
    /// Shows `message` as it stands, in place of the text about a new version.
    void setDescrition(const std::string& message);

    void onTryButtonPressed();
    void onNoButtonPressed();

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onClickedOutside() override;
    void leave();

    std::string url_;
    bool mustUpdate_ = true;

    stage::Node* backgroundSprite_ = nullptr;
    stage::Label* descriptionLabel_ = nullptr;
    MultilingualLabel* descriptionLabelMulti_ = nullptr;
};

} // namespace vesko
