#pragma once

#include <string>
#include <vector>

#include "Classes/common/Language.hpp"
#include "desktop/Settings.hpp"
#include "libraries/jw-library/JWDialog.hpp"
#include "libraries/stage/host/Plugin.hpp"
#include "tests/Classes/support/FakeServices.hpp"
#include "tests/Classes/support/NodeSearch.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/WriteFaults.hpp"

namespace support {

/// The whole game after its real start-up, for a test or a benchmark: the shipped settings, the desktop's answers to
/// host and plug-in calls, and a data folder of its own. Sounds, links and analytics are recorded. One at a time.
class Game : public Harness {
public:
    enum class FirstScene {
        /// Only the table's cloth, on which nothing happens by itself: for opening one screen or dialog.
        Backdrop,
        /// As the player sees it.
        Launch,
    };

    explicit Game(WindowSize window = SmallWindow, FirstScene first = FirstScene::Backdrop);
    ~Game();

    /// Ends the game and starts it again. Only the data folder and the `settings` stay, so a static of the game
    /// that must not outlive a run is a `vesko::PerRun`.
    void restart(WindowSize window = SmallWindow, FirstScene first = FirstScene::Backdrop);

    /// Frames until no scene fades and no dialog is on its way in or out.
    void settle();

    /// Shows `dialog` on top, settles, and hands it back.
    template <class T>
    T* open(T* dialog) {
        dialog->show(jw::dialog::Dialog::TopLevel);
        settle();
        return dialog;
    }

    /// Null when none is open, or the top one is of another class.
    template <class T = jw::dialog::Dialog>
    static T* topDialog() {
        return dynamic_cast<T*>(find<jw::dialog::Dialog>());
    }
    static std::size_t dialogCount() { return findAll<jw::dialog::Dialog>().size(); }

    // Real input, after which the game settles.
    void click(const stage::Node* node);
    /// Clicks the node that `named` finds.
    void click(std::string_view name) { click(named(name)); }
    void clickInOneFrame(std::initializer_list<const stage::Node*> nodes);
    void clickTwiceInOneFrame(const stage::Node* node) { clickInOneFrame({node, node}); }
    void back();

    static void setLanguage(vesko::Language language);
    /// The dictionary's text in the current language.
    static std::string text(const std::string& key, const std::vector<std::string>& arguments = {});

    /// The player's chips.
    static long money();
    static void setMoney(long chips);

    /// Puts a fake in place of the first ad network, until the next start.
    static FakeAds& fakeAds();

    /// What the next start is given; at first the shipped ones.
    desktop::Settings& settings() { return settings_; }
    /// Takes the place of the desktop's ads plug-in from the next start on.
    void replaceAdsPlugin(stage::HostPlugin::Factory factory) { adsPlugin_ = std::move(factory); }
    WriteFaults& writes() { return writes_; }
    /// Since the last start.
    const AnalyticsRecorder& analytics() const { return *analytics_; }

protected:
    /// What the end of the program does.
    void quit();

private:
    void launch(FirstScene first);

    desktop::Settings settings_ = desktop::Settings::shipped();
    stage::HostPlugin::Factory adsPlugin_;
    WriteFaults writes_;
    const AnalyticsRecorder* analytics_ = nullptr;
};

} // namespace support
