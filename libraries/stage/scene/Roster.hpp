#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace stage {

/// An ordered list of owning pointers that may be changed from within a pass over it, and from the destructor of one
/// of its own entries. A removed entry leaves a gap, which the next pass closes; nothing else moves.
template <class Pointer>
class Roster {
public:
    void add(Pointer entry) { entries_.push_back(std::move(entry)); }

    template <class Predicate>
    void removeIf(Predicate matches) {
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (entries_[i] && matches(*entries_[i])) {
                const Pointer last = std::exchange(entries_[i], nullptr);
            }
        }
    }

    /// Hands over the entries that were there when the pass began and still are, keeping each alive for its call.
    /// An entry for which `step` returns false is removed. Passes do not nest.
    template <class Step>
    void pass(Step step) {
        std::erase_if(entries_, [](const Pointer& entry) { return !entry; });
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (const Pointer entry = entries_[i]; entry && !step(*entry)) {
                entries_[i] = nullptr;
            }
        }
    }

    /// For a look that adds and removes nothing.
    template <class Look>
    void forEach(Look look) const {
        for (const Pointer& entry : entries_) {
            if (entry) {
                look(*entry);
            }
        }
    }

    template <class Predicate>
    auto* find(Predicate matches) const {
        const auto found =
            std::ranges::find_if(entries_, [&](const Pointer& entry) { return entry && matches(*entry); });
        return found == entries_.end() ? nullptr : found->get();
    }

private:
    std::vector<Pointer> entries_;
};

} // namespace stage
