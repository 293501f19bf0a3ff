#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Where something is written. Line 0 stands for the file as a whole.
struct Place {
    std::string file;
    int line = 0;
};

/// What is wrong with a scene file, as "file:line: reason".
class SceneError : public std::runtime_error {
public:
    SceneError(const Place& place, std::string_view reason);
};

struct Attribute {
    std::string name;
    std::string text;
    Place place;
    /// The depth in the whole tree of the root of the file that holds this attribute: the node that it binds to.
    std::size_t rootDepth = 0;
};

/// One element of a scene file with its includes written out, before any node exists.
struct NodeDescription {
    std::string classKey;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<NodeDescription> children;
};

/// Gives the text of the file at a path, or nothing when there is no such file.
using SceneSource = std::function<std::optional<std::string>(const std::string& path)>;

/// Parses the scene `name`, which is the file "scenes/<name>.scene", and all that it includes. Throws `SceneError`.
NodeDescription parseSceneFile(std::string_view name, const SceneSource& source);

} // namespace stage
