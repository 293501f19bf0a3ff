#pragma once

#include "libraries/stage/widgets/Text.hpp"

namespace vesko {

/// What a seat has won or lost in a deal. A seat keeps a hidden one as a model, and shows clones of it.
class PointsLabel : public stage::Text {
public:
    static PointsLabel* create() { return stage::make<PointsLabel>(); }

    /// With `allowDouble`, a win that the lucky star has doubled reads "+1000 x 2" rather than "+2000".
    void setPoints(int amount, bool allowDouble);

    /// Rises over `duration` seconds. With `removeAfter` it fades towards the end and is then gone.
    void runAnimation(float duration, float rise, bool removeAfter);

protected:
    Widget* createCloneInstance() const override { return create(); }
};

} // namespace vesko
