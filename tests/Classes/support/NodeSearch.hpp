#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/scene/Node.hpp"

// Looking for nodes under a `root`; without one, in the running scene with its dialogs. Hidden nodes are found too.

namespace support {

/// Parents come before their children, and a dialog after what it covers.
std::vector<stage::Node*> allNodes(stage::Node* root = nullptr);

template <class T>
std::vector<T*> findAll(stage::Node* root = nullptr) {
    std::vector<T*> found;
    for (stage::Node* node : allNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
    }
    return found;
}

/// The foremost node of that class, or null.
template <class T>
T* find(stage::Node* root = nullptr) {
    const std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.back();
}

/// The foremost node to which its scene file gives this `name`, or else this `member`, or else this selector.
/// Throws when there is none.
template <class T = stage::Node>
T* named(std::string_view name, stage::Node* root = nullptr) {
    std::vector<T*> found = findAll<T>(root);
    std::erase_if(found, [&](const stage::Node* node) { return node->name() != name; });
    return found.empty() ? throw std::runtime_error{"no node is named " + std::string{name}} : found.back();
}

/// The foremost visible label or button that shows the text of `key`, or null.
stage::Node* showing(std::string_view key, stage::Node* root = nullptr);

/// All that can be read there, in the order of `allNodes`.
std::vector<std::string> visibleTexts(stage::Node* root = nullptr);

} // namespace support
