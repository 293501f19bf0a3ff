#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace mcts::parallel {

/// Merges the answers of many trees by a vote among groups of answers that count as equal.
template <class Action>
class MajorSelection {
public:
    using Hash = std::function<std::size_t(const Action&)>;
    using Equal = std::function<bool(const Action&, const Action&)>;

    MajorSelection(Hash hash, Equal equal) : hash_{std::move(hash)}, equal_{std::move(equal)} {}

    /// The first answer of the largest group. Of groups of one size, the one that appears last wins. Throws
    /// `std::out_of_range` when there is no answer.
    const Action& choose(const std::vector<Action>& answers) const {
        const Action* chosen = &answers.at(0);
        std::ptrdiff_t mostVotes = 0;
        for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
            // Only a group's first answer still has all its votes ahead of it, so no later one can reach its count.
            const auto votes = std::count_if(answer, answers.end(), [&](const Action& other) {
                return hash_(other) == hash_(*answer) && equal_(other, *answer);
            });
            if (votes >= mostVotes) {
                chosen = &*answer;
                mostVotes = votes;
            }
        }
        return *chosen;
    }

private:
    Hash hash_;
    Equal equal_;
};

} // namespace mcts::parallel
