#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "libraries/stage/base/Object.hpp"
#include "libraries/stage/reader/Binding.hpp"

namespace vesko {

/// The sound with which every press is answered.
void playClick();

/// Ties the button marked `block="name"` in a scene file to the member function of that name.
/// A selector here may have its class before it, "VideoDialog::onWatchAdsButtonPressed"; the file has the bare name.
class HandlerBinder {
public:
    HandlerBinder(stage::Object* target, std::string_view name) : target_{target}, name_{name} {}

    /// A press plays the click, then calls `handler` with the `arguments`.
    template <class T, class Function, class... Arguments>
    HandlerBinder& bind(std::string_view selector, Function T::*handler, Arguments... arguments) {
        return offer(selector, Sound::Click, std::bind_front(handler, dynamic_cast<T*>(target_), arguments...));
    }

    /// For a handler that is silent, or that plays the click itself because a key calls it too.
    template <class T, class Function, class... Arguments>
    HandlerBinder& bindSilent(std::string_view selector, Function T::*handler, Arguments... arguments) {
        return offer(selector, Sound::None, std::bind_front(handler, dynamic_cast<T*>(target_), arguments...));
    }

    /// Binds `count` buttons, each under `pattern` with its index in place of the "{}". The handler gets the index.
    template <class T, class Function>
    HandlerBinder& bindEach(std::string_view pattern, std::size_t count, Function T::*handler) {
        for (std::size_t index = 0; index < count && !handler_; ++index) {
            bind(fmt::format(fmt::runtime(pattern), index), handler, index);
        }
        return *this;
    }

    /// What the scene reader is to be told: null unless a selector has matched.
    stage::MenuHandler handler() const { return handler_; }

private:
    enum class Sound { None, Click };

    HandlerBinder& offer(std::string_view selector, Sound sound, std::function<void()> call);

    stage::Object* target_;
    std::string_view name_;
    stage::MenuHandler handler_ = nullptr;
};

} // namespace vesko
