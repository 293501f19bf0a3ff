/*
 * Passes reads, writes and removals of text values to registered handlers in ascending priority;
 * no values are kept here. Each `DataHandler` owns a shared `Participant` with its callbacks and
 * enters it in the one `Registry` for its lifetime. Writes and removals go to every registered
 * participant that has the matching callback, while a read stops at the first that answers. A
 * dispatch walks a copy of the list, so callbacks may start further dispatches.
 */
#include "libraries/jw-library/JWDataHandler.hpp"

#include <algorithm>
#include <vector>

#include "libraries/jw-library/JWScopeGuard.hpp"
#include "libraries/stage/base/Log.hpp"

namespace jw {

/// What a broadcast sees of a handler. It is shared, so a callback may destroy the handler that it belongs to.
struct detail::Participant {
    int priority = 0;
    // Cleared on removal, so a dispatch already under way skips a participant that is still in its
    // snapshot.
    bool registered = false;
    DataHandler::SetCallback onSet;
    DataHandler::GetCallback onGet;
    DataHandler::RemoveCallback onRemove;
};

namespace {

using detail::Participant;

class Registry {
public:
    /// Never destroyed: a handler inside a static object may unregister at any point of the exit.
    static Registry& instance() {
        static auto* registry = new Registry;
        return *registry;
    }

    void insertHandler(const std::shared_ptr<Participant>& participant) {
        stage::check(dispatchDepth_ == 0);
        // Keeps the list sorted, with equal priorities in order of insertion: a new 5 joining 1,
        // 5, 9 goes between 5 and 9.
        const auto place = std::ranges::upper_bound(participants_, participant->priority, {}, &Participant::priority);
        participants_.insert(place, participant);
        participant->registered = true;
    }

    void eraseHandler(const std::shared_ptr<Participant>& participant) {
        stage::check(dispatchDepth_ == 0);
        std::erase(participants_, participant);
        participant->registered = false;
    }

    /// Visits the participants in order until `visit` returns true, and tells whether it did.
    template <class Visit>
    bool dispatch(Visit visit) {
        // A counter rather than a flag, because a callback may read or write in turn. The guard
        // lowers it even when a callback throws.
        ++dispatchDepth_;
        const ScopeGuard ending{[this] { --dispatchDepth_; }};
        // The copy holds shared pointers, so a participant and its running callback outlive the
        // handler's destruction. Handlers added meanwhile are not visited.
        const auto snapshot = participants_;
        return std::ranges::any_of(snapshot, [&](const auto& each) { return each->registered && visit(*each); });
    }

    template <class Callback, class... Args>
    void broadcast(Callback Participant::*callback, const Args&... args) {
        dispatch([&](const Participant& participant) {
            if (participant.*callback) {
                (participant.*callback)(args...);
            }
            return false;
        });
    }

private:
    std::vector<std::shared_ptr<Participant>> participants_;
    int dispatchDepth_ = 0;
};

} // namespace

DataHandler::DataHandler(int priority) : participant_(std::make_shared<Participant>()) {
    participant_->priority = priority;
    Registry::instance().insertHandler(participant_);
}

DataHandler::~DataHandler() {
    Registry::instance().eraseHandler(participant_);
}

DataHandler& DataHandler::setPriority(int priority) {
    // The priority may change only while the participant is out of the sorted list. Coming back,
    // it goes behind others of equal priority, even if the number is unchanged.
    Registry::instance().eraseHandler(participant_);
    participant_->priority = priority;
    Registry::instance().insertHandler(participant_);
    return *this;
}

DataHandler& DataHandler::setCallback(SetCallback callback) {
    participant_->onSet = std::move(callback);
    return *this;
}

DataHandler& DataHandler::setCallback(GetCallback callback) {
    participant_->onGet = std::move(callback);
    return *this;
}

DataHandler& DataHandler::setCallback(RemoveCallback callback) {
    participant_->onRemove = std::move(callback);
    return *this;
}

void detail::set0(DataId dataId, const std::string& key, const std::string& value) {
    Registry::instance().broadcast(&Participant::onSet, dataId, key, value);
}

// When no handler answers, `value` keeps what the caller or a declining handler left in it.
bool detail::get0(DataId dataId, const std::string& key, std::string& value) {
    return Registry::instance().dispatch(
        [&](const Participant& participant) { return participant.onGet && participant.onGet(dataId, key, value); });
}

void detail::remove0(DataId dataId, const std::string& key) {
    Registry::instance().broadcast(&Participant::onRemove, dataId, key);
}

} // namespace jw
