#pragma once

#include <concepts>

#include "libraries/jw-library/JWLoaders.hpp"
#include "libraries/stage/reader/SpriteLoader.hpp"

namespace vesko {

/// Makes the scene-file loader of one of the game's node classes, with the properties of the class that it derives
/// from.
template <class T>
class SceneNodeLoader {
public:
    /// The loader makes each node by `T::create(arguments...)`.
    template <class... Arguments>
    static auto* loader(const Arguments&... arguments) {
        static_assert(std::same_as<decltype(T::create(arguments...)), T*>, "T needs a create() of its own");
        using Base =
            typename decltype(firstThatFits<jw::ButtonLoader, jw::UiButtonLoader, jw::UiTextLoader, jw::UiWidgetLoader,
                                            stage::SpriteLoader, stage::NodeLoader>())::type;
        return jw::GenericLoader<T, Base>::loader(arguments...);
    }

private:
    template <class Loader, class... Others>
    static auto firstThatFits() {
        if constexpr (std::derived_from<T, typename Loader::Product>) {
            return std::type_identity<Loader>{};
        } else {
            return firstThatFits<Others...>();
        }
    }
};

} // namespace vesko
