#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "libraries/stage/graphics/DrawList.hpp"

namespace stage {

struct Vertex {
    Point position;
    Point textureCoordinate;
    /// Multiplied by its alpha.
    Color color;
};

/// Sorts a draw list into as few draw calls as it cheaply can, without changing the picture.
///
/// A run joins the latest batch that needs the same state of the device, provided that it overlaps nothing that it
/// would overtake. So cards and labels that alternate in the tree still make one batch of cards and one of labels.
class Batcher {
public:
    /// One draw call.
    struct Batch {
        /// Its first run, which gives the state for all.
        const DrawList::Run* run;
        DrawList::Range vertices;
    };

    /// The results point into `list`. Memory is kept from one call to the next.
    void arrange(const DrawList& list);

    std::span<const Batch> batches() const { return batches_; }
    /// Two triangles for each quad.
    std::span<const Vertex> vertices() const { return vertices_; }

private:
    /// Where a run lies and which batch it has joined.
    struct Placement {
        Rect bounds;
        std::size_t batch;
    };

    std::size_t batchFor(const DrawList& list, const DrawList::Run& run, const Rect& bounds);
    void writeVertices(const DrawList& list);

    std::vector<Batch> batches_;
    std::vector<Placement> placements_;
    std::vector<Vertex> vertices_;
};

} // namespace stage
