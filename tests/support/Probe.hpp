#pragma once

#include <string>
#include <utility>
#include <vector>

#include "libraries/stage/scene/Scene.hpp"

namespace support {

/// What happened, in order.
class Diary {
public:
    void write(std::string entry) { entries_.push_back(std::move(entry)); }
    /// A callback that writes `entry`, whatever its arguments.
    auto writer(std::string entry) {
        return [this, entry](auto&&...) { write(entry); };
    }
    /// The entries since the last call.
    std::vector<std::string> take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

/// A node, or a scene, that writes its life into a diary.
class Probe : public stage::Scene {
public:
    Probe(Diary& diary, std::string_view name) : diary_{diary} { setName(name); }

    /// Runs at the end of `onEnter`.
    std::function<void()> entered;

    void onEnter() override {
        note("enters");
        Scene::onEnter();
        if (entered) {
            entered();
        }
    }
    void onEnterTransitionFinished() override {
        note("is shown");
        Scene::onEnterTransitionFinished();
    }
    void onExitTransitionStarted() override {
        note("fades");
        Scene::onExitTransitionStarted();
    }
    void onExit() override {
        note("exits");
        Scene::onExit();
    }

private:
    void note(std::string_view what) { diary_.write((name() + ' ').append(what)); }

    Diary& diary_;
};

} // namespace support
