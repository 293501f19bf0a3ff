/*
 * Draws an optional plain background over the widget's own rectangle and hands its settings on to
 * clones.
 */
#include "libraries/stage/widgets/Layout.hpp"

#include "libraries/stage/graphics/DrawList.hpp"

namespace stage {

Layout* Layout::create() {
    return make<Layout>();
}

void Layout::draw(DrawList& list, const Transform& world) {
    if (background_ == Background::Solid) {
        list.use({});
        // The product lets the widget's displayed colour tint the background without changing the
        // stored one.
        list.add(Quad::of(world, contentRect(), backgroundColor_ * displayedColor()));
    }
}

void Layout::copySpecialProperties(const Widget& model) {
    if (const auto* layout = dynamic_cast<const Layout*>(&model)) {
        background_ = layout->background_;
        backgroundColor_ = layout->backgroundColor_;
    }
}

} // namespace stage
