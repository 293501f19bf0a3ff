/*
 * Adds only its opening and a scale factor to the closable dialog; the node inside handles the
 * downloads.
 */
#pragma once

#include "Classes/common/ClosableDialog.hpp"

namespace vesko {

/// Shows a `MoreGamesNode`.
class MoreGamesDialog : public ClosableDialog {
public:
    static MoreGamesDialog* openNode();
    static MoreGamesDialog* create() { return stage::make<MoreGamesDialog>(); }
    MoreGamesDialog() { autoScaleFactor = 0.8f; }
};

} // namespace vesko
