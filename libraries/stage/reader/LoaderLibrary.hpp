#pragma once

#include <map>
#include <string>
#include <string_view>

#include "libraries/stage/reader/NodeLoader.hpp"

namespace stage {

/// The loaders for one reading, by the class keys that scene files use.
class LoaderLibrary {
public:
    /// Holds new loaders for Node, Sprite, NineSlice, Label, ColorLayer, ClippingNode, ScrollView and ControlButton.
    static LoaderLibrary withDefaults();
    /// One library for the whole program, which starts with the defaults.
    static LoaderLibrary& shared();

    /// Replaces an earlier loader of that key.
    LoaderLibrary& add(std::string_view classKey, NodeLoader* loader);
    /// Null when there is none.
    NodeLoader* find(std::string_view classKey) const;

    /// Tells every loader that a reading has ended.
    void endReading() const;

private:
    std::map<std::string, Ref<NodeLoader>, std::less<>> loaders_;
};

} // namespace stage
