#pragma once

#include <string>

#include "Classes/common/ClosableDialog.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {

/// Advertises one game: a picture, and a button that opens its link.
class PromoteDialog : public ClosableDialog {
public:
    static PromoteDialog* openNode(std::string link, stage::SpriteFrame* picture);
    static PromoteDialog* create() { return stage::make<PromoteDialog>(); }
    PromoteDialog() { autoScaleFactor = 0.8f; }

    PromoteDialog* setLink(std::string link);
    /// The picture is stretched over its place, which is twice as wide as high.
    PromoteDialog* setSprite(stage::SpriteFrame* picture);

    void onDownloadButtonPressed();

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    std::string link_;
    stage::Sprite* promoteImage_ = nullptr;
};

} // namespace vesko
