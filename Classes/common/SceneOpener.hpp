#pragma once

#include <string_view>

#include "Classes/common/SceneNodeLoader.hpp"
#include "libraries/stage/reader/LoaderLibrary.hpp"

namespace vesko {

/// Reads a scene file for a class's static opener:
///
///     return SceneOpener{}.with<SoundButton>("SoundButton").openNode<Menu>("common/Menu");
///
/// It starts with the classes that the shared pieces are made of: the stage's own, Widget, Layout, Text, Button,
/// ButtonEx, MultilingualLabel and MultilingualButton.
///
/// It never gives null: the game cannot do without a screen, so a file that cannot be read throws `stage::FatalError`.
class SceneOpener {
public:
    SceneOpener();

    /// Has the elements named `classKey` made by `T::create(arguments...)`.
    template <class T, class... Arguments>
    SceneOpener& with(std::string_view classKey, const Arguments&... arguments) {
        return with(classKey, SceneNodeLoader<T>::loader(arguments...));
    }
    SceneOpener& with(std::string_view classKey, stage::NodeLoader* loader);

    /// The root of `file`, whose element is named like the file and is made by `T::create(arguments...)`.
    /// It is freed with the frame unless something takes it.
    template <class T, class... Arguments>
    T* openNode(std::string_view file, const Arguments&... arguments) {
        auto* root = dynamic_cast<T*>(with<T>(rootKey(file), arguments...).read(file));
        if (!root) {
            refuseRootOf(file);
        }
        return root;
    }

    /// The same, and fades from the running scene to a new one that holds the root.
    template <class T, class... Arguments>
    T* openScene(std::string_view file, const Arguments&... arguments) {
        T* root = openNode<T>(file, arguments...);
        fadeToSceneOf(root);
        return root;
    }

    /// The root of `file`, of whichever class.
    stage::Node* read(std::string_view file) const;

private:
    static std::string_view rootKey(std::string_view file) { return file.substr(file.rfind('/') + 1); }
    [[noreturn]] static void refuseRootOf(std::string_view file);
    static void fadeToSceneOf(stage::Node* root);

    stage::LoaderLibrary library_;
};

} // namespace vesko
