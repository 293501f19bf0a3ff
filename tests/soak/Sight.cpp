/*
 * Takes a snapshot of what shows on the screen and answers questions about it. The constructor
 * collects the visible nodes in front, and the searches for buttons, cards and targets go through
 * that list, while fades and ads are looked up anew at each call. The node pointers are not owned,
 * so a Sight should not be used for its nodes once a frame has been made.
 */
#include "tests/soak/Sight.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "libraries/jw-library/JWDialog.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "tests/Classes/support/NodeSearch.hpp"
#include "tests/soak/UnreliableAds.hpp"

namespace soak {
namespace {

// The demangled name comes from malloc, hence `std::free`. "a::b::ExitDialog" gives "ExitDialog";
// without a colon, `rfind` gives `npos`, which plus 1 is 0, and the whole name stays.
std::string classOf(const stage::Node& node) {
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(typeid(node).name(), {}, {}, {}), std::free};
    const std::string qualified = name.get();
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace

Sight::Sight() : dialog_{support::find<jw::dialog::Dialog>()}, front_{support::allNodes(dialog_)} {
    std::erase_if(front_, [](const stage::Node* node) { return !node->isVisibleInTree(); });
}

std::string Sight::screenName() const {
    const stage::Director& director = stage::Director::instance();
    if (director.isFading()) {
        return "a fade";
    }
    if (UnreliableAds::closeButton()) {
        return "an ad";
    }
    // The first child of the running scene stands for the screen.
    return classOf(*director.runningScene()->children().front()) + (dialog_ ? "/" + classOf(*dialog_) : "");
}

std::vector<const stage::Node*> Sight::targets() const {
    std::vector<const stage::Node*> targets = hand();
    std::ranges::copy_if(front_, std::back_inserter(targets), [](const stage::Node* node) {
        const auto* widget = dynamic_cast<const stage::Widget*>(node);
        return widget && widget->isTouchEnabled();
    });
    // The ad hangs in the director's overlay, so it is added separately.
    if (const stage::Node* close = UnreliableAds::closeButton()) {
        targets.push_back(close);
    }
    return targets;
}

bool Sight::showsDialog(std::string_view className) const {
    return dialog_ && classOf(*dialog_) == className;
}

const stage::Node* Sight::button(std::string_view name) const {
    const auto found = std::ranges::find(front_, name, &stage::Node::name);
    return found != front_.end() ? *found : nullptr;
}

std::vector<const stage::Node*> Sight::hand() const {
    for (stage::Node* node : front_) {
        if (auto* seat = dynamic_cast<vesko::UserPlayer*>(node)) {
            const auto cards = seat->getCardSpriteCollection()->getCardSprites();
            return {cards.begin(), cards.end()};
        }
    }
    // No seat among the front nodes, as when a dialog is on top.
    return {};
}

bool Sight::isCovered() const {
    return dialog_ || UnreliableAds::closeButton();
}

} // namespace soak
