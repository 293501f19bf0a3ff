/*
 * Builds live nodes from the description of a scene and binds them to the root of the file that
 * each attribute comes from. `read` parses the file and hands the result to a `Builder`, which
 * goes depth first: make the node, apply its attributes, add it to its parent, build its children.
 * Listeners are told only once the whole tree stands. Every `SceneError` on the way ends in `read`
 * as a log line and null. `underWay` is shared by all readers and counts the builders alive.
 */
#include "libraries/stage/reader/SceneReader.hpp"

#include <algorithm>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Value.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {
namespace {

/// The readings under way. Main thread only, as all reading is.
std::size_t underWay = 0;

std::optional<std::string> readResource(const std::string& path) {
    return Files::instance().exists(path) ? Files::instance().load(path) : std::nullopt;
}

/// False when nobody could have wanted it. The node itself may use a property and still let the root see it.
bool offerCustomProperty(const Property& property) {
    const auto offer = [&, value = kind::custom(property)](MemberAssigner* assigner) {
        return assigner && assigner->assignCustomProperty(&property.node, property.attribute.name, value);
    };
    auto* own = dynamic_cast<MemberAssigner*>(&property.node);
    auto* root = dynamic_cast<MemberAssigner*>(&property.root);
    // The node is asked first and the root only if the node declines, and not twice when they are
    // the same. The final `own` accepts the attribute even if both declined, so a node that is an
    // assigner does not cause an error.
    return offer(own) || (root != own && offer(root)) || own;
}

void offerMember(const Property& property) {
    auto* assigner = dynamic_cast<MemberAssigner*>(&property.root);
    if (!assigner || !assigner->assignMember(&property.root, property.attribute.text, &property.node)) {
        property.remark("the root has no such member");
    }
}

/// So that a node can be found by what the file calls it. The outermost file's word counts.
void nameAfterBinding(Node& node, const NodeDescription& description) {
    for (const std::string_view binding : {"member", "block", "controlBlock"}) {
        const auto& attributes = description.attributes;
        // Searched from the back, because the attributes of an included file stand before those of
        // the file that includes it.
        const auto last = std::ranges::find(attributes.rbegin(), attributes.rend(), binding, &Attribute::name);
        // A name that the node already has stays, so "member" goes before "block" and "block"
        // before "controlBlock".
        if (last != attributes.rend() && node.name().empty()) {
            node.setName(last->text);
        }
    }
}

} // namespace

/// Turns one description into nodes, which the autorelease pool holds meanwhile.
class SceneReader::Builder {
public:
    explicit Builder(SceneReader& reader) : reader_{reader} { ++underWay; }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    /// Tells the loaders, also when the reading fails, while they still count it as under way.
    ~Builder() {
        reader_.library_.endReading();
        --underWay;
    }

    Node* build(const NodeDescription& description) {
        NodeLoader* loader = reader_.library_.find(description.classKey);
        if (!loader) {
            throw SceneError{description.place, fmt::format("unknown class {}", description.classKey)};
        }
        Node* parent = lineage_.empty() ? nullptr : lineage_.back();
        Node* node = loader->createNode(parent, reader_);
        if (!node) {
            throw SceneError{description.place, fmt::format("{} could not be made", description.classKey)};
        }

        // The node joins the lineage before its attributes are applied, since they may refer to
        // the node itself as their root.
        lineage_.push_back(node);
        for (const Attribute& attribute : description.attributes) {
            // For a file included at depth 2, the attributes written in it bind to `lineage_[2]`,
            // on whatever level below they stand.
            if (!apply(*loader, {attribute, *node, parent, *lineage_[attribute.rootDepth], reader_})) {
                throw SceneError{attribute.place,
                                 fmt::format("{} has no property {}", description.classKey, attribute.name)};
            }
        }
        nameAfterBinding(*node, description);
        // The parent gets the node with its attributes applied but still without the children from
        // the file.
        if (parent) {
            parent->addChild(node);
        }
        for (const NodeDescription& child : description.children) {
            build(child);
        }
        lineage_.pop_back();

        // Noted after the children, so that `announce` reaches children before their parents.
        if (auto* listener = dynamic_cast<NodeLoadedListener*>(node)) {
            listeners_.push_back(listener);
        }
        return node;
    }

    void announce() const {
        for (NodeLoadedListener* listener : listeners_) {
            listener->onNodeLoaded();
        }
    }

private:
    static bool apply(NodeLoader& loader, const Property& property) {
        const std::string& name = property.attribute.name;
        if (name == "member") {
            offerMember(property);
            return true;
        }
        // An underscore in the name marks a custom property; such a name does not reach the
        // loader.
        const bool custom = name.find('_') != name.npos;
        return custom ? offerCustomProperty(property) : loader.apply(property);
    }

    SceneReader& reader_;
    /// The node being built and its ancestors, from the root down.
    std::vector<Node*> lineage_;
    // Raw pointers, used only within the same `read`.
    std::vector<NodeLoadedListener*> listeners_;
};

SceneReader::SceneReader(LoaderLibrary library)
    : library_{std::move(library)}, rootContainerSize_{Director::instance().windowSize()} {}

Node* SceneReader::read(std::string_view name) {
    try {
        // The builder exists before the file is parsed, so a parse error also counts as a reading
        // and is ended by the destructor.
        Builder builder{*this};
        Node* root = builder.build(parseSceneFile(name, readResource));
        builder.announce();
        return root;
    } catch (const SceneError& error) {
        logError("{}", error.what());
        return nullptr;
    }
}

Scene* SceneReader::readScene(std::string_view name) {
    Node* root = read(name);
    if (!root) {
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->addChild(root);
    return scene;
}

std::size_t SceneReader::readingsUnderWay() {
    return underWay;
}

void SceneReader::loadSheet(std::string_view name) {
    if (name.empty()) {
        return;
    }
    // The root path is part of the key, so the same name under another root path is loaded as
    // well. The two are joined as they are: "ui/" and "a.plist" give "ui/a.plist", and no slash is
    // added.
    if (const auto [path, fresh] = loadedSheets_.insert(rootPath_ + std::string{name}); fresh) {
        SpriteFrameCache::instance().addSheet(*path);
    }
}

} // namespace stage
