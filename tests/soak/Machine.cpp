#include "tests/soak/Machine.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Classes/components/DataIds.hpp"
#include "engine/core/ControllerManager.hpp"
#include "engine/vesko/Events.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/stage/base/Census.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "libraries/stage/base/Random.hpp"
#include "libraries/stage/host/Application.hpp"
#include "tests/Classes/support/SavedGames.hpp"
#include "tests/Classes/support/TableFaults.hpp"
#include "tests/soak/Journal.hpp"

namespace soak {
namespace {

using desktop::AdPlaceholders;
using namespace engine::vesko;

/// From 3:2 to 20:9.
constexpr std::array<support::WindowSize, 3> Windows{{{270, 180}, {320, 180}, {400, 180}}};
constexpr std::array Placeholders{std::pair{AdPlaceholders::None, "no ads"},
                                  std::pair{AdPlaceholders::Rewarded, "videos"},
                                  std::pair{AdPlaceholders::All, "all ads"}, std::pair{AdPlaceholders::All, "all ads"}};
constexpr std::array RankingNames{"none", "won", "lost", "out", "won at once", "lost at once", "paid for all"};
constexpr float Hour = 3600;

void require(bool sound, const std::string& fault) {
    if (!sound) {
        throw std::runtime_error{fault};
    }
}

/// Made ahead of the game, whose first start would else note the real time.
support::WindowSize firstWindow(double wallClock) {
    stage::WallClock::fix(static_cast<std::int64_t>(wallClock));
    return Windows.front();
}

} // namespace

Machine::Machine(Dice& dice) : dice_{dice}, game_{firstWindow(wallClock_)} {
    stage::randomEngine().seed(dice_());
    script_.chooseMove = [this](const State& state) { return dice_.oneOf(state.getActions()); };
    listeners_.addListener<GameOverListener>([this] { onDealPaid(); });
    game_.replaceAdsPlugin([this](stage::ResultListener report) {
        auto ads = std::make_unique<UnreliableAds>(dice_, game_.settings().adPlaceholders, std::move(report));
        ads_ = ads.get();
        return ads;
    });
    restart();
}

void Machine::restart() {
    const auto [placeholders, name] = dice_.oneOf(Placeholders);
    note("start", name);
    input_.clear();
    sinceLastFrame_ = 0;
    wallClock_ += dice_.between(-2, 30) * Hour;
    stage::WallClock::fix(static_cast<std::int64_t>(wallClock_));
    game_.settings().adPlaceholders = placeholders;
    game_.restart(dice_.oneOf(Windows), support::Game::FirstScene::Launch);

    // The leak check at the end is blind to what a static still holds.
    const std::size_t nodes = stage::Census::nodes;
    require(nodes == nodesAtStart_.value_or(nodes), "Nodes have outlived the last run");
    nodesAtStart_ = nodes;
}

float Machine::nextFrameSeconds() {
    // The main loop counts a quarter of a second for any longer stall.
    const std::array lengths{0.0005f, 1.0f / 60, dice_.between(0, 0.1f), dice_.between(0.1f, 0.25f), 0.25f};
    return dice_.oneOf(lengths);
}

void Machine::wait(float seconds) {
    stage::Director& director = support::Game::director();
    const double end = uptime_ + seconds;
    do {
        const float frame = nextFrameSeconds();
        passTime(frame);
        sinceLastFrame_ += frame;
        if (!input_.empty() || sinceLastFrame_ >= director.idleTime()) {
            refillDeals();
            director.step(std::exchange(sinceLastFrame_, 0), std::exchange(input_, {}));
        }
        if (director.isEnding()) {
            restart();
        }
    } while (uptime_ < end);
    game_.sounds().takeEffects();
}

void Machine::stayInBackground(float seconds) {
    stage::Application::current()->didEnterBackground();
    passTime(seconds);
    stage::Application::current()->willEnterForeground();
}

void Machine::passTime(float seconds) {
    uptime_ += seconds;
    wallClock_ += seconds;
    stage::WallClock::fix(static_cast<std::int64_t>(wallClock_));
    ads_->advance(seconds);
}

void Machine::refillDeals() {
    // One frame may deal twice: at the table that leaves, and at the one that comes.
    while (script_.deals.size() < 2) {
        // A fair deck seldom gives an ending that comes early.
        const std::size_t mostStates = dice_.chance(0.7) ? 100 : dice_.chance(0.5) ? 25 : 1;
        std::vector<State> course;
        do {
            course = support::playedDeal(dice_());
        } while (course.size() > mostStates);
        script_.deals.push_back(course.front().getHands());
    }
}

void Machine::onDealPaid() {
    const State& state = *VeskoController::current().getCurrentState();
    note("deal", RankingNames.at(static_cast<std::size_t>(state.getRanking(0))));
    // Not thrown, as the game is in the middle of an event.
    if (!paidDeals_.insert(state.save()).second) {
        stage::logError("A deal was paid twice");
    }
}

void Machine::onLogLine(stage::LogLevel level, std::string_view line) {
    if (level >= stage::LogLevel::Error) {
        hasLoggedAProblem_ = true;
        note("problem", line);
    }
}

void Machine::inspect() {
    require(!hasLoggedAProblem_, "The log has an error or assertion line");
    require(support::Game::money() >= 0, "The player has fewer chips than none");
    // A quick player can move while a turn event still holds the queue up.
    if (!engine::core::ControllerManager::getInstance()->getEventDispatcher()->getNextEvent()) {
        for (const std::string& fault : support::tableFaults()) {
            throw std::runtime_error{fault};
        }
    }
}

} // namespace soak
