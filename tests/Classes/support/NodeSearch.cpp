/*
 * Flattens a node tree into one list, depth first, and answers every search by filtering that
 * list. `allNodes` starts at `root`, or at the running scene when `root` is null. Both filters
 * here drop hidden nodes, which the list itself keeps.
 */
#include "tests/Classes/support/NodeSearch.hpp"

#include "Classes/common/MultilingualDelegate.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/Label.hpp"

namespace support {
namespace {

void collect(stage::Node* node, std::vector<stage::Node*>& nodes) {
    nodes.push_back(node);
    // Parts go before children, so a child that a part holds is listed once, at the part.
    for (stage::Node* part : node->protectedChildren()) {
        collect(part, nodes);
    }
    for (stage::Node* child : node->children()) {
        // Children that a part holds for the node have been reached through that part.
        if (child->parent() == node) {
            collect(child, nodes);
        }
    }
}

} // namespace

std::vector<stage::Node*> allNodes(stage::Node* root) {
    std::vector<stage::Node*> nodes;
    collect(root ? root : stage::Director::instance().runningScene(), nodes);
    return nodes;
}

stage::Node* showing(std::string_view key, stage::Node* root) {
    stage::Node* foremost = nullptr;
    for (stage::Node* node : allNodes(root)) {
        const auto* text = dynamic_cast<vesko::MultilingualDelegate*>(node);
        if (text && text->getKey() == key && node->isVisibleInTree()) {
            // The loop runs on instead of returning, since a later match lies further to the
            // front.
            foremost = node;
        }
    }
    return foremost;
}

std::vector<std::string> visibleTexts(stage::Node* root) {
    std::vector<std::string> texts;
    for (const stage::Label* label : findAll<stage::Label>(root)) {
        if (label->isVisibleInTree() && !label->text().empty()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

} // namespace support
