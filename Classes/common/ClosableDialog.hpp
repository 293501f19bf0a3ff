#pragma once

#include "Classes/common/DialogBase.hpp"
#include "libraries/jw-library/JWBackButtonListener.hpp"

namespace vesko {

/// A dialog that the back key closes, and so does any button with `block="onBackButtonPressed"`.
class ClosableDialog : public DialogBase, public jw::BackButtonListener<ClosableDialog> {
public:
    /// Plays the click and hides the dialog.
    void onBackButtonPressed() override;

    stage::MenuHandler resolveMenuSelector(stage::Object* target, std::string_view name) override;

protected:
    explicit ClosableDialog(DialogTraits traits = {});
};

} // namespace vesko
