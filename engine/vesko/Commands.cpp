#include "engine/vesko/Commands.hpp"

#include <memory>
#include <stdexcept>

#include "engine/vesko/Events.hpp"

namespace engine::vesko {

const State& requireState(const State* state) {
    if (!state) {
        throw std::logic_error{"no deal has begun"};
    }
    return *state;
}

namespace command {

namespace {

State deal(const StateBuilder& builder, bool firstMatch, EventList& events) {
    State state = builder.build();
    events.push_back(state.newGameEvent());
    state.checkInstantWin(firstMatch, state.getNextPlayerIndex(), &events);
    return state;
}

} // namespace

State NewGame::process(const State*, EventList& events) const {
    return deal(builder_, true, events);
}

State ContinueGame::process(const State*, EventList& events) const {
    // The game counter stays 0: every deal after the first has a beginner's odds of a favoured hand.
    StateBuilder builder;
    builder.setLastState(finished_);
    return deal(builder, false, events);
}

State LoadGame::process(const State*, EventList& events) const {
    events.push_back(std::make_unique<RefreshEvent>(state_));
    return state_;
}

State Move::process(const State* current, EventList& events) const {
    State state = requireState(current);
    state.applyAction(action_, events);
    return state;
}

State AssignCollection::process(const State* current, EventList& events) const {
    State state = requireState(current);
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        if (hands_[seat]) {
            state.setCollection(seat, *hands_[seat]);
        }
    }
    // A deal that is over has been paid for, and must not end a second time.
    if (!state.isOver()) {
        state.checkInstantWin(firstMatch_, firstPlayerIndex_, &events);
    }
    return state;
}

} // namespace command

} // namespace engine::vesko
