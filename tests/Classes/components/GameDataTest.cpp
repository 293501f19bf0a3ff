/*
 * Writes saved games to text and reads them back, checking the exact form, the defaults for
 * missing parts and the refusal of malformed or impossible records. Positions come from played
 * deals, so acceptance is tried on states that play really reaches, and refusal on the same states
 * with one value changed. The parser has to accept the odd positions that the editor can create,
 * yet refuse those from which a deal could not go on.
 */
#include "Classes/components/GameData.hpp"

#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/Classes/support/SavedGames.hpp"
#include "tests/support/Deals.hpp"

namespace vesko {
namespace {

using engine::vesko::PlayerRanking;
using engine::vesko::State;
using nlohmann::json;
using support::playedDeal;
using support::recordOf;
using testing::ElementsAre;

using StateTraits = jw::DataTraits<State>;

/// The text of a sound game, but for its members other than "state".
std::string withMembers(const std::string& members) {
    // The state is a sound one, so a refusal can only be due to the members given. They are
    // inserted as they stand and must be valid JSON members for the text to parse.
    return R"({"state":)" + StateTraits::set(playedDeal(1).at(3)) + "," + members + "}";
}

std::vector<std::size_t> profileIndices(const GameData& record) {
    std::vector<std::size_t> indices;
    for (unsigned seat = 0; seat < 6; ++seat) {
        indices.push_back(record.getPlayerProfile(seat)->getIndex());
    }
    return indices;
}

TEST(GameDataTest, WritesItsFixedFormAndReadsItBack) {
    const State state = playedDeal(1).at(20);
    GameData record = recordOf(state);
    record.setPlayerProfile(0, PlayerProfile{PlayerProfile::Player4, ""});
    record.setTotalPoints({1, -2, 0, 0, 0, INT64_MIN});
    // Written from a copy, so copying has to carry the state, the profiles and the totals along.
    const std::string text = GameData{record}.toString();

    // Profiles are listed from seat 5 down to seat 0, and seat 0 has the changed profile 3. The
    // lowest 64-bit number must keep all its digits.
    EXPECT_EQ(text, R"({"profiles":[{"player_index":5,"profile_index":5},{"player_index":4,"profile_index":4},)"
                    R"({"player_index":3,"profile_index":3},{"player_index":2,"profile_index":2},)"
                    R"({"player_index":1,"profile_index":1},{"player_index":0,"profile_index":3}],"state":)" +
                        StateTraits::set(state) + R"(,"total_points":[1,-2,0,0,0,-9223372036854775808]})");

    GameData read;
    ASSERT_TRUE(read.parseZorlith(text));
    // An empty text is refused but leaves the record as it was, which the next line confirms.
    EXPECT_FALSE(read.parseZorlith(""));
    EXPECT_EQ(read.toString(), text);
    EXPECT_THROW(read.getPlayerProfile(6), std::out_of_range);
}

TEST(GameDataTest, FillsInMissingTotalsAndProfiles) {
    GameData record;
    ASSERT_TRUE(record.parseZorlith(withMembers(R"("total_points":[1,2,3,4,5,6,7],"profiles":[
        {"player_index":2,"profile_index":4},{"player_index":2,"profile_index":1}])")));
    // The seventh total is dropped.
    EXPECT_THAT(record.getTotalPoints(), ElementsAre(1, 2, 3, 4, 5, 6));
    // Seat 2 is listed twice and the later entry wins, giving 1 and not 4. Seats that are not
    // listed get the profile with their own number.
    EXPECT_THAT(profileIndices(record), ElementsAre(0, 1, 1, 3, 4, 5));

    ASSERT_TRUE(record.parseZorlith(withMembers(R"("total_points":[7.5])")));
    // The same record is read again, so nothing of the first text may remain: 7.5 is cut to 7, the
    // other totals are 0 and seat 2 has its default profile back.
    EXPECT_THAT(record.getTotalPoints(), ElementsAre(7, 0, 0, 0, 0, 0));
    EXPECT_THAT(profileIndices(record), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(GameDataTest, AMalformedTextLeavesNoState) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const auto withProfile = [](std::string seat, std::string profile) {
        return withMembers(R"("total_points":[],"profiles":[{"player_index":)" + seat + R"(,"profile_index":)" +
                           profile + "}]");
    };
    // Covers broken syntax, deep nesting in several places, missing or mistyped totals, and
    // numbers out of range. 9223372036854775808 is one more than a signed 64-bit integer holds,
    // and 4294967296 would turn into seat 0 if cut to 32 bits.
    const std::string texts[] = {
        "{",
        deep,
        R"({"total_points":[],"state":{"round":1}})",
        R"({"total_points":[],"state":{"round":)" + deep + "}}",
        withMembers(R"("profiles":[])"),
        withMembers(R"("total_points":["1"])"),
        withMembers(R"("total_points":[1e300])"),
        withMembers(R"("total_points":[9223372036854775808])"),
        withMembers(R"("total_points":[],"profiles":)" + deep),
        withProfile("0", "6"),
        withProfile("6", "0"),
        withProfile("-1", "0"),
        withProfile("4294967296", "0"),
    };
    for (const auto& text : texts) {
        // Starts with a state, so the null below shows that the failed reading removed it.
        GameData record = recordOf({});
        // The pointer difference is the index of the text in the array.
        EXPECT_FALSE(record.parseZorlith(text)) << "text " << &text - texts;
        EXPECT_EQ(record.getZorlithState(), nullptr) << "text " << &text - texts;
    }
}

TEST(GameDataTest, AcceptsEveryStateOfEveryKindOfDeal) {
    std::set<std::pair<PlayerRanking, unsigned>> endings;
    for (unsigned seed = 0; seed < 3000; ++seed) {
        // Rare endings take many deals to find, so of the usual ones only the first few are checked.
        const auto states = playedDeal(seed);
        // The first 20 deals are checked in full, and a later one only if it ends in a way not
        // seen before.
        bool novel = seed < 20;
        for (unsigned seat = 0; seat < 6; ++seat) {
            // The insertion reports whether the pair of ranking and round is new. Since |= does
            // not short-circuit, the endings of all six seats are recorded even after one was new.
            novel |= endings.emplace(states.back().getRanking(seat), states.back().getRound()).second;
        }
        for (std::size_t move = 0; novel && move < states.size(); ++move) {
            ASSERT_TRUE(GameData{}.parseZorlith(recordOf(states[move]).toString())) << seed << ", move " << move;
        }
    }
    using enum PlayerRanking;
    // Proves that the search met these rare endings, without which the loop would pass and show
    // little.
    EXPECT_THAT(endings, testing::IsSupersetOf({std::pair{InstantWinner, 1u}, {Win, 5u}, {DenLang, 5u}, {Win, 6u}}));
}

TEST(GameDataTest, AcceptsADealInWhichTheEditorGivesSeatsTheirOwnCardsBack) {
    unsigned bothWays = 0;
    for (unsigned seed = 0; seed < 60; ++seed) {
        std::mt19937 random{seed};
        for (State state = playedDeal(seed).front(); !state.isOver();) {
            const unsigned seat = state.getNextPlayerIndex();
            const auto moves = state.getActions();
            const auto move = moves.at(random() % moves.size());
            state.applyAction(move);
            // Trades the hand's lowest card for the one just put down, so the hand keeps its size
            // while that card is both on the table and in the hand. A finished seat or an empty
            // hand is left alone.
            if (auto& hand = state.getCollection(seat); !hand.empty() && !state.isFinished(seat) && random() % 2) {
                hand.remove(hand.lowest());
                hand.add(move.getCard());
            }
            ASSERT_TRUE(GameData{}.parseZorlith(recordOf(state).toString())) << seed << ", round " << state.getRound();
            const auto& player = state.getPlayerState(seat);
            // Counts the positions in which a seat has put the same card down both openly and
            // folded.
            bothWays += !(player.played_card_collection & player.thieped_card_collection).empty();
        }
    }
    // A card given back may be put down again the other way, which the record alone does not tell apart.
    EXPECT_GT(bothWays, 0u);
}

TEST(GameDataTest, AcceptsADealThatTheEditorEndsWithAnInstantWinInMidPlay) {
    State state{support::deals::instantWinFor(3), 0};
    // One card is played first, so the instant win is declared after the deal has begun.
    state.applyAction(state.getActions().front());
    state.checkInstantWin(false, 0, nullptr);
    ASSERT_TRUE(state.isOver());
    EXPECT_TRUE(GameData{}.parseZorlith(recordOf(state).toString()));
}

TEST(GameDataTest, RejectsADealThatCouldNotBePlayedToItsEnd) {
    const auto states = playedDeal(1);
    // Rewrites a single value of a sound record and tells whether it is still accepted. Values are
    // stored as strings, and at() throws on an unknown key, so a misspelt name cannot pass for a
    // refusal.
    const auto changed = [](const State& state, const std::string& key, std::uint64_t value) {
        json record = json::parse(recordOf(state).toString());
        record["state"].at(key) = std::to_string(value);
        return GameData{}.parseZorlith(record.dump());
    };
    // Takes the start, two points during play and the end, because a value may be wrong in one
    // phase and harmless in another.
    for (const State& state : {states.at(0), states.at(8), states.at(25), states.back()}) {
        const auto hand = state.getCollection(2);
        // Finds a card that nobody was dealt by taking the six first hands from the full deck,
        // which must leave at least one.
        const auto undealt = [&] {
            auto cards = engine::vesko::CardCollection::fullDeck();
            for (const auto& dealt : states[0].getHands()) {
                cards -= dealt;
            }
            return cards.lowest();
        }();
        // Some values are out of range, while others are plausible alone but contradict the rest.
        // In round 3 the third entry claims round 4, and in round 6 it claims round 1. The mask
        // with m & (m - 1) loses its lowest card and gains bit 60, so a hand that is not empty
        // keeps its count and the refusal cannot rest on the count.
        const std::pair<std::string, std::uint64_t> faults[] = {
            {"round", 0},
            {"round", 7},
            {"round", state.getRound() % 6 + 1},
            {"first_player_index", 6},
            {"last_player_index", 6},
            {"winning_round_player_index", 6},
            {"next_player_index", 6},
            {"next_player_index", (state.getNextPlayerIndex() + 1) % 6},
            {"last_card_win_round", 1ull << 52},
            {"player_2_ranking", 7},
            {"player_2_ranking", static_cast<int>(PlayerRanking::InstantLoser)},
            {"player_2_instant_win", 4},
            {"player_2_points", 3},
            {"player_2_collection", hand.getMask() | undealt.getMask()},
            {"player_2_collection", (hand.getMask() & (hand.getMask() - 1)) | 1ull << 60},
            {"player_2_collection", states[0].getCollection(3).getMask()},
            {"player_2_cupped_card_collection", undealt.getMask()},
            {"player_2_played_n_thieped_card_collection_size", 5},
            {"player_2_xo_card", 1ull << 52},
        };
        // The control: writing the true round back is accepted, so the refusals below are due to
        // the changed values and not to the rewriting.
        ASSERT_TRUE(changed(state, "round", state.getRound()));
        for (const auto& [key, value] : faults) {
            EXPECT_FALSE(changed(state, key, value)) << key << " = " << value << " in round " << state.getRound();
        }
    }

    // A round that is led face down has no winner to lead the next.
    State folded = states[0];
    // Folds the card of the first legal move instead of playing it.
    folded.applyAction(engine::vesko::Action::createThiepAction(folded.getActions()[0].getCard()));
    EXPECT_FALSE(GameData{}.parseZorlith(recordOf(folded).toString()));
}

TEST(GameDataTest, RefusesAtOnceARecordOfCardsBothPlayedAndFolded) {
    // Reading each such card both ways, move by move, once took minutes.
    for (const State& state : support::impossibleRecords()) {
        EXPECT_FALSE(GameData{}.parseZorlith(recordOf(state).toString()));
    }
    // A demanding but possible record must still pass, so the quick refusal may not be too broad.
    EXPECT_TRUE(GameData{}.parseZorlith(recordOf(support::threesOverTwos()).toString()));
}

TEST(GameDataTest, AStateHasATextFormOfItsOwn) {
    const State state = playedDeal(2).at(10);
    // States are compared through their saved form after one trip to text and back.
    EXPECT_EQ(StateTraits::get(StateTraits::set(state)).save(), state.save());
    for (const char* empty : {"{}", "null"}) {
        // An empty object and a null both throw, so a caller never gets a blank state from them.
        EXPECT_THAT([&] { StateTraits::get(empty); }, testing::ThrowsMessage<std::logic_error>("invalid_json"));
    }
}

} // namespace
} // namespace vesko
