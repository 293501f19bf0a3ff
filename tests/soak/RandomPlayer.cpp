/*
 * Plays the game with random input, in rounds of one wild spell and one finished deal, until
 * enough inputs are made. For each input it takes a fresh Sight of the screen, picks a tap, drag
 * or key with the dice, and queues the events on the machine, which makes the frames and is then
 * inspected for faults. A Sight holds plain pointers to nodes and sending an event may make a
 * frame, so the gesture methods take what they need from it before they send.
 */
#include "tests/soak/RandomPlayer.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "libraries/stage/widgets/Widget.hpp"
#include "tests/soak/Journal.hpp"

namespace soak {
namespace {

using stage::Point;
using stage::TouchInput;
using enum stage::TouchPhase;

/// A deal takes half a minute, and an ad may be 20 seconds late.
constexpr double SecondsUntilStuck = 300;

stage::Rect window() {
    // Read afresh each time, as a restart may change the shape of the window.
    return {{}, stage::Director::instance().windowSize()};
}

std::string describe(Point point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

} // namespace

void RandomPlayer::play(long inputs) {
    while (inputs_ < inputs) {
        playWildly();
        finishADeal();
    }
    // The last restart makes the machine compare its node count with that of the first run, and
    // the inspection catches errors logged on the way.
    machine_.restart();
    machine_.inspect();
}

// Both draws hold for the whole spell of 0 to 599 inputs. At a wildness of 0.3, about seven turns
// in ten try to bring the game on; at 0.9, one in ten does.
void RandomPlayer::playWildly() {
    const double wildness = dice_.oneOf(std::array{0.3, 0.6, 0.9});
    const float longestPause = dice_.oneOf(std::array{0.05f, 0.2f, 0.6f});
    for (const long end = inputs_ + static_cast<long>(dice_.below(600)); inputs_ < end;) {
        const Sight sight;
        if (dice_.chance(wildness)) {
            makeAnyInput(sight);
        } else if (!makeSensibleInput(sight)) {
            machine_.wait(0.5f);
        }
        // Without a pause, the next input may fall into the same frame.
        if (dice_.chance(0.8)) {
            machine_.wait(dice_.between(0, longestPause));
        }
        machine_.inspect();
    }
}

void RandomPlayer::finishADeal() {
    // In game time, so a slow computer cannot trip it.
    const double deadline = machine_.uptime() + SecondsUntilStuck;
    for (const std::size_t paid = machine_.dealsPaid(); machine_.dealsPaid() == paid;) {
        machine_.wait(0.5f);
        machine_.inspect();
        const Sight sight;
        if (machine_.uptime() > deadline) {
            throw std::runtime_error{"The game is stuck at " + sight.screenName()};
        }
        // The result can be ignored, as the loop waits before each look anyway.
        makeSensibleInput(sight);
    }
}

// The limits add up: a roll of 60 is past 58 but under 73, so double taps get 15 in 100. A restart
// is left with one in a thousand.
void RandomPlayer::makeAnyInput(const Sight& sight) {
    const Point point = anyPoint(sight);
    const float roll = dice_.between(0, 100);
    if (roll < 58) {
        tap(sight, point);
    } else if (roll < 73) {
        tap(sight, point, 2);
    } else if (roll < 86) {
        drag(sight, point, dice_.chance(0.3) ? point : anyPoint(sight));
    } else if (roll < 88) {
        holdAndPressBack(sight, point);
    } else if (roll < 95) {
        pressBack(sight, dice_.chance(0.8) ? 1 : 2);
    } else if (roll < 99.9f) {
        count(sight, "background and foreground");
        machine_.stayInBackground(dice_.between(0, 30));
    } else {
        restart(sight);
    }
}

bool RandomPlayer::makeSensibleInput(const Sight& sight) {
    if (sight.showsDialog("WaitingDialog")) {
        // It stays until the video has answered, which the desktop's own videos always do.
        if (machine_.hasLostAnAd()) {
            restart(sight);
        }
        return machine_.hasLostAnAd();
    }
    // Under an ad there is no target, so control falls through to the back key.
    if (const stage::Node* target = UnreliableAds::closeButton() ? nullptr : sensibleTarget(sight)) {
        tap(sight, target->worldBoundingBox().center());
        return true;
    }
    if (sight.isCovered()) {
        pressBack(sight);
    }
    return sight.isCovered();
}

const stage::Node* RandomPlayer::sensibleTarget(const Sight& sight) {
    // At the table, the stake dialog's button would end the deal in place of bringing it on.
    if (sight.screenName() == "GameScene/BettingDialog") {
        return nullptr;
    }
    if (const stage::Node* resume = support::showing("info_dialog_continue"); resume && !resume->isPaused()) {
        return resume;
    }
    bool asksForCard = false;
    // The first enabled button wins, so the order of the names is their priority. A disabled one
    // is taken as a sign that cards must be chosen first.
    for (const char* name : {"buttonPlayCasino", "playButton", "onPlayButtonPressed", "continueButton",
                             "gameOverButton", "btnDanh", "btnCup", "btnThiep", "btnTrung"}) {
        if (const auto* button = dynamic_cast<const stage::Widget*>(sight.button(name))) {
            if (button->isEnabled()) {
                return button;
            }
            asksForCard = true;
        }
    }
    // A random card each time, so repeated calls try different picks. An empty hand must be ruled
    // out, as `below(0)` would wrap round to a huge range.
    const auto hand = sight.hand();
    return asksForCard && !hand.empty() ? dice_.oneOf(hand) : nullptr;
}

void RandomPlayer::tap(const Sight& sight, Point point, int times) {
    count(sight, times == 1 ? "tap" : "double tap", describe(point));
    for (int done = 0; done < times; ++done) {
        send(TouchInput{Began, point});
        send(TouchInput{Ended, point});
    }
}

void RandomPlayer::drag(const Sight& sight, Point from, Point to) {
    count(sight, "drag", describe(from) + " to " + describe(to));
    send(TouchInput{Began, from});
    // Braces make the two draws run from left to right. As plain function arguments their order
    // would be up to the compiler, and a seed might not repeat its run.
    send(TouchInput{Moved, from + Point{dice_.between(-300, 300), dice_.between(-200, 200)}});
    send(TouchInput{Moved, to});
    send(TouchInput{dice_.chance(0.9) ? Ended : Cancelled, to});
}

// The finger stays down while the back key works, so the screen may change beneath it before the
// touch ends at the same point.
void RandomPlayer::holdAndPressBack(const Sight& sight, Point point) {
    count(sight, "back key during a touch", describe(point));
    send(TouchInput{Began, point});
    sendBackKey();
    if (dice_.chance(0.5)) {
        machine_.wait(dice_.between(0, 2));
    }
    send(TouchInput{Ended, point});
}

void RandomPlayer::pressBack(const Sight& sight, int times) {
    count(sight, times == 1 ? "back key" : "back key twice");
    for (int done = 0; done < times; ++done) {
        sendBackKey();
    }
}

void RandomPlayer::restart(const Sight& sight) {
    count(sight, "restart");
    machine_.restart();
    // The launch screen takes no input, and would use up many.
    machine_.wait(dice_.between(1.5f, 3));
}

Point RandomPlayer::anyPoint(const Sight& sight) {
    auto targets = sight.targets();
    // An even chance for every button would too often end in a restart, which is slow, and too seldom in a video.
    if (sight.showsDialog("ExitDialog") && dice_.chance(0.9)) {
        std::erase(targets, sight.button("onYesButtonPressed"));
    }
    // Two more entries give a button that is already a target three chances to another's one:
    // among ten targets, 3 in 12 in place of 1 in 10.
    for (const char* name : {"freeChipButton", "onWatchAdsButtonPressed", "onLuckyStarButtonPressed", "leftButton"}) {
        if (const stage::Node* button = sight.button(name)) {
            targets.insert(targets.end(), 2, button);
        }
    }
    const Point point =
        pointIn(targets.empty() || dice_.chance(0.2) ? window() : dice_.oneOf(targets)->worldBoundingBox());
    // A target may lie partly outside the window, where no touch could land.
    return window().contains(point) ? point : pointIn(window());
}

Point RandomPlayer::pointIn(stage::Rect area) {
    return area.origin + area.size.at({dice_.between(0, 1), dice_.between(0, 1)});
}

/// One half of all events share their frame with the next.
void RandomPlayer::send(stage::InputEvent event) {
    machine_.send(std::move(event));
    if (dice_.chance(0.5)) {
        machine_.wait();
    }
}

void RandomPlayer::sendBackKey() {
    send(stage::KeyInput{stage::Key::Back, true});
    send(stage::KeyInput{stage::Key::Back, false});
}

// Called before the events are sent, so the journal already names the input if the game crashes on
// it. A double tap or a drag counts as one.
void RandomPlayer::count(const Sight& sight, std::string_view input, std::string_view details) {
    ++inputs_;
    note("input", input, fmt::format("{}\t{} at {:.2f} s", sight.screenName(), details, machine_.uptime()));
}

} // namespace soak
