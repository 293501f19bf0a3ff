/*
 * Shows a draggable input line and runs what is typed there as commands. When the edit box
 * returns, the delegate splits the text into upper-case words and offers them to the pools until
 * one accepts. The console owns both the delegate and the pools, while the edit box is handed only
 * a raw delegate pointer, which governs the order of setup and teardown.
 */
#include "libraries/jw-library/JWConsole.hpp"

#include <iterator>
#include <sstream>

#include "libraries/jw-library/JWDialogComponent.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/NineSlice.hpp"

namespace jw {
namespace {

constexpr float Height = 50;

/// A move of at least this squared length makes the touch a drag.
constexpr float DragThreshold = 10;

// Changes ASCII letters only and leaves other bytes alone. Runs of white space count as one gap,
// so "set  x 5" gives {"SET", "X", "5"} and a blank line gives no tokens.
Tokens upperCaseWordsOf(std::string line) {
    for (char& byte : line) {
        if ('a' <= byte && byte <= 'z') {
            byte = char(byte - 'a' + 'A');
        }
    }
    std::istringstream words{line};
    return {std::istream_iterator<std::string>{words}, {}};
}

} // namespace

void detail::ConsoleDelegate::editBoxReturn(stage::EditBox* box) {
    const stage::Ref<Console> console = console_; // A command may close it.
    const Tokens words = upperCaseWordsOf(box->text());
    for (const auto& pool : console->commandPools_) {
        if (pool->process(words)) {
            break;
        }
    }
    // The line is cleared whether or not a pool accepted it.
    box->setText("");
}

Console* Console::create() {
    return stage::make<Console>();
}

Console::~Console() {
    // The edit box may outlive the console through another reference, so it must let go of the
    // delegate before that is destroyed. It is null if `init` failed early.
    if (editBox_) {
        editBox_->setDelegate(nullptr);
    }
    delegate_.reset();
    // Destroys the pools in the reverse of the order in which they were added.
    while (!commandPools_.empty()) {
        commandPools_.pop_back();
    }
}

bool Console::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowTouches(true);
    setContentSize({stage::Director::instance().windowSize().width, Height});
    // Must exist before `addEditBox`, which passes its address on.
    delegate_ = std::make_unique<detail::ConsoleDelegate>(this);

    addChild(stage::ColorLayer::create(stage::Color::Black.withAlpha(100), contentSize()));
    addEditBox();
    addComponent(dialog::DialogComponent::create());
    return true;
}

void Console::addEditBox() {
    auto* background = stage::NineSlice::create();
    background->setVisible(false);

    editBox_ = stage::EditBox::create(contentSize(), background);
    editBox_->setSwallowTouches(false);
    editBox_->setAnchor({0.5f, 1});
    editBox_->setNormalizedPosition({0.5f, 1});
    editBox_->setCapitalizes(true);
    editBox_->setFont("Arial", 20);
    editBox_->setTextColor({200, 200, 200});
    editBox_->setDelegate(delegate_.get());
    editBox_->addComponent(dialog::DialogComponent::create());
    addChild(editBox_);
}

void Console::addCommandPool(std::unique_ptr<detail::CommandPoolBase> pool) {
    commandPools_.push_back(std::move(pool));
}

bool Console::onTouchBegan(const stage::Touch& touch, stage::Event& event) {
    editBox_->beginEditingOnTap();
    return Widget::onTouchBegan(touch, event);
}

void Console::onTouchMoved(const stage::Touch& touch, stage::Event& event) {
    Widget::onTouchMoved(touch, event);
    const stage::Point delta = touch.delta();
    setPosition(position() + delta);
    // A single move of (3, 1) gives 10 and counts as a drag; (3, 0) gives 9 and does not. The next
    // touch arms editing again in `onTouchBegan`.
    if (delta.x * delta.x + delta.y * delta.y >= DragThreshold) {
        // A drag must not end in typing.
        editBox_->setTouchEventListener(nullptr);
    }
}

} // namespace jw
