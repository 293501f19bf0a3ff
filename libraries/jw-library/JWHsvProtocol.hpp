#pragma once

#include "libraries/stage/graphics/Program.hpp"

namespace jw {

/// A mix-in that folds four colour adjustments into one matrix. A colour is turned in hue first, then saturated,
/// brightened and contrasted. The setters take effect at the next `updateMatrix`.
class HsvProtocol {
public:
    virtual ~HsvProtocol() = default;

    float getHue() const { return hue_.value; }
    float getSaturation() const { return saturation_.value; }
    float getBrightness() const { return brightness_.value; }
    float getContrast() const { return contrast_.value; }

    void setHue(float degrees) { set(hue_, degrees); }
    void setSaturation(float saturation) { set(saturation_, saturation); }
    void setBrightness(float brightness) { set(brightness_, brightness); }
    void setContrast(float contrast) { set(contrast_, contrast); }

    /// As last built.
    const stage::Matrix4& getHsvMatrix() const { return combined_; }

    /// Returns whether anything had changed.
    virtual bool updateMatrix();

    // Each brings one adjustment's own matrix up to date, and leaves the combined one alone.
    void updateHueMatrix();
    void updateSaturationMatrix();
    void updateBrightnessMatrix();
    void updateContrastMatrix();

private:
    struct Adjustment {
        float value;
        stage::Matrix4 matrix{};
        bool dirty = true;

        void update(stage::Matrix4 (*build)(float));
    };

    void set(Adjustment& adjustment, float value);

    Adjustment hue_{0};
    Adjustment saturation_{1};
    Adjustment brightness_{0};
    Adjustment contrast_{1};
    stage::Matrix4 combined_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool dirty_ = true;
};

} // namespace jw
