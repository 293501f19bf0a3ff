#pragma once

#include <string>
#include <vector>

#include "libraries/stage/scene/Node.hpp"

namespace soak {

/// What a player can see of the game at one moment.
class Sight {
public:
    Sight();

    /// The class of the screen and that of its top dialog, as "HomeScene/ExitDialog", or what hides them.
    std::string screenName() const;
    /// The buttons and cards that seem to take touches.
    std::vector<const stage::Node*> targets() const;

    bool showsDialog(std::string_view className) const;
    /// The button of that name, if it shows and nothing but the menu or an ad covers it.
    const stage::Node* button(std::string_view name) const;
    std::vector<const stage::Node*> hand() const;
    /// Whether the back key would close a dialog or an ad.
    bool isCovered() const;

private:
    stage::Node* dialog_;
    /// The visible nodes of the top dialog, or else of the screen.
    std::vector<stage::Node*> front_;
};

} // namespace soak
