#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ControllerManager.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/vesko/Events.hpp"

namespace engine::vesko {

using Lines = std::vector<std::string>;

inline core::EventDispatcher& dispatcher() {
    return *core::ControllerManager::getInstance()->getEventDispatcher();
}

/// Hears every event, and writes each as a line: its name, then its arguments, a hand in brackets.
class Transcript {
public:
    Transcript() {
        hear<NewGameListener>("new game");
        hear<NewRoundListener>("new round");
        hear<NextTurnListener>("next turn");
        hear<PlayListener>("play");
        hear<ThiepListener>("thiep");
        hear<TrungListener>("trung");
        hear<XoBaiListener>("xo");
        hear<CupListener>("cup");
        hear<PointsChangedListener>("points");
        hear<GameOverListener>("game over");
        hear<RefreshListener>("refresh");
        listeners_.addListener<FinishedListener>(
            [this](unsigned seat, PlayerRanking ranking, InstantWin kind, const CardCollection&) {
                static const Lines names{"none",        "win",          "lose",     "guc tung",
                                         "instant win", "instant loss", "den lang", "spared"};
                lines_.push_back(names.at(static_cast<std::size_t>(ranking)) + text(seat) +
                                 (kind == InstantWin::None ? "" : " kind" + text(static_cast<int>(kind))));
            });
    }

    /// Dispatches the queue, these events last, and returns the lines since the last call.
    Lines take(EventList events = {}) {
        dispatcher().pushEvents(std::move(events));
        dispatcher().dispatchEvents();
        return std::exchange(lines_, {});
    }

private:
    template <class Listener>
    void hear(const std::string& name) {
        listeners_.addListener<Listener>(
            [=, this](const auto&... args) { lines_.push_back((name + ... + text(args))); });
    }

    static std::string text(std::int64_t number) { return ' ' + std::to_string(number); }
    static std::string text(Card card) { return ' ' + getDescription(card); }
    static std::string text(CardCollection hand) { return " [" + getDescription(hand) + ']'; }
    static std::string text(const Hands& hands) { return text(hands[0]); }
    static std::string text(const State& state) { return text(state.getRound()) + text(state.getNextPlayerIndex()); }

    Lines lines_;
    core::StateListenerList listeners_;
};

/// The deal after every seat has made the first of its legal moves, so many times in all or until the end.
inline State playFirstMoves(const Hands& hands, unsigned moves = PlayerCount * HandSize) {
    State state{hands, 0};
    state.checkInstantWin(true, 0, nullptr);
    for (; moves > 0 && !state.isOver(); --moves) {
        state.applyAction(state.getActions().front());
    }
    return state;
}

inline std::string describe(const Action& action) {
    std::ostringstream stream;
    action.dump(stream);
    return stream.str();
}

} // namespace engine::vesko
