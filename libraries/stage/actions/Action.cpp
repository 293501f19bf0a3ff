/*
 * Turns passing time into progress and returns what is left over at the end.
 */
#include "libraries/stage/actions/Action.hpp"

#include <algorithm>

namespace stage {

void Action::start(Node& target) {
    target_ = &target;
    elapsed_ = 0;
}

double Action::step(double seconds) {
    elapsed_ += seconds;
    const double beyond = elapsed_ - duration_;
    // With a duration of zero this does not hold, so the division below is not reached.
    if (beyond < -TimeTolerance) {
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    update(1);
    stop();
    return std::max(beyond, 0.0);
}

} // namespace stage
