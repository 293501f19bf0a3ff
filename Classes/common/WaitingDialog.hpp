#pragma once

#include "Classes/common/DialogBase.hpp"

namespace vesko {

/// A spinner over the whole screen. The player cannot close it: whoever shows it hides it.
class WaitingDialog : public DialogBase {
public:
    static WaitingDialog* create() { return stage::make<WaitingDialog>(); }

private:
    bool init() override;
};

} // namespace vesko
