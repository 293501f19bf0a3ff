#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "libraries/stage/reader/NodeLoader.hpp"

namespace jw {

/// Loads a class `T` of the screens with the properties of `Base`, the loader of the class that `T` derives from.
template <class T, std::derived_from<stage::NodeLoader> Base>
class GenericLoader : public Base {
public:
    using Product = T;
    using Creator = std::function<T*()>;

    /// A loader that makes every node by `T::create(arguments...)`.
    template <class... Arguments>
    static GenericLoader* loader(Arguments... arguments) {
        return stage::make<GenericLoader>([arguments...] { return T::create(arguments...); });
    }

    explicit GenericLoader(Creator creator) : creator_{std::move(creator)} {
        static_assert(std::derived_from<T, typename Base::Product>, "The handlers of Base cannot work on a T");
    }

    stage::Node* createNode(stage::Node*, stage::SceneReader&) override { return creator_(); }

private:
    Creator creator_;
};

} // namespace jw
