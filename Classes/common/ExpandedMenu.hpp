#pragma once

#include <string>

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Listener.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// The drop-down menu of the home screen and the table. Put it at its button's position, one z-order below the button;
/// it hangs down and to the left from there. While it is open it shades whatever lies below it, and a tap there or the
/// back key closes it.
class ExpandedMenu : public stage::Widget, public SceneBinding {
public:
    static ExpandedMenu* createNode();
    static ExpandedMenu* create() { return stage::make<ExpandedMenu>(); }

    void showMenu();
    void hideMenu();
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
    /// A sibling, since it must not fold with the menu.
    stage::Ref<stage::Node> shade_;
    /// Runs the folding. As a protected child it goes on under a dialog, which would freeze the menu half open.
    stage::Node* folder_ = nullptr;
    stage::TouchListener* outsideListener_ = nullptr;
};

} // namespace vesko
