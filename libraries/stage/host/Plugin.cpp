/*
 * Passes calls from the game to the host's plug-in, with the parameters packed into one Value, and
 * carries reports the other way to the listener. The mutex guards only the listener, since reports
 * may come from other threads than the one that sets it.
 */
#include "libraries/stage/host/Plugin.hpp"

#include <utility>

#include <fmt/core.h>

namespace stage {
namespace {

Value packParameters(ValueVector parameters) {
    if (parameters.size() <= 1) {
        return parameters.empty() ? Value{} : std::move(parameters.front());
    }
    ValueMap numbered;
    for (Value& parameter : parameters) {
        // The size is read before the insertion, so the first key is Param1.
        numbered.emplace(fmt::format("Param{}", numbered.size() + 1), std::move(parameter));
    }
    return numbered;
}

} // namespace

// The members before host_ exist by now, so the factory may already report while it runs.
Plugin::Plugin(const HostPlugin::Factory& factory) : host_{factory(std::bind_front(&Plugin::report, this))} {}

Value Plugin::call(std::string_view method, ValueVector parameters) {
    return host_->call(method, packParameters(std::move(parameters)));
}

void Plugin::setResultListener(ResultListener listener) {
    const std::scoped_lock lock{mutex_};
    listener_ = std::move(listener);
}

void Plugin::report(int code, const std::string& message) {
    std::unique_lock lock{mutex_};
    // The copy is called without the lock, so a listener may itself call setResultListener without
    // a deadlock.
    const ResultListener listener = listener_;
    lock.unlock();
    if (listener) {
        listener(code, message);
    }
}

} // namespace stage
