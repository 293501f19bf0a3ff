#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/base/Color.hpp"
#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/reader/Binding.hpp"
#include "libraries/stage/reader/SceneFile.hpp"

namespace stage {

class SceneReader;
class SpriteFrame;
enum class HorizontalAlignment;
enum class VerticalAlignment;

/// An attribute on its way to a node.
struct Property {
    const Attribute& attribute;
    Node& node;
    /// Null for the root. The node is added to it only after its last property.
    Node* parent;
    /// The root of the file in which the attribute is written.
    Node& root;
    SceneReader& reader;

    /// What percentages refer to: the parent's size, or the reader's root container size.
    Size containerSize() const;

    /// The parts of the text between blanks.
    std::vector<std::string_view> words() const;

    /// Gives up the reading, because the text is not the `expected`.
    [[noreturn]] void reject(std::string_view expected) const;
    /// Writes a log line about something that does not stop the reading.
    void remark(std::string_view finding) const;
};

/// The two parts of "sheet.plist:frame.png". The sheet may be left out.
struct PictureName {
    std::string sheet;
    std::string file;
};

/// The kinds of property. Each parses the text or rejects it.
namespace kind {

std::string_view text(const Property& property);
/// "true" or "false".
bool check(const Property& property);
int integer(const Property& property);
/// From 0 to 255.
std::uint8_t byte(const Property& property);
float number(const Property& property);
/// Any count of them.
std::vector<float> numbers(const Property& property);
/// "#RRGGBB".
Color color(const Property& property);

/// Two numbers.
Point point(const Property& property);
/// One number for both axes, or two.
Point scale(const Property& property);
/// Two lengths, each in points or in percent of the container with points added: "12", "50%", "100%-8".
Point position(const Property& property);
/// Two such lengths, neither below zero.
Size size(const Property& property);

/// A truth value, a whole number or a number where the text is one, and else the text.
Value custom(const Property& property);

/// One of `labels`, or its index; gives the index.
int labelled(const Property& property, std::initializer_list<std::string_view> labels);
HorizontalAlignment horizontalAlignment(const Property& property);
VerticalAlignment verticalAlignment(const Property& property);

PictureName pictureName(const Property& property);
/// A frame of a loaded sheet or of the sheet named, or else a picture file. Null for the empty text.
SpriteFrame* spriteFrame(const Property& property);

/// A selector, resolved by the root of the file. Null, after a remark, when the root does not know it.
MenuHandler block(const Property& property);

struct ControlBlock {
    ControlHandler handler;
    ControlEvent event;
};
/// A selector as for `block`, and the event if that is not "clicked".
ControlBlock controlBlock(const Property& property);

} // namespace kind
} // namespace stage
