/*
 * Drives the table through its visible buttons and cards alone. `playUntil` alternates between
 * waiting for something to answer and answering it, and `watchUntil` does all the waiting, frame
 * by frame. Each of those frames is also compared with the rules, until a first set of faults is
 * found and kept.
 */
#include "tests/Classes/support/TestPlayer.hpp"

#include <algorithm>
#include <chrono>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "tests/Classes/support/TableFaults.hpp"

namespace support {
namespace {

/// The visible button that has one of the names, or null.
stage::Button* visibleButton(std::initializer_list<std::string_view> names) {
    for (stage::Button* button : findAll<stage::Button>()) {
        if (button->isVisibleInTree() && std::ranges::count(names, button->name()) > 0) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

TestPlayer::~TestPlayer() {
    // Gives back the wall clock that `goOn` may have fixed, so that later tests do not inherit it.
    stage::WallClock::fix({});
}

bool TestPlayer::isAskedToMove() {
    return visibleButton({"btnDanh", "btnTrung"});
}

bool TestPlayer::isAskedToGoOn() {
    return visibleButton({"continueButton", "gameOverButton"});
}

stage::Node* TestPlayer::chooseMove() {
    const auto select = [this](const vesko::CardSprite* card) {
        if (!card->isSelected()) {
            game_.tap(card);
        }
    };
    const auto hand = find<vesko::UserPlayer>()->getCardSpriteCollection()->getCardSprites();
    if (stage::Button* beat = visibleButton({"btnDanh", "btnCup"})) {
        for (const vesko::CardSprite* card : hand) {
            select(card);
            // The button itself tells whether the selected card will do, so no rules are repeated
            // here. If no card enables it, the first card is given up below.
            if (beat->isEnabled()) {
                return beat;
            }
        }
    }
    select(hand.at(0));
    return visibleButton({"btnThiep", "btnTrung"});
}

void TestPlayer::makeMove() {
    if (const stage::Node* button = chooseMove()) {
        game_.tap(button);
    }
}

bool TestPlayer::watchUntil(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    // Measured on the steady clock, which neither the frame length nor the fixed wall clock
    // affects. Each call gets a new minute, so a whole deal may take longer.
    const auto deadline = Clock::now() + std::chrono::minutes{1};
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        game_.step(frameSeconds_);
        if (faults_.empty()) {
            faults_ = tableFaults();
        }
    }
    return true;
}

bool TestPlayer::playUntil(const std::function<bool()>& done) {
    while (watchUntil([&] { return done() || Game::topDialog() || isAskedToMove(); })) {
        if (done()) {
            return true;
        }
        if (Game::topDialog()) {
            game_.settle();
            game_.back();
        } else {
            makeMove();
            // Waits for the buttons to go, or the same turn could be answered twice.
            if (!watchUntil([&] { return done() || !isAskedToMove(); })) {
                break;
            }
        }
    }
    return false;
}

void TestPlayer::goOn() {
    stage::WallClock::fix(stage::WallClock::now() + 2);
    game_.tap(named("continueButton"));
}

} // namespace support
