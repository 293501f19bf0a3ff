#pragma once

#include <array>

#include "Classes/common/ClosableDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/Button.hpp"

namespace vesko {

class MultilingualButton;

/// The one place where the player changes the settings. Each press is stored at once, and whatever shows a setting
/// follows the store; so there is nothing to confirm, and the dialog keeps no value of its own.
class SettingsDialog : public ClosableDialog {
public:
    static SettingsDialog* openNode();
    static SettingsDialog* create() { return stage::make<SettingsDialog>(); }
    SettingsDialog();

    void onEnter() override;
    void onNodeLoaded() override;

private:
    bool init() override;
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void initSwitchers();

    void onChangeAvatarButtonPressed(std::size_t index);
    void onChangeBackgroundButtonPressed(std::size_t index);
    void onChangeCardBackStyleButtonPressed();
    void onChangeCardFrontStyleButtonPressed();
    void onShowRemainingCardsButtonPressed();
    void onToggleLanguageButtonPressed();
    void onChangeDifficultyButtonPressed();
    static void soundSwitchValueChanged(bool on);
    static void musicSwitchValueChanged(bool on);

    // Each shows what is stored.
    void updateChangeAvatarButton();
    void updateChangeBackgroundButton();
    void updateChangeCardBackStyleButton();
    void updateChangeCardFrontStyleButton();
    void updateShowRemainingCardsButton();
    void updateToggleLanguageButton();
    void updateChangeDifficultyButton();

    std::array<stage::Button*, PlayerProfile::Count> changeAvatarButtons_{};
    std::array<stage::Button*, BackgroundCount> changeBackgroundButtons_{};
    stage::Button* changeCardBackStyleButton_ = nullptr;
    stage::Button* changeCardFrontStyleButton_ = nullptr;
    stage::Button* toggleLanguageButton_ = nullptr;
    MultilingualButton* showRemainingCardsButton_ = nullptr;
    MultilingualButton* changeDifficultyButton_ = nullptr;
    stage::Node* soundNode_ = nullptr;
    stage::Node* musicNode_ = nullptr;
    stage::Label* textVersion_ = nullptr;
    // Held, since they move from button to button.
    stage::Ref<stage::Sprite> currentAvatarIndicator_;
    stage::Ref<stage::Sprite> currentBackgroundIndicator_;
    // A scene file may name these; the dialog does nothing with them.
    stage::Button* toggleSoundButton_ = nullptr;
    stage::Button* toggleMusicButton_ = nullptr;
    stage::Node* nodeDifficulty_ = nullptr;
};

} // namespace vesko
