#pragma once

namespace stage {
class Node;
class Scene;
} // namespace stage

namespace vesko {

/// Opens the scene files that need no loaders beyond those of `stage::LoaderLibrary::shared`.
/// A file that cannot be read gives null.
class SceneUtils {
public:
    static constexpr int RootTag = 255;

    static SceneUtils* getInstance();

    /// A new scene whose only child is the file's root, tagged `RootTag`.
    stage::Scene* openScene(const char* fileName) const;
    stage::Node* openNode(const char* fileName) const;
};

} // namespace vesko
