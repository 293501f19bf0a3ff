#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace jw {

using DataId = std::uint64_t;

namespace detail {
struct Participant;
}

/// Takes part in the data store for as long as it lives: it may keep values, answer reads, or only listen to writes.
/// Handlers are consulted in ascending priority. Main thread only.
///
/// Making, moving or destroying a handler from inside a callback is reported as misuse, but is safe: the running
/// broadcast goes on over the handlers that it began with, less the destroyed ones.
class DataHandler {
public:
    using SetCallback = std::function<void(DataId, const std::string& key, const std::string& value)>;
    /// Returns true when it has answered, which ends the read.
    using GetCallback = std::function<bool(DataId, const std::string& key, std::string& value)>;
    using RemoveCallback = std::function<void(DataId, const std::string& key)>;

    /// The priority of listeners: they hear a write after it has been kept.
    static constexpr int LowestPriority = std::numeric_limits<int>::max();

    explicit DataHandler(int priority);
    ~DataHandler();
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;

    DataHandler& setPriority(int priority);
    DataHandler& setCallback(SetCallback callback);
    DataHandler& setCallback(GetCallback callback);
    DataHandler& setCallback(RemoveCallback callback);

private:
    std::shared_ptr<detail::Participant> participant_;
};

/// The data store at the level of texts. `jw::get` and `jw::set` are its typed face.
namespace detail {

void set0(DataId dataId, const std::string& key, const std::string& value);
/// True when a handler answered.
bool get0(DataId dataId, const std::string& key, std::string& value);
void remove0(DataId dataId, const std::string& key);

} // namespace detail

} // namespace jw
