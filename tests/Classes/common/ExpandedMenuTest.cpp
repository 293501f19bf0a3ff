/*
 * Tests the drop-down menu: when it counts as open, how it closes, what its entries do and how it
 * deals with the advert banner. The menu sits on a screen widget that counts the taps reaching it,
 * which shows whether the shade held them back. Opening and closing take time, so the helpers
 * advance the clock before a test looks at the state. Fakes record links, sounds, events and the
 * banner.
 */
#include "Classes/common/ExpandedMenu.hpp"

#include "Classes/AppSettings.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr stage::Point Outside{20, 20};

struct ExpandedMenuTest : GameTest {
    ExpandedMenuTest() { buildScreen(); }

    /// A screen that counts the taps that reach it. Its origin is not the window's.
    void buildScreen() {
        // The screen is twice the window's size and doesn't share its origin, so the menu's corner
        // has to be converted with toNodeSpace. A menu that mixed up the two spaces would put its
        // shade in the wrong place.
        const stage::Size window = director().windowSize();
        screen = add(stage::Widget::create());
        screen->setContentSize(window * 2);
        screen->setTouchEnabled(true);
        screen->setClickListener([this](auto*) { ++reachedScreen; });

        menu = ExpandedMenu::createNode();
        menu->setPosition(screen->toNodeSpace({window.width - 22, window.height - 22}));
        screen->addChild(menu, 5);
    }

    ExpandedMenu* openMenu() {
        menu->showMenu();
        advance(0.1f);
        return menu;
    }

    void choose(std::string_view entry) {
        openMenu();
        click(entry);
        advance(0.1f);
    }

    bool isShaded() const { return find<stage::ColorLayer>(screen)->isVisible(); }
    // All three must hold: a menu still folding up is no longer shown, but it keeps its shade and
    // some height until the end.
    bool isClosed() const { return !menu->isShowed() && menu->scaleY() == 0 && !isShaded(); }

    stage::Widget* screen = nullptr;
    ExpandedMenu* menu = nullptr;
    int reachedScreen = 0;
};

TEST_F(ExpandedMenuTest, CountsAsShownOnlyWhileFullyOpen) {
    menu->showMenu();
    step();
    step();
    // Two frames in, the menu is still unfolding and must not count as shown.
    EXPECT_FALSE(menu->isShowed());
    advance(0.05f);
    EXPECT_TRUE(menu->isShowed() && isShaded());
    EXPECT_EQ(find<stage::ColorLayer>(screen)->worldBoundingBox(), (stage::Rect{{}, director().windowSize()}));

    menu->hideMenu();
    step();
    EXPECT_FALSE(menu->isShowed());
    EXPECT_TRUE(isShaded());

    // Reopened in the middle of closing, the menu has to drop the closing movement; otherwise that
    // would go on to fold it and hide the shade.
    openMenu();
    EXPECT_TRUE(menu->isShowed() && isShaded()) << "Opened again while it was closing";
    EXPECT_EQ(menu->scaleY(), 1);
}

TEST_F(ExpandedMenuTest, ATapOutsideClosesItAndGoesNoFurther) {
    FakeAds& ads = fakeAds();
    openMenu();
    tap(Outside);
    advance(0.1f);
    EXPECT_TRUE(isClosed());
    EXPECT_FALSE(ads.bannerShown);

    // Whether closing brings the banner back depends on this flag, so the same tap is tried
    // without and with it.
    menu->showBannerOnClose_ = true;
    openMenu();
    tap(Outside);
    advance(0.1f);
    EXPECT_TRUE(isClosed());
    EXPECT_TRUE(ads.bannerShown);
    EXPECT_EQ(reachedScreen, 0);

    tap(Outside);
    // With the menu closed the tap gets through and makes no sound; the two clicks below belong to
    // the two closings.
    EXPECT_EQ(reachedScreen, 1);
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound, ClickSound));
}

TEST_F(ExpandedMenuTest, TheSettingsOpenOnceAndKeepTheBannerAway) {
    FakeAds& ads = fakeAds();
    for (const bool showsBanner : {true, false}) {
        menu->showBannerOnClose_ = showsBanner;
        ads.bannerShown = true;
        openMenu();
        // The second tap must not open a second dialog, which would survive the single back key
        // below.
        clickTwiceInOneFrame(named("onButtonSettingsPressed"));
        advance(0.1f);
        EXPECT_NE(topDialog<SettingsDialog>(), nullptr);
        EXPECT_TRUE(isClosed());
        // The menu has closed, but the settings now cover the screen, so the banner waits for them
        // to close and then returns only if the flag allows it.
        EXPECT_FALSE(ads.bannerShown);

        back();
        EXPECT_EQ(dialogCount(), 0);
        EXPECT_EQ(ads.bannerShown, showsBanner);
    }
}

TEST_F(ExpandedMenuTest, ALinkEntryClosesItAndOpensItsPage) {
    // Distinct words instead of addresses show which entry opens which link, and that the social
    // app link is not used here.
    AppSettings::getInstance()->links = {"store", "developer", "social", "social app", "help"};
    for (const char* entry :
         {"onButtonMoreGamesPressed", "onButtonFacebookPressed", "onButtonRatingPressed", "onButtonHelpPressed"}) {
        choose(entry);
        EXPECT_TRUE(isClosed()) << entry;
    }
    EXPECT_THAT(links().links(), ElementsAre("developer", "social", "store", "help"));
}

TEST_F(ExpandedMenuTest, TheLeaderboardAndTheAchievementsLeaveItOpen) {
    choose("onButtonAchivementPressed");
    EXPECT_TRUE(menu->isShowed());
    // Read before the leaderboard is pressed, so this silence concerns the achievements alone. Of
    // the two entries only the leaderboard logs an event.
    EXPECT_THAT(sounds().effects(), IsEmpty());

    choose("onButtonLeaderboardPressed");
    EXPECT_TRUE(menu->isShowed());
    EXPECT_THAT(analytics().events, ElementsAre("Expand: Leaderboard button"));
}

TEST_F(ExpandedMenuTest, ComesBackOnTheStageClosedAndWithOneShade) {
    openMenu();
    // Nothing else is sure to own the screen between its removal and its return, so this reference
    // keeps it alive.
    const stage::Ref<stage::Node> held = screen;
    screen->removeFromParent();
    add(screen);
    advance(0.1f);
    EXPECT_TRUE(isClosed());
    // Entering the stage again must not add another shade to the one from before.
    EXPECT_EQ(findAll<stage::ColorLayer>(screen).size(), 1);
}

TEST_F(ExpandedMenuTest, Layout) {
    expectSoundLayouts("menu", [&] {
        // Builds a new screen and menu for each call, placed by the window size of that moment.
        buildScreen();
        return openMenu();
    });
}

} // namespace
} // namespace vesko
