#pragma once

#include <string_view>

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// A download button for each of our games.
class MoreGamesNode : public stage::Widget, public SceneBinding {
public:
    /// The scene "common/MoreGamesNode" has all eight.
    static MoreGamesNode* openNode(std::string_view fileName);
    static MoreGamesNode* create() { return stage::make<MoreGamesNode>(); }

private:
    void bindHandlers(HandlerBinder& handlers) override;
    void onDownloadButtonPressed(std::string_view link);
};

} // namespace vesko
