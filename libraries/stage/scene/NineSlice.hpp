#pragma once

#include <optional>

#include "libraries/stage/scene/Sprite.hpp"

namespace stage {

/// The widths of a picture's four borders, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A sprite whose corners keep their size while its edges and its middle stretch.
/// When it is too small for its corners they shrink, keeping their shape.
class NineSlice : public Sprite {
public:
    static NineSlice* create();
    // These give null when there is no such picture.
    static NineSlice* createWithFile(std::string_view file);
    static NineSlice* createWithFrame(SpriteFrame* frame);
    static NineSlice* createWithFrameName(std::string_view name);

    /// Takes the frame's size only while it has no size of its own.
    void setFrame(SpriteFrame* frame) override;

    /// Without insets, each border is a third of the picture.
    const std::optional<Insets>& insets() const { return insets_; }
    void setInsets(const std::optional<Insets>& insets) { insets_ = insets; }

    /// Switched off, it stretches as a whole, like any sprite.
    bool sliced() const { return sliced_; }
    void setSliced(bool sliced) { sliced_ = sliced; }

protected:
    void addQuads(DrawList& list, const Transform& world) const override;

private:
    std::optional<Insets> insets_;
    bool sliced_ = true;
};

} // namespace stage
