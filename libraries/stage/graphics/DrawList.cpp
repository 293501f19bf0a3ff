/*
 * Records quads in runs, each with the state it needs. `use` opens a run and `add` extends the
 * last one, while `masks_` holds the open clips and so gives each run its stencil depth.
 */
#include "libraries/stage/graphics/DrawList.hpp"

namespace stage {

void DrawList::reset(float pixelsPerPoint) {
    pixelsPerPoint_ = pixelsPerPoint;
    runs_.clear();
    quads_.clear();
    uniforms_.clear();
    masks_.clear();
    role_ = Role::Paint;
}

void DrawList::use(const Material& material) {
    Run& run = runs_.emplace_back();
    run.look.texture = material.texture;
    run.quads.first = quads_.size();
    if (role_ == Role::RaiseMask) {
        // The mask that is being drawn confines nothing yet.
        run.look.role = Role::RaiseMask;
        // `beginMask` has already pushed this mask, so an outermost one is drawn at depth 0.
        run.look.depth = masks_.size() - 1;
        return;
    }

    run.look.blend = material.blend;
    run.look.depth = masks_.size();
    if (material.program) {
        run.look.program = material.program->program();
        run.uniforms.first = uniforms_.size();
        material.program->appendUniforms(uniforms_);
        run.uniforms.count = uniforms_.size() - run.uniforms.first;
    }
}

// Needs a `use` after each `reset` and `endClip`; otherwise there is no run, or the quad joins a
// copied mask.
void DrawList::add(const Quad& quad) {
    quads_.push_back(quad);
    ++runs_.back().quads.count;
}

void DrawList::beginMask() {
    masks_.push_back({.first = std::uint32_t(runs_.size())});
    role_ = Role::RaiseMask;
}

void DrawList::beginClip() {
    masks_.back().count = runs_.size() - masks_.back().first;
    role_ = Role::Paint;
}

void DrawList::endClip() {
    const Range mask = masks_.back();
    masks_.pop_back();
    for (std::uint32_t i = mask.first; i < mask.first + mask.count; ++i) {
        // A copy, as `push_back` may move the runs. It shares the mask's quads.
        Run lowering = runs_[i];
        lowering.look.role = Role::LowerMask;
        // A mask raised at depth 0 left its pixels at 1, so it is lowered at depth 1.
        ++lowering.look.depth;
        runs_.push_back(std::move(lowering));
    }
}

void DrawList::beginClip(const Transform& world, const Rect& rect) {
    beginMask();
    use({});
    add(Quad::of(world, rect, Color::White));
    beginClip();
}

} // namespace stage
