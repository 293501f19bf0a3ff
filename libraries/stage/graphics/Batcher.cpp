/*
 * Turns the runs of a draw list into batches of vertices in two passes. `arrange` first gives each
 * run a batch and tallies the vertices there; only then are all counts known, so `writeVertices`
 * can size the buffer once and fill every batch's stretch. `placements_` links the passes: it
 * holds one entry per run, in the order of the runs.
 */
#include "libraries/stage/graphics/Batcher.hpp"

#include <algorithm>
#include <utility>

#include "libraries/stage/graphics/Gl.hpp"

namespace stage {
namespace {

constexpr std::array TriangleCorners{0, 1, 2, 0, 2, 3};

Rect boundsOf(std::span<const Quad> quads) {
    // Starts at a real corner, since starting at zero would stretch the box to the origin. No
    // quads give an empty box there.
    Point low = quads.empty() ? Point{} : quads.front().corners.front();
    Point high = low;
    for (const Quad& quad : quads) {
        for (const Point corner : quad.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Vertex* writeQuad(const Quad& quad, Size texture, Vertex* out) {
    // The source's y runs down the picture.
    const float left = quad.source.left() / texture.width;
    const float right = quad.source.right() / texture.width;
    const float upper = quad.source.origin.y / texture.height;
    const float lower = (quad.source.origin.y + quad.source.size.height) / texture.height;
    // Corners begin at the bottom left, so the lower edge comes first. A source at y 10, 20 high,
    // in a texture 100 high gives corner 0 the y 0.3 and corner 3 the y 0.1.
    const std::array<Point, 4> coordinates{{{left, lower}, {right, lower}, {right, upper}, {left, upper}}};

    const Color color = premultiplied(quad.color);
    for (const int corner : TriangleCorners) {
        *out++ = {quad.corners[corner], coordinates[corner], color};
    }
    return out;
}

} // namespace

void Batcher::arrange(const DrawList& list) {
    batches_.clear();
    placements_.clear();
    for (const DrawList::Run& run : list.runs()) {
        const Rect bounds = boundsOf(list.quads(run));
        const std::size_t batch = batchFor(list, run, bounds);
        batches_[batch].vertices.count += run.quads.count * TriangleCorners.size();
        placements_.push_back({bounds, batch});
    }
    writeVertices(list);
}

std::size_t Batcher::batchFor(const DrawList& list, const DrawList::Run& run, const Rect& bounds) {
    const auto suits = [&](const Batch& batch) {
        return batch.run->look == run.look && std::ranges::equal(list.uniforms(*batch.run), list.uniforms(run));
    };
    if (const auto latest = std::find_if(batches_.rbegin(), batches_.rend(), suits); latest != batches_.rend()) {
        // From a reverse iterator to an index: of three batches the last gives 3 - 0 - 1 = 2.
        const std::size_t index = batches_.rend() - latest - 1;
        // Joining batch `index` draws this run before everything in later batches. With cards in
        // batch 0 and labels in batch 1, another card may join 0 unless it overlaps a label; then
        // it opens batch 2.
        const auto blocks = [&](const Placement& other) {
            return other.batch > index && other.bounds.overlaps(bounds);
        };
        if (latest == batches_.rbegin() || std::none_of(placements_.rbegin(), placements_.rend(), blocks)) {
            return index;
        }
    }
    batches_.push_back({&run, {}});
    return batches_.size() - 1;
}

void Batcher::writeVertices(const DrawList& list) {
    // Each batch gets its stretch of the buffer, and counts up again as its runs fill it.
    std::uint32_t total = 0;
    for (Batch& batch : batches_) {
        // Batches of 12 and 6 vertices start at 0 and 12, and the total is 18.
        batch.vertices.first = total;
        total += std::exchange(batch.vertices.count, 0);
    }
    vertices_.resize(total);

    auto placement = placements_.begin();
    for (const DrawList::Run& run : list.runs()) {
        DrawList::Range& filled = batches_[placement++->batch].vertices;
        // Without a texture, a size of 1 by 1 keeps the division in `writeQuad` finite.
        const Size texture = run.look.texture ? run.look.texture->pixelSize() : Size{1, 1};
        Vertex* out = vertices_.data() + filled.first + filled.count;
        for (const Quad& quad : list.quads(run)) {
            out = writeQuad(quad, texture, out);
        }
        filled.count += run.quads.count * TriangleCorners.size();
    }
}

} // namespace stage
