/*
 * Opens and shuts a menu by scaling its height between 0 and 1. `showed_` becomes true only when
 * the menu is fully open and false as soon as it starts to close, and the shade catches touches
 * for just that span. Entering the stage folds the menu, and so does choosing the settings or an
 * outside link.
 */
#include "Classes/common/ExpandedMenu.hpp"

#include "Classes/common/Banners.hpp"
#include "Classes/common/OutsideLink.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"
#include "Classes/services/Reports.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {
namespace {

constexpr float FoldSeconds = 0.05f;

} // namespace

ExpandedMenu* ExpandedMenu::createNode() {
    return SceneOpener{}.openNode<ExpandedMenu>("common/ExpandedMenu");
}

ExpandedMenu* ExpandedMenu::addUnder(stage::Node* button) {
    ExpandedMenu* menu = createNode();
    menu->setPosition(button->position());
    // One step below the button in z-order, so that the menu comes out from behind it. The button
    // must already have a parent.
    button->parent()->addChild(menu, button->zOrder() - 1);
    return menu;
}

bool ExpandedMenu::init() {
    if (!Widget::init()) {
        return false;
    }
    // The folding runs on a node of its own, so that it can be stopped without stopping the menu's
    // other actions.
    folder_ = Node::create();
    addProtectedChild(folder_);
    return true;
}

void ExpandedMenu::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("onButtonSettingsPressed", &ExpandedMenu::onButtonSettingsPressed)
        .bind("onButtonLeaderboardPressed", &ExpandedMenu::onButtonLeaderboardPressed)
        .bindSilent("onButtonAchivementPressed", &ExpandedMenu::onButtonAchivementPressed)
        .bind("onButtonMoreGamesPressed", &ExpandedMenu::onButtonMoreGamesPressed)
        .bind("onButtonFacebookPressed", &ExpandedMenu::onButtonFacebookPressed)
        .bind("onButtonRatingPressed", &ExpandedMenu::onButtonRatingPressed)
        .bind("onButtonHelpPressed", &ExpandedMenu::onButtonHelpPressed);
}

void ExpandedMenu::onEnter() {
    Widget::onEnter();
    shade_.attach();
    hideMenu();
}

void ExpandedMenu::onExit() {
    Widget::onExit();
    shade_.detach();
}

void ExpandedMenu::showMenu() {
    setVisible(true);
    shade_.setVisible(true);
    // The menu is made visible before it unfolds, or the movement would not be seen; it counts as
    // showed only afterwards.
    unfoldTo(1, [this] { setShowed(true); });
}

void ExpandedMenu::hideMenu() {
    // Cleared before the folding starts, so the shade stops catching touches at once, while the
    // menu stays visible until the end.
    setShowed(false);
    unfoldTo(0, [this] {
        setVisible(false);
        shade_.setVisible(false);
    });
}

void ExpandedMenu::setShowed(bool showed) {
    showed_ = showed;
    shade_.setCatchesTouches(showed);
}

void ExpandedMenu::unfoldTo(float height, std::function<void()> done) {
    // Stopping the earlier movement also drops its callback. Without this, a menu reopened while
    // it was closing would still be hidden by the old one.
    folder_->stopAllActions();
    // `folder_` runs the sequence, but `targeted` makes the scaling apply to the menu.
    folder_->runAction(
        stage::sequence({stage::targeted(this, stage::scaleTo(FoldSeconds, 1, height)), stage::call(std::move(done))}));
}

void ExpandedMenu::onButtonOutsidePressed() {
    playClick();
    // Counts the actions of both nodes, so a tap does nothing but click while the menu is folding
    // or a link is about to open.
    if (runningActionCount() + folder_->runningActionCount() > 0) {
        return;
    }
    if (showed_) {
        hideMenu();
    }
    if (showBannerOnClose_) {
        showFirstBanner();
    }
}

void ExpandedMenu::onButtonSettingsPressed() {
    // The callback holds a `Ref` because the dialog may outlast the menu's stay on the stage, and
    // the flag is read only once the dialog has hidden.
    SettingsDialog::openNode()
        ->addDialogDidShowCallback([](auto*) { hideAllBanners(); })
        ->addDialogDidHideCallback([menu = stage::Ref<ExpandedMenu>{this}](auto*) {
            if (menu->showBannerOnClose_) {
                showAllBanners();
            }
        })
        ->show(jw::dialog::Dialog::TopLevel);
    hideMenu();
}

void ExpandedMenu::onButtonLeaderboardPressed() {
    reportEvent("Expand", "Leaderboard button");
}

void ExpandedMenu::onButtonMoreGamesPressed() {
    leaveFor(outsideLinks().developerPage);
}

void ExpandedMenu::onButtonFacebookPressed() {
    leaveFor(outsideLinks().socialPage);
}

void ExpandedMenu::onButtonRatingPressed() {
    leaveFor(outsideLinks().storePage);
}

void ExpandedMenu::onButtonHelpPressed() {
    leaveFor(outsideLinks().help);
}

void ExpandedMenu::onButtonStatisticsPressed() {
    playClick();
    hideMenu();
}

void ExpandedMenu::leaveFor(const std::string& link) {
    // Runs on the menu and not on `folder_`, whose actions `hideMenu` stops in the next step;
    // there the link would be cancelled before it opened.
    runAction(openLinkSoon(link));
    hideMenu();
}

} // namespace vesko
