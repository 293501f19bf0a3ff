#include "libraries/jw-library/JWHsvProtocol.hpp"

#include <utility>

#include "libraries/jw-library/JWColorMatrix.hpp"

namespace jw {

bool HsvProtocol::updateMatrix() {
    updateHueMatrix();
    updateSaturationMatrix();
    updateBrightnessMatrix();
    updateContrastMatrix();
    if (!std::exchange(dirty_, false)) {
        return false;
    }
    combined_ = multiply(contrast_.matrix, multiply(brightness_.matrix, multiply(saturation_.matrix, hue_.matrix)));
    return true;
}

void HsvProtocol::updateHueMatrix() {
    hue_.update(createHueMatrix);
}

void HsvProtocol::updateSaturationMatrix() {
    saturation_.update(createSaturationMatrix);
}

void HsvProtocol::updateBrightnessMatrix() {
    brightness_.update(createBrightnessMatrix);
}

void HsvProtocol::updateContrastMatrix() {
    contrast_.update(createContrastMatrix);
}

void HsvProtocol::Adjustment::update(stage::Matrix4 (*build)(float)) {
    if (std::exchange(dirty, false)) {
        matrix = build(value);
    }
}

void HsvProtocol::set(Adjustment& adjustment, float value) {
    if (std::exchange(adjustment.value, value) != value) {
        adjustment.dirty = true;
        dirty_ = true;
    }
}

} // namespace jw
