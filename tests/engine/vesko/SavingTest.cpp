/*
 * Checks the text form of a game in progress: what a state saves, what loading makes of odd
 * values, and which maps it turns down. The tests play a fixed deal with first legal moves, save
 * it to a map, change one or two entries and load the result. Bad records are caught in two
 * stages: load refuses some outright, while others load and only isConsistent rejects them.
 */
#include <gmock/gmock.h>

#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using Entry = SaveMap::value_type;

// 2 to the power 63, a mask with only bit 63 set, which lies beyond the deck's bits 0 to 51.
const std::string NoCard = "9223372036854775808";

/// In round 2, with one seat still to move.
SaveMap savedWith(const Entry& change) {
    SaveMap map = playFirstMoves(support::deals::humanWins(), 11).save();
    // Assignment also adds a key that is missing, so a misspelt field name leaves the game
    // unchanged and raises no error.
    map[change.first] = change.second;
    return map;
}

TEST(Saving, KeepsTheFormOfSavedGames) {
    EXPECT_EQ(State{}.save().size(), 66u);
    // Before the first move no seat has played or won, so both indices hold -1 as an unsigned
    // 32-bit number, 4294967295.
    EXPECT_THAT(playFirstMoves(support::deals::humanWins(), 0).save(),
                testing::IsSupersetOf<Entry>({{"last_player_index", "4294967295"},
                                              {"winning_round_player_index", "4294967295"},
                                              {"last_card_win_round", NoCard}}));

    const SaveMap finished = playFirstMoves(support::deals::humanPaysForAll()).save();
    const auto mask = [](const char* text) { return std::to_string(support::cards(text).getMask()); };
    // The 24 entries more than in an empty state are the cards put down in the four opening
    // rounds, one entry each for six seats.
    EXPECT_EQ(finished.size(), 90u);
    EXPECT_THAT(finished, testing::IsSupersetOf<Entry>({
                              {"first_player_index", "2"},
                              {"next_player_index", "1"},
                              {"round", "5"},
                              {"player_0_ranking", "6"},
                              {"player_0_instant_win", "0"},
                              {"player_0_points", "-10"},
                              {"player_2_collection", mask("A♦ A♥")},
                              {"player_5_played_n_thieped_card_collection_size", "4"},
                              {"player_5_played_n_thieped_card_collection_0", "2"},
                              {"player_0_played_card_collection", mask("7♣")},
                              {"player_0_cupped_card_collection", mask("7♣")},
                              {"player_2_thieped_card_collection", "0"},
                              {"player_3_trung_card", NoCard},
                              {"player_3_xo_card", NoCard},
                          }));
}

TEST(Saving, EveryKeyIsNeeded) {
    // The extra key shows that load skips names it does not know, so erasing it is the one removal
    // that still loads.
    const SaveMap whole = savedWith({"unknown", "ignored"});
    for (const auto& [key, value] : whole) {
        SaveMap map = whole;
        map.erase(key);
        EXPECT_EQ(State{}.load(map), key == "unknown") << key;
    }
}

TEST(Saving, ReadsAsMuchOfANumberAsThereIs) {
    // Leading digits count and text without them reads as 0. A card is the lowest bit of its mask:
    // 12 is 4 + 8, so 4 is saved again.
    const std::pair<Entry, std::string> cases[] = {
        {{"round", "  3rd"}, "3"},
        {{"round", "many"}, "0"},
        {{"player_1_points", ""}, "0"},
        {{"last_card_win_round", "12"}, "4"},
        {{"last_card_win_round", "0"}, NoCard},
    };
    for (const auto& [entry, savedAgain] : cases) {
        State state;
        ASSERT_TRUE(state.load(savedWith(entry))) << entry.second;
        EXPECT_EQ(state.save().at(entry.first), savedAgain);
    }
}

TEST(Saving, RefusesWhatWouldReachOutsideTheTableOrTheDeck) {
    const std::string bit52 = std::to_string(std::uint64_t{1} << 52);
    const Entry cases[] = {
        {"first_player_index", "-1"},   {"next_player_index", "6"},
        {"last_player_index", "6"},     {"winning_round_player_index", "6"},
        {"last_card_win_round", bit52}, {"player_2_collection", bit52},
        {"player_2_xo_card", bit52},    {"player_2_played_n_thieped_card_collection_0", bit52},
    };
    for (const Entry& entry : cases) {
        EXPECT_FALSE(State{}.load(savedWith(entry))) << entry.first;
    }

    SaveMap fiveCards = playFirstMoves(support::deals::humanWins()).save();
    fiveCards["player_0_played_n_thieped_card_collection_size"] = "5";
    // The fifth card gets its own entry, so that the refusal comes from the count and not from a
    // missing key.
    fiveCards["player_0_played_n_thieped_card_collection_4"] = "1";
    EXPECT_FALSE(State{}.load(fiveCards));
}

TEST(Saving, AGameThatCouldNotBePlayedOutIsInconsistent) {
    // Seat 3 has put down at least one card by now, so neither a one-card hand nor an empty pile
    // fits; seat 2's hand would put the same cards in two hands.
    const Entry cases[] = {
        {"round", "0"},
        {"round", "3"},
        {"next_player_index", "2"},
        {"winning_round_player_index", "-1"},
        {"last_player_index", "-1"},
        {"player_3_ranking", "2"},
        {"player_3_collection", "1"},
        {"player_3_collection", savedWith({}).at("player_2_collection")},
        {"player_3_cupped_card_collection", "7"},
        {"player_3_played_n_thieped_card_collection_size", "0"},
    };
    for (const Entry& entry : cases) {
        State state;
        ASSERT_TRUE(state.load(savedWith(entry)));
        EXPECT_FALSE(state.isConsistent()) << entry.first << ' ' << entry.second;
    }
}

} // namespace
} // namespace engine::vesko
