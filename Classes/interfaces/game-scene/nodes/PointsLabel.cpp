/*
 * Writes a signed amount in the colour of a win or a loss, and lets the label rise and, if wanted,
 * fade away.
 */
#include "Classes/interfaces/game-scene/nodes/PointsLabel.hpp"

#include <fmt/core.h>

#include "Classes/components/DataIds.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {
namespace {

constexpr stage::Color WinColor{255, 255, 0};
constexpr stage::Color LossColor{200, 200, 200};

} // namespace

void PointsLabel::setPoints(int amount, bool allowDouble) {
    const bool doubled = allowDouble && amount > 0 && jw::get<LuckyStarData>();
    // The amount already includes the doubling, so it is halved for display. Zero reads "+0" and
    // takes the colour of a loss.
    const int shown = doubled ? amount / 2 : amount;
    setString(fmt::format("{:+}{}", shown, doubled ? " x 2" : ""));
    setTextColor(shown > 0 ? WinColor : LossColor);
}

void PointsLabel::runAnimation(float duration, float rise, bool removeAfter) {
    // The rise runs beside the fade. The waiting and fading shares add up to the whole duration,
    // so at 2 seconds the label fades from 1.4 on and is removed as the rise ends.
    runAction(stage::moveBy(duration, {0, rise}));
    if (removeAfter) {
        runAction(
            stage::sequence({stage::delay(0.7f * duration), stage::fadeOut(0.3f * duration), stage::removeSelf()}));
    }
}

} // namespace vesko
