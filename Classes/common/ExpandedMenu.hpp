#pragma once

#include <string>

#include "Classes/common/SceneBinding.hpp"
#include "Classes/common/Shade.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// The drop-down menu of the home screen and the table. It hangs down and to the left from its position. While it is
/// open it shades whatever lies below it, and a tap there closes it.
class ExpandedMenu : public stage::Widget, public SceneBinding {
public:
    static ExpandedMenu* createNode();
    /// Makes a menu that drops from `button`. The menu and its shade take the two z-orders below the button's.
    static ExpandedMenu* addUnder(stage::Node* button);
    static ExpandedMenu* create() { return stage::make<ExpandedMenu>(); }

    void showMenu();
    void hideMenu();
    void toggleMenu() { showed_ ? hideMenu() : showMenu(); }
    /// True from the end of the opening to the start of the closing.
    bool isShowed() const { return showed_; }

    void onButtonSettingsPressed();
    void onButtonLeaderboardPressed();
    void onButtonAchivementPressed() {}
    void onButtonMoreGamesPressed();
    void onButtonFacebookPressed();
    void onButtonRatingPressed();
    void onButtonHelpPressed();
    void onButtonStatisticsPressed();
    void onButtonOutsidePressed();

    /// The menu always enters closed.
    void onEnter() override;
    void onExit() override;

    /// For a screen that shows a banner: has it shown again after the menu, or the settings that the menu opened.
    bool showBannerOnClose_ = false;

private:
    bool init() override;
    void bindHandlers(HandlerBinder& handlers) override;

    void setShowed(bool showed);
    /// Scales the menu to `height`, in place of an opening or a closing that is under way.
    void unfoldTo(float height, std::function<void()> done);
    void leaveFor(const std::string& link);

    bool showed_ = false;
    PanelShade shade_{this, [this] { onButtonOutsidePressed(); }};
    /// Runs the folding. As a protected child it goes on under a dialog, which would freeze the menu half open.
    stage::Node* folder_ = nullptr;
};

} // namespace vesko
