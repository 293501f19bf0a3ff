/*
 * Offers a free grant beside the video offer that the base class handles. The grant's label and
 * its payment use the same constant, so the two cannot differ.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"

#include "Classes/adapter/Cards.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "libraries/stage/widgets/Text.hpp"

namespace vesko {

MoneyDialog* MoneyDialog::openNode() {
    return SceneOpener{}.openNode<MoneyDialog>("common/MoneyDialog");
}

void MoneyDialog::bindMembers(MemberBinder& members) {
    VideoOfferDialog::bindMembers(members);
    members.bind("freeLabel", freeLabel_);
}

void MoneyDialog::bindHandlers(HandlerBinder& handlers) {
    VideoOfferDialog::bindHandlers(handlers);
    handlers.bind("MoneyDialog::onPlayButtonPressed", &MoneyDialog::onPlayButtonPressed);
}

void MoneyDialog::onNodeLoaded() {
    VideoOfferDialog::onNodeLoaded();
    freeLabel_->setString(offerText(FreeGrant));
}

// The grant overwrites the balance: 300 chips become 2000, not 2300. It is stored before the stake
// dialog opens, so that dialog can already read the new amount. The new dialog takes over this
// one's level.
void MoneyDialog::onPlayButtonPressed() {
    hide();
    jw::set<MoneyData>(FreeGrant, HumanSeat);
    BettingDialog::openNode(false)->show(getDialogLevel());
}

} // namespace vesko
