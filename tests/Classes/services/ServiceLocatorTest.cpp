/*
 * Checks what the service locator hands out for filled and empty slots, how it passes events to
 * several analytics backends, how the default configuration converts its values, and how the
 * platform agent talks to its host. The slots are static and outlive a test, so tests that depend
 * on empty ones clear them first.
 */
#include "Classes/services/ServiceLocator.hpp"

#include <gmock/gmock.h>

#include "Classes/services/ConfigInterface.hpp"
#include "Classes/services/PlatformAgent.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "tests/support/ScriptedPlugin.hpp"

namespace vesko {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

// Writes its events and its own deletion into a list owned by the test. It holds only a reference,
// so the list must outlive the backend, and the test therefore deregisters the backends before its
// list goes.
class NotingAnalytics : public NullAnalytics {
public:
    NotingAnalytics(std::string name, Notes& notes) : name_{std::move(name)}, notes_{notes} {}
    ~NotingAnalytics() override { notes_.push_back(name_ + " deleted"); }

    void trackEvent(Text category, Text action, Text label, float /*value*/) const override {
        notes_.push_back(name_ + ' ' + category + action + label);
    }

private:
    std::string name_;
    Notes& notes_;
};

TEST(ServiceLocator, OnlySomeEmptySlotsFillThemselves) {
    ServiceLocator::deregisterAds();
    ServiceLocator::deregisterAudio();
    EXPECT_FALSE(ServiceLocator::getAds()->hasRewardedVideo());
    // The object that getAds() returned above is a fallback and does not show up in either slot.
    EXPECT_THAT(ServiceLocator::getAllAds(), ElementsAre(nullptr, nullptr));
    EXPECT_EQ(ServiceLocator::getAudio(), nullptr);
    EXPECT_EQ(ServiceLocator::getMessage(), nullptr);

    ServiceLocator::registerAdsUnity(std::make_unique<NullAds>());
    EXPECT_THAT(ServiceLocator::getAllAds(), ElementsAre(nullptr, testing::NotNull()));
    ServiceLocator::deregisterAds();
    EXPECT_THAT(ServiceLocator::getAllAds(), ElementsAre(nullptr, nullptr));
}

TEST(ServiceLocator, AnalyticsBackendsAreCalledInOrderAndDeletedInReverse) {
    Notes notes;
    for (const char* name : {"first", "second"}) {
        ServiceLocator::registerAnalytics(std::make_unique<NotingAnalytics>(name, notes));
    }
    ServiceLocator::getAnalytics()->trackEvent("a", "b", "c", -1);
    ServiceLocator::deregisterAnalytics();
    // With no backend registered the call must still be possible, and it must add no note.
    ServiceLocator::getAnalytics()->trackEvent("x", "y", "z", -1);
    EXPECT_THAT(notes, ElementsAre("first abc", "second abc", "second deleted", "first deleted"));
}

TEST(ServiceLocator, TheDefaultConfigKeepsItsDefaultsAsTexts) {
    ConfigInterface& config = *ServiceLocator::getConfig();
    config.setDefaultBool("flag", true);
    // This number needs more than 32 bits, so a narrower conversion on the way would change it.
    config.setDefaultLong("count", -5'000'000'000);
    config.setDefaultDouble("share", 0.5);
    config.setDefaultString("mixed", " 12abc");
    EXPECT_TRUE(config.getBool("flag"));
    EXPECT_EQ(config.getLong("count"), -5'000'000'000);
    EXPECT_EQ(config.getString("share"), "0.500000");
    // Reading a whole number skips the leading blank and stops at the first letter, so " 12abc"
    // gives 12.
    EXPECT_EQ(config.getLong("mixed"), 12);

    // Only the exact spelling matters here: "TRUE" does not count as true, and as a number it is
    // an error rather than zero.
    config.setDefaultString("flag", "TRUE");
    EXPECT_FALSE(config.getBool("flag"));
    EXPECT_THROW(config.getDouble("flag"), std::invalid_argument);
    ServiceLocator::deregisterConfig();
    // Deregistering drops the defaults too. The next configuration starts empty, and a key it does
    // not know throws instead of giving false.
    EXPECT_THROW(ServiceLocator::getConfig()->getBool("flag"), std::out_of_range);
}

TEST(PlatformAgent, AsksTheHostAfreshAndLetsItFinishBeforeTheLoopEnds) {
    support::ScriptedPlugin host{stage::PlatformProtocol::PluginName};
    const PlatformAgent& agent = *PlatformAgent::getInstance();
    // Two different answers in a row would expose a version code kept from the first call.
    for (const char* code : {"7", "8"}) {
        host.answerWith("getVersionCode", code);
        EXPECT_EQ(agent.getVersionCode(), code);
    }
    host.takeCalls();

    stage::Director& director = stage::Director::instance();
    host.answerWith("isAppInstalled", true);
    // This runs inside exitApplication(), so it sees that the host is told to finish before the
    // director starts to end.
    host.answer("finishActivity", [&](const stage::Value&) {
        EXPECT_FALSE(director.isEnding());
        return stage::Value{};
    });
    EXPECT_TRUE(agent.isAppInstalled("a.b"));
    agent.openApplication("a.b");
    agent.exitApplication();
    EXPECT_THAT(host.takeCalls(),
                ElementsAre(R"(isAppInstalled("a.b"))", R"(openApplication("a.b"))", "finishActivity()"));
    EXPECT_TRUE(director.isEnding());
    director.shutDown();
}

} // namespace
} // namespace vesko
