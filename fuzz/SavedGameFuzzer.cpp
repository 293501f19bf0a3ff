// A saved game that is accepted can be played to its end, and is written back as a text that is accepted again.

#include <nlohmann/json.hpp>

#include "engine/vesko/Replay.hpp"
#include "fuzz/Fuzzer.hpp"
#include "tests/Classes/support/SavedGames.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t capacity);

namespace {

using namespace engine::vesko;

void playToTheEnd(State state, std::size_t seed) {
    std::minstd_rand random(seed);
    for (unsigned moves = 0; !state.isOver(); ++moves) {
        const auto legal = state.getActions();
        fuzz::require(!legal.empty() && moves < PlayerCount * HandSize && state.isConsistent());
        EventList events;
        events.push_back(state.nextTurnEvent());
        state.applyAction(legal[random() % legal.size()], events);
    }
    fuzz::require(isReachable(state));

    std::int64_t sum = 0;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        sum += state.getPoints(seat);
    }
    fuzz::require(sum == 0);
}

/// A game in progress with up to two of its fields changed, to a plausible number or to the value of another.
std::string nearlySoundGame(unsigned seed) {
    std::minstd_rand random{seed};
    const auto states = support::playedDeal(seed);
    auto record = nlohmann::json::parse(support::recordOf(states[random() % states.size()]).toString());
    auto& fields = record["state"];
    const auto anyField = [&]() -> auto& {
        return *std::next(fields.begin(), random() % fields.size());
    };

    for (auto changes = random() % 3; changes > 0; --changes) {
        auto& field = anyField();
        const std::uint64_t card = 1ull << random() % 64;
        switch (random() % 4) {
        case 0: field = std::to_string(random() % 8); break;
        case 1: field = std::to_string(card); break;
        case 2: field = std::to_string(std::stoull(field.get<std::string>()) ^ card); break;
        default: std::swap(field, anyField());
        }
    }
    return record.dump();
}

} // namespace

void fuzz::run(const std::string& input) {
    vesko::GameData game;
    if (!game.parseZorlith(input)) {
        return;
    }
    vesko::GameData again;
    require(again.parseZorlith(game.toString()) && again.toString() == game.toString());
    playToTheEnd(*game.getZorlithState(), std::hash<std::string>{}(input));
}

/// Changing bytes at random seldom leaves a deal that gets far, so every other input is made from a real one.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    if (seed % 2 == 0) {
        return LLVMFuzzerMutate(bytes, size, capacity);
    }
    return nearlySoundGame(seed / 2).copy(reinterpret_cast<char*>(bytes), capacity);
}
