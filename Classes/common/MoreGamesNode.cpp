/*
 * Binds one handler to a whole table of games, with each game's link as the bound argument.
 */
#include "Classes/common/MoreGamesNode.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/host/Application.hpp"

namespace vesko {
namespace {

struct Game {
    std::string_view name;
    /// None has a download page yet.
    std::string_view link = "";
};

// The names are part of the selectors, so they must match the scene's spelling: "KESP" answers to
// onDownloadKESPButtonPressed.
constexpr Game Games[] = {{"ROVELIN"}, {"KESP"}, {"VARN"}, {"TOLP"}, {"BRINTA"}, {"VESKO"}, {"QUARL"}, {"NEBIT"}};

} // namespace

MoreGamesNode* MoreGamesNode::openNode(std::string_view fileName) {
    return dynamic_cast<MoreGamesNode*>(SceneOpener{}.with<MoreGamesNode>("MoreGamesNode").read(fileName));
}

void MoreGamesNode::bindHandlers(HandlerBinder& handlers) {
    for (const auto& [name, link] : Games) {
        handlers.bind(fmt::format("MoreGamesNode::onDownload{}ButtonPressed", name),
                      &MoreGamesNode::onDownloadButtonPressed, link);
    }
}

void MoreGamesNode::onDownloadButtonPressed(std::string_view link) {
    stage::Application::openURL(link);
}

} // namespace vesko
