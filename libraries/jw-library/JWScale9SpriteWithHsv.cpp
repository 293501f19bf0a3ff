/*
 * Makes nine-slice sprites that are drawn with the HSV program. The factories that take a picture
 * or a frame name all lead to `createWithSpriteFrame`. Initialization gives the sprite a program
 * state of its own, whose uniform callback asks the sprite for its matrix, and drawing brings that
 * matrix up to date first.
 */
#include "libraries/jw-library/JWScale9SpriteWithHsv.hpp"

#include "libraries/jw-library/JWShaderUtils.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"

namespace jw {

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create() {
    return stage::make<Scale9SpriteWithHsv>();
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(std::string_view file) {
    return createWithSpriteFrame(stage::SpriteFrame::create(stage::TextureCache::instance().load(file)));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(std::string_view file, const stage::Rect& rect) {
    return createWithSpriteFrame(stage::SpriteFrame::create(stage::TextureCache::instance().load(file), rect));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(stage::SpriteFrame* frame) {
    return createShowing<Scale9SpriteWithHsv>(frame);
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(stage::SpriteFrameCache::instance().frame(name));
}

// Other states are dropped silently, so the HSV program stays in place. Until `init` has stored
// the sprite's own state, only null gets through.
void Scale9SpriteWithHsv::setProgramState(stage::ProgramState* state) {
    if (state == ownState_) {
        NineSlice::setProgramState(state);
    }
}

stage::ProgramState* Scale9SpriteWithHsv::createState() {
    stage::ProgramState* state = createHsvProgramState();
    if (state) {
        // Whoever asked for the state may keep it longer than the sprite lives.
        state->setUniformCallback("u_hsv", [weak = stage::WeakRef{this}] {
            const auto sprite = weak.lock();
            // Once the sprite is gone, the matrix of a default `HsvProtocol` takes its place.
            return sprite ? sprite->getHsvMatrix() : HsvProtocol{}.getHsvMatrix();
        });
    }
    return state;
}

bool Scale9SpriteWithHsv::init() {
    if (!NineSlice::init()) {
        return false;
    }
    // Has to be stored first, because `setProgramState` compares its argument with it.
    ownState_ = createState();
    setProgramState(ownState_);
    return true;
}

void Scale9SpriteWithHsv::draw(stage::DrawList& list, const stage::Transform& world) {
    updateMatrix();
    NineSlice::draw(list, world);
}

} // namespace jw
