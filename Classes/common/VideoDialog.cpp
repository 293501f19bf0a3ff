/*
 * Opens the video offer from its scene file, set to add the payment to the balance.
 */
#include "Classes/common/VideoDialog.hpp"

#include "Classes/common/SceneOpener.hpp"

namespace vesko {

VideoDialog* VideoDialog::openNode() {
    return SceneOpener{}.openNode<VideoDialog>("common/VideoDialog");
}

VideoDialog::VideoDialog() : VideoOfferDialog{Payment::AddsToBalance} {
    autoScaleFactor = 0.7f;
}

} // namespace vesko
