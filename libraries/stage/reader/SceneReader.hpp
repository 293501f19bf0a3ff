#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "libraries/stage/reader/LoaderLibrary.hpp"

namespace stage {

class Scene;

/// Builds the nodes of a scene file; `docs/scene-files.md` describes the format.
/// Any fault in the file gives one log line, with file and line, and null.
class SceneReader {
public:
    explicit SceneReader(LoaderLibrary library);

    /// The root of the scene `name`, such as "common/InfoDialog".
    Node* read(std::string_view name);
    /// Null also when the root is of another class.
    template <class T>
    T* readAs(std::string_view name) {
        return dynamic_cast<T*>(read(name));
    }
    /// A new scene that holds the root.
    Scene* readScene(std::string_view name);

    /// How many readings are under way, each inside the one before: a node may read a file as it is made or loaded.
    static std::size_t readingsUnderWay();

    /// What the root's percentages refer to; at first the window's size.
    Size rootContainerSize() const { return rootContainerSize_; }
    void setRootContainerSize(Size size) { rootContainerSize_ = size; }

    /// What goes before the names of sheets and picture files; at first nothing.
    const std::string& rootPath() const { return rootPath_; }
    void setRootPath(std::string_view path) { rootPath_ = path; }

    /// Adds the sheet's frames to the cache, once for each reader. The empty name is no sheet.
    void loadSheet(std::string_view name);

private:
    class Builder;

    LoaderLibrary library_;
    Size rootContainerSize_;
    std::string rootPath_;
    std::set<std::string> loadedSheets_;
};

} // namespace stage
