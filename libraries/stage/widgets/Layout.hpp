#pragma once

#include <cstdint>

#include "libraries/stage/widgets/Widget.hpp"

namespace stage {

/// A widget that holds others in front of a background of plain colour.
class Layout : public Widget {
public:
    enum class Background { None, Solid };

    static Layout* create();

    /// `None` at first.
    Background background() const { return background_; }
    void setBackground(Background background) { background_ = background; }

    /// Its alpha is the background's opacity, which setting the colour leaves alone.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color.withAlpha(backgroundColor_.alpha); }
    void setBackgroundOpacity(std::uint8_t opacity) { backgroundColor_.alpha = opacity; }

protected:
    void draw(DrawList& list, const Transform& world) override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    Background background_ = Background::None;
    Color backgroundColor_;
};

} // namespace stage
