/*
 * Registers MoreGamesNode with the opener before reading, so that the dialog's scene can contain
 * one.
 */
#include "Classes/common/MoreGamesDialog.hpp"

#include "Classes/common/MoreGamesNode.hpp"
#include "Classes/common/SceneOpener.hpp"

namespace vesko {

MoreGamesDialog* MoreGamesDialog::openNode() {
    return SceneOpener{}.with<MoreGamesNode>("MoreGamesNode").openNode<MoreGamesDialog>("common/MoreGamesDialog");
}

} // namespace vesko
