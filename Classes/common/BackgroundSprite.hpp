#pragma once

#include "libraries/jw-library/JWDataHandler.hpp"
#include "libraries/stage/reader/Binding.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {

enum class FitPolicy {
    /// Each axis is scaled to the window on its own.
    Stretch = 0,
    /// The picture keeps its shape, and is cut on one axis.
    Cover = 1,
};

/// The table's cloth, as large as the window. It shows the picture that the player chose, from the moment of the
/// choice.
///
///     SceneOpener{}.with<BackgroundSprite>("BackgroundSprite", FitPolicy::Cover)
class BackgroundSprite : public stage::Sprite, public stage::NodeLoadedListener {
public:
    static BackgroundSprite* create(FitPolicy policy) { return stage::make<BackgroundSprite>(policy); }
    explicit BackgroundSprite(FitPolicy policy) : policy_{policy} {}

    /// Shows the stored choice.
    void updateSprite();
    void updateSprite(unsigned long index);

    void onEnter() override;
    /// Scales the size that the scene file gave, or else that of the chosen picture, to the window.
    void onNodeLoaded() override;

private:
    bool init() override;

    FitPolicy policy_;
    jw::DataHandler choiceHandler_{jw::DataHandler::LowestPriority};
};

} // namespace vesko
