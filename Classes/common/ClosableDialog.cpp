/*
 * Registers for the back key on construction, and resolves the one handler name that closes the
 * dialog; other names go on to `DialogBase`.
 */
#include "Classes/common/ClosableDialog.hpp"

namespace vesko {

ClosableDialog::ClosableDialog(DialogTraits traits) : DialogBase{traits} {
    registerListener(this);
}

void ClosableDialog::onBackButtonPressed() {
    playClick();
    hide();
}

stage::MenuHandler ClosableDialog::resolveMenuSelector(stage::Object* target, std::string_view name) {
    if (isSelf(target) && name == "onBackButtonPressed") {
        // Bound silently, as the handler plays the click itself.
        return HandlerBinder{target, name}.bindSilent(name, &ClosableDialog::onBackButtonPressed).handler();
    }
    return DialogBase::resolveMenuSelector(target, name);
}

} // namespace vesko
