#pragma once

#include "Classes/common/VideoOfferDialog.hpp"

namespace vesko {

/// The home screen's free chips: a watched video adds to the player's money.
class VideoDialog : public VideoOfferDialog {
public:
    static VideoDialog* openNode();
    static VideoDialog* create() { return stage::make<VideoDialog>(); }

    VideoDialog();
};

} // namespace vesko
