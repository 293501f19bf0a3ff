#pragma once

#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace support {

/// For what starts on the home screen.
class HomeTest : public GameTest {
protected:
    /// Opens it, with whatever dialogs greet the player.
    vesko::HomeScene* visitHome() {
        vesko::HomeScene::openScene();
        settle();
        return find<vesko::HomeScene>();
    }

    /// Opens it and closes those dialogs.
    vesko::HomeScene* goHome() {
        vesko::HomeScene* home = visitHome();
        closeDialogs();
        sounds().takeEffects();
        return home;
    }

    void closeDialogs() {
        while (jw::dialog::Dialog* dialog = topDialog()) {
            dialog->hide();
            settle();
        }
    }
};

} // namespace support
