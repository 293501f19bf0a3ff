#pragma once

#include "libraries/jw-library/JWHsvProtocol.hpp"
#include "libraries/stage/scene/NineSlice.hpp"

namespace jw {

/// A nine-slice sprite whose hue, saturation, brightness and contrast can be adjusted.
class Scale9SpriteWithHsv : public stage::NineSlice, public HsvProtocol {
public:
    static Scale9SpriteWithHsv* create();
    // These give null when there is no such picture.
    static Scale9SpriteWithHsv* create(std::string_view file);
    /// `rect` is in points from the picture's top left.
    static Scale9SpriteWithHsv* create(std::string_view file, const stage::Rect& rect);
    static Scale9SpriteWithHsv* createWithSpriteFrame(stage::SpriteFrame* frame);
    static Scale9SpriteWithHsv* createWithSpriteFrameName(std::string_view name);

    /// Ignores any state but the sprite's own.
    void setProgramState(stage::ProgramState* state) override;

    /// A new state of the HSV program that follows this sprite's matrix.
    stage::ProgramState* createState();

protected:
    bool init() override;
    void draw(stage::DrawList& list, const stage::Transform& world) override;

private:
    stage::ProgramState* ownState_ = nullptr;
};

} // namespace jw
