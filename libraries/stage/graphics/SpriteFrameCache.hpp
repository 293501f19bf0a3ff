#pragma once

#include "libraries/stage/graphics/Cache.hpp"
#include "libraries/stage/graphics/SpriteFrame.hpp"

namespace stage {

/// The frames of the loaded sprite sheets, by name.
class SpriteFrameCache : public Cache<SpriteFrame> {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames of a property list `{texture: FILE, frames: {NAME: {x, y, width, height}}}`, in pixels from the
    /// top left. The picture lies beside the list, and is read only when one of its frames is first drawn.
    /// A missing or malformed sheet adds nothing and writes one log line.
    bool addSheet(std::string_view file);

    /// Like `find`, for a frame that ought to be there: a missing one writes a log line.
    SpriteFrame* frame(std::string_view name) const;
};

} // namespace stage
