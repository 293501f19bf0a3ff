/*
 * Walks a tree of nodes and describes in words what a player could not read or press properly.
 * Texts are checked first and touchable widgets second, and both add to one list, which stays
 * empty when nothing is wrong. Nodes that are invisible or scrolled out of view are skipped, and
 * the measurements are taken in world coordinates, after all scaling.
 */
#include "tests/Classes/support/LayoutFaults.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "libraries/jw-library/JWDialog.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "libraries/stage/widgets/ScrollView.hpp"
#include "tests/Classes/support/NodeSearch.hpp"

namespace support {
namespace {

constexpr float LeastFontSize = 9;
constexpr float LeastTouchSide = 26;
// Keeps rounding in the transformations from being reported as a fault.
constexpr float Tolerance = 0.01f;

// Looks at every scroll view around the node, as they can be nested. The centre decides, so a
// half-visible node is still checked.
bool isScrolledAway(const stage::Node& node) {
    for (const stage::Node* outer = node.parent(); outer; outer = outer->parent()) {
        if (dynamic_cast<const stage::ScrollView*>(outer) &&
            !outer->containsWorldPoint(node.worldBoundingBox().center())) {
            return true;
        }
    }
    return false;
}

bool isShown(const stage::Node& node) {
    return node.isVisibleInTree() && node.displayedColor().alpha > 0 && !isScrolledAway(node);
}

bool leavesWindow(const stage::Rect& rect) {
    const stage::Size window = stage::Director::instance().windowSize();
    // Takes the smallest of the gaps to the four edges, which is negative when the rectangle
    // sticks out. A right edge at 481 in a window 480 wide gives -1 and is reported.
    return std::min({rect.left(), rect.bottom(), window.width - rect.right(), window.height - rect.top()}) < -Tolerance;
}

/// Where the letters are in the world: the lines, without the blank above the first and below the last.
stage::Rect inkOf(const stage::Label& label) {
    const stage::TextLayout& layout = label.layout();
    const stage::TextFormat& format = label.style().format;
    const stage::Size spare{layout.size.width - layout.textSize.width, layout.size.height - layout.textSize.height};
    // The alignments serve as steps of one half. With 40 points to spare, a horizontal value of 1
    // moves the text 20 to the right. The vertical one is turned round because y grows upwards, so
    // a value of 0 puts the text at the top.
    const stage::Point corner = spare.at({float(format.horizontal) / 2, 1 - float(format.vertical) / 2});
    // An eighth of the font size is cut off above and below: at size 16 the height shrinks by 4.
    const float blank = layout.fontSize / 8;
    return label.nodeToWorld().bounds(
        {corner + stage::Point{0, blank}, {layout.textSize.width, layout.textSize.height - 2 * blank}});
}

void checkTexts(stage::Node* root, std::vector<std::string>& faults) {
    // A label is compared only with those before it, so an overlapping pair is reported once.
    // Skipped labels are not added and cannot overlap anything.
    std::vector<const stage::Label*> earlier;
    for (const stage::Label* label : findAll<stage::Label>(root)) {
        const stage::TextLayout& layout = label->layout();
        if (layout.letters.empty() || !isShown(*label)) {
            continue;
        }
        const auto reportIf = [&](bool faulty, std::string_view fault) {
            if (faulty) {
                faults.push_back(fmt::format("\"{}\" {}", label->text(), fault));
            }
        };
        // The length of the transformed y axis is the vertical scale: a font of 18 in a node
        // scaled to 0.4 is shown at 7.2 points and reported.
        const float size = layout.fontSize * label->nodeToWorld().yAxis.length();
        reportIf(size < LeastFontSize - Tolerance, fmt::format("is shown at {:.1f} points", size));
        reportIf(label->text() == "null" || label->text().find("{null}") != std::string::npos, "has no translation");
        reportIf(layout.textSize.height > layout.size.height + Tolerance, "overflows its box");
        reportIf(leavesWindow(inkOf(*label)), "leaves the window");
        for (const stage::Label* other : earlier) {
            reportIf(inkOf(*label).overlaps(inkOf(*other)), fmt::format("overlaps \"{}\"", other->text()));
        }
        earlier.push_back(label);
    }
}

void checkButtons(stage::Node* root, std::vector<std::string>& faults) {
    for (const stage::Widget* widget : findAll<stage::Widget>(root)) {
        // A dialog is a widget too, but its own box is no button. The widgets inside it are still
        // visited.
        if (!widget->isTouchEnabled() || !isShown(*widget) || dynamic_cast<const jw::dialog::Dialog*>(widget)) {
            continue;
        }
        const stage::Rect box = widget->worldBoundingBox();
        const std::string what = fmt::format("{} \"{}\"", widget->description(), widget->name());
        // The shorter side decides, so a strip of 100 by 20 is too small.
        if (std::min(box.size.width, box.size.height) < LeastTouchSide - Tolerance) {
            faults.push_back(fmt::format("{} is only {:.1f} by {:.1f}", what, box.size.width, box.size.height));
        }
        if (leavesWindow(box)) {
            faults.push_back(what + " leaves the window");
        }
        if (const auto* button = dynamic_cast<const stage::Button*>(widget);
            button && button->titleLabel()->layout().lineCount > 1) {
            faults.push_back(what + " wraps its title");
        }
    }
}

} // namespace

std::vector<std::string> layoutFaults(stage::Node* root) {
    std::vector<std::string> faults;
    checkTexts(root, faults);
    checkButtons(root, faults);
    return faults;
}

} // namespace support
