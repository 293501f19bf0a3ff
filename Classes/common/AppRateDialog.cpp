/*
 * Loads the dialog from its scene file and ties each of its three buttons to one answer, which
 * goes to `AppRateManager` before the dialog hides.
 */
#include "Classes/common/AppRateDialog.hpp"

#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/SceneOpener.hpp"

namespace vesko {

AppRateDialog* AppRateDialog::openNode() {
    return SceneOpener{}.openNode<AppRateDialog>("common/AppRateDialog");
}

void AppRateDialog::bindHandlers(HandlerBinder& handlers) {
    // The strings have to match the handler names that the scene file uses.
    handlers.bind("AppRateDialog::onRateButtonPressed", &AppRateDialog::onRateButtonPressed)
        .bind("AppRateDialog::onRemindButtonPressed", &AppRateDialog::onRemindButtonPressed)
        .bind("AppRateDialog::onDeclineButtonPressed", &AppRateDialog::onDeclineButtonPressed);
}

void AppRateDialog::answer(AppRate rate) {
    AppRateManager::getInstance()->setRate(rate);
    hide();
}

} // namespace vesko
