/*
 * Registers a factory with the bridge under the given name. When the bridge runs it, the listener
 * for results is kept and an `Instance` is made, which hands its calls back to the owning
 * `ScriptedPlugin`; there each call is noted as text before its answer is looked up. Factory and
 * instances refer to this object by address, so it cannot be copied, and its destructor replaces
 * the factory with an empty one.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "libraries/stage/host/PluginBridge.hpp"

namespace support {

/// Offers the real plug-in bridge a plug-in that notes its calls and answers as the test says.
class ScriptedPlugin {
public:
    using Answer = std::function<stage::Value(const stage::Value& argument)>;

    explicit ScriptedPlugin(std::string_view name) : name_{name} {
        stage::PluginBridge::instance().define(name_, [this](stage::ResultListener report) {
            report_ = std::move(report);
            return std::make_unique<Instance>(*this);
        });
    }
    ScriptedPlugin(const ScriptedPlugin&) = delete;
    ScriptedPlugin& operator=(const ScriptedPlugin&) = delete;
    ~ScriptedPlugin() { stage::PluginBridge::instance().define(name_, {}); }

    void answer(const std::string& method, Answer answer) { answers_[method] = std::move(answer); }
    void answerWith(const std::string& method, const stage::Value& value) {
        answer(method, [value](const stage::Value&) { return value; });
    }

    /// The calls since the last time, such as `moveAd({Param1:"banner" Param2:0 Param3:50})`.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    bool isLoaded() const { return instances_ > 0; }

    /// Reports the codes from another thread, which has ended when this returns. The plug-in must be loaded.
    void report(const std::vector<int>& codes) const {
        // The destructor of `other` joins the thread at the end of this function, so the captured
        // `codes` stays valid throughout.
        const std::jthread other{[&] {
            for (const int code : codes) {
                report_(code, "message");
            }
        }};
    }

private:
    struct Instance : stage::HostPlugin {
        explicit Instance(ScriptedPlugin& owner) : script{owner} { ++script.instances_; }
        ~Instance() override { --script.instances_; }

        stage::Value call(std::string_view method, const stage::Value& argument) override {
            script.calls_.push_back(std::string{method} + '(' + describe(argument) + ')');
            const auto found = script.answers_.find(method);
            // A method that was given no answer returns a default `Value`.
            return found != script.answers_.end() ? found->second(argument) : stage::Value{};
        }

        ScriptedPlugin& script;
    };

    // Calls itself for the entries of a map, so nested maps get their own braces. Only strings are
    // quoted, which tells "0" from 0 in the noted call.
    static std::string describe(const stage::Value& value) {
        if (!value.as<stage::ValueMap>()) {
            return value.as<std::string>() ? '"' + value.toString() + '"' : value.toString();
        }
        std::string entries;
        for (const auto& [key, entry] : value.toMap()) {
            entries += (entries.empty() ? "" : " ") + key + ':' + describe(entry);
        }
        return '{' + entries + '}';
    }

    std::string name_;
    // `std::less<>` lets `find` take the `string_view` of a call without building a string.
    std::map<std::string, Answer, std::less<>> answers_;
    std::vector<std::string> calls_;
    stage::ResultListener report_;
    int instances_ = 0;
};

} // namespace support
