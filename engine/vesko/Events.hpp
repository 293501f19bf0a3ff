#pragma once

#include <cstdint>

#include "engine/core/StateEvent.hpp"
#include "engine/vesko/State.hpp"

// What the rules tell the table. Each listener's comment names its handler's arguments.
namespace engine::vesko {

/// A deal begins: the seat that leads, the hands.
using NewGameListener = core::StateListener<0, unsigned, const Hands&>;
/// A round begins, and its next seat is to lead.
using NewRoundListener = core::StateListener<1, const State&>;
/// A seat is to follow: the round, the seat, its hand, the card to beat.
using NextTurnListener = core::StateListener<2, unsigned, unsigned, const CardCollection&, const Card&>;
/// A card was played face up: the seat, the card, the hand after it, whether it led.
using PlayListener = core::StateListener<3, unsigned, const Card&, const CardCollection&, bool>;
/// A card was folded: the seat, the card, the hand after it.
using ThiepListener = core::StateListener<4, unsigned, const Card&, const CardCollection&>;
/// A card of round 5: the seat, the card, the hand after it, whether it wins the round so far.
using TrungListener = core::StateListener<5, unsigned, const Card&, const CardCollection&, bool>;
/// A card of round 6: the seat, the card.
using XoBaiListener = core::StateListener<6, unsigned, const Card&>;
/// A card was beaten: the round, the beaten seat, the beaten card, the seat that moved.
using CupListener = core::StateListener<7, unsigned, unsigned, const Card&, unsigned>;
/// A seat has finished: the seat, how, the instant win that ended the deal if one did, its hand.
using FinishedListener = core::StateListener<8, unsigned, PlayerRanking, InstantWin, const CardCollection&>;
/// What was handed to `State::notifyPointsChangedEvent`, and the state. The rules themselves never send it.
using PointsChangedListener = core::StateListener<9, unsigned, std::int64_t, std::int64_t, const State&>;
/// The deal is over. No turn event follows.
using GameOverListener = core::StateListener<10>;
/// The whole state was replaced: draw everything again from it.
using RefreshListener = core::StateListener<11, const State&>;

using NewGameEvent = core::StateEvent<NewGameListener>;
using NewRoundEvent = core::StateEvent<NewRoundListener>;
using NextTurnEvent = core::StateEvent<NextTurnListener>;
using PlayEvent = core::StateEvent<PlayListener>;
using ThiepEvent = core::StateEvent<ThiepListener>;
using TrungEvent = core::StateEvent<TrungListener>;
using XoBaiEvent = core::StateEvent<XoBaiListener>;
using CupEvent = core::StateEvent<CupListener>;
using FinishedEvent = core::StateEvent<FinishedListener>;
using PointsChangedEvent = core::StateEvent<PointsChangedListener>;
using GameOverEvent = core::StateEvent<GameOverListener>;
using RefreshEvent = core::StateEvent<RefreshListener>;

} // namespace engine::vesko
