/*
 * Edits a single line of text from the keyboard, with at most one box being edited at a time. The
 * shared pointer `edited` names that box, and giveKeyboardTo changes it and tells the view whether
 * text is wanted. Each box has its own text and key listeners, which act and stop the event only
 * while it is the edited one. Typing and erasing pass through edit, which calls setText and then
 * the delegate; setText in turn places the label and the caret anew.
 */
#include "libraries/stage/widgets/EditBox.hpp"

#include <algorithm>

#include "libraries/stage/graphics/View.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/scene/NineSlice.hpp"

namespace stage {
namespace {

constexpr float Padding = 5;
constexpr float CaretWidth = 1;

/// The box that has the keyboard.
EditBox* edited = nullptr;

void giveKeyboardTo(EditBox* box) {
    edited = box;
    if (View* view = Director::instance().view()) {
        view->setTakesText(box != nullptr);
    }
}

// Erases one whole UTF-8 character, which may take several bytes. For "aé", the bytes 61 C3 A9,
// the search from the end skips A9, stops at C3 and erases both, leaving "a". An empty text stays
// empty.
std::string withoutLastLetter(std::string text) {
    // Bytes of the form 10xxxxxx continue a character; any other byte begins one.
    const auto startsLetter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto start = std::find_if(text.rbegin(), text.rend(), startsLetter);
    text.erase(start == text.rend() ? text.begin() : std::next(start).base(), text.end());
    return text;
}

} // namespace

EditBox* EditBox::create(Size size, NineSlice* background) {
    auto* box = make<EditBox>();
    if (background) {
        box->background_ = background;
        background->setNormalizedPosition(Middle);
        box->addProtectedChild(background, -1);
    }
    // Set after the background is attached, so that the layout done by onResized stretches it too.
    box->setContentSize(size);
    return box;
}

EditBox::~EditBox() {
    // The shared pointer must not outlive the box. The delegate is not told of this ending.
    if (isEditing()) {
        giveKeyboardTo(nullptr);
    }
}

bool EditBox::init() {
    auto* letters = TextListener::create();
    letters->onText = [this](std::string_view typed, Event& event) {
        if (isEditing()) {
            event.stopPropagation();
            type(typed);
        }
    };
    auto* keys = KeyListener::create();
    keys->onPressed = [this](Key key, Event& event) {
        if (isEditing()) {
            event.stopPropagation();
            press(key);
        }
    };
    // The release is what others answer, so that is what must be kept from them.
    keys->onReleased = [this](Key key, Event& event) {
        if (isEditing() && key == Key::Back) {
            event.stopPropagation();
            endEditing();
        }
    };
    Director::instance().events().addListener(letters, this);
    Director::instance().events().addListener(keys, this);

    setTouchEnabled(true);
    beginEditingOnTap();
    return Widget::init();
}

void EditBox::initRenderers() {
    label_ = Label::create();
    label_->setAnchor({0, 0.5f});
    addProtectedChild(label_);

    caret_ = ColorLayer::create(Color::White, {});
    caret_->setAnchor({0, 0.5f});
    caret_->setVisible(false);
    addProtectedChild(caret_);
}

const std::string& EditBox::text() const {
    return label_->text();
}

void EditBox::setText(std::string_view text) {
    label_->setText(text);
    layOut();
}

void EditBox::setFont(std::string_view name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
    layOut();
}

void EditBox::setTextColor(Color color) {
    label_->setTextColor(color);
    caret_->setColor(color);
}

void EditBox::beginEditingOnTap() {
    setTouchEventListener([](Object* sender, TouchPhase phase) {
        auto* box = dynamic_cast<EditBox*>(sender);
        if (box && phase == TouchPhase::Ended) {
            box->beginEditing();
        }
    });
}

bool EditBox::isEditing() const {
    return edited == this;
}

void EditBox::beginEditing() {
    if (isEditing()) {
        return;
    }
    if (edited) {
        // The former box finishes first, so its delegate hears of the end before the new box's
        // delegate hears of the beginning.
        edited->endEditing();
    }
    giveKeyboardTo(this);
    caret_->setVisible(true);
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::endEditing() {
    if (!isEditing()) {
        return;
    }
    // Done before the delegate is called: if the delegate calls endEditing again, the check above
    // returns at once.
    giveKeyboardTo(nullptr);
    caret_->setVisible(false);
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
    }
}

bool EditBox::onTouchBegan(const Touch& touch, Event& event) {
    const bool claimed = Widget::onTouchBegan(touch, event);
    if (!claimed) {
        endEditing();
    }
    return claimed;
}

void EditBox::onExit() {
    Widget::onExit();
    endEditing();
}

void EditBox::type(std::string_view typed) {
    std::string line = text();
    for (const char byte : typed) {
        // Drops control characters such as tabs and line breaks. Without the cast, a signed char
        // would make the bytes of multi-byte letters negative, and they would be dropped as well.
        if (static_cast<unsigned char>(byte) >= ' ') {
            line += capitalizes_ && 'a' <= byte && byte <= 'z' ? char(byte - 'a' + 'A') : byte;
        }
    }
    edit(line);
}

void EditBox::press(Key key) {
    if (key == Key::Backspace) {
        edit(withoutLastLetter(text()));
    } else if (key == Key::Enter) {
        // The delegate may let go of the box when the editing ends, but delegate_ is still read
        // after that.
        const Ref<EditBox> self{this};
        endEditing();
        if (delegate_) {
            delegate_->editBoxReturn(this);
        }
    }
}

void EditBox::edit(const std::string& line) {
    // Backspace in an empty box, or typing nothing but control characters, changes nothing and so
    // stays unreported.
    if (line != text()) {
        setText(line);
        if (delegate_) {
            delegate_->editBoxTextChanged(this, line);
        }
    }
}

void EditBox::layOut() {
    const Size box = contentSize();
    if (background_) {
        background_->setContentSize(box);
    }
    // A long line slides to the left, so that its end stays in sight.
    const float width = label_->contentSize().width;
    // In a box 100 wide, a line of 60 starts at min(5, 35) = 5. A line of 120 starts at min(5,
    // -25) = -25, so it ends at 95 and keeps the padding on the right.
    const float left = std::min(Padding, box.width - Padding - width);
    label_->setPosition({left, box.height / 2});
    caret_->setContentSize({CaretWidth, label_->style().format.fontSize});
    caret_->setPosition({left + width, box.height / 2});
}

void EditBox::drawTree(DrawList& list, const Transform& world) {
    // Cuts off the beginning of a long line, which layOut has moved out past the left edge.
    list.beginClip(world, contentRect());
    Widget::drawTree(list, world);
    list.endClip();
}

} // namespace stage
