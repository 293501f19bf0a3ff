/*
 * Checks how an edit box takes the keyboard, edits its text and gives the keyboard up again. The
 * fixture is itself the delegate of its boxes and writes both the text and the other callbacks to
 * one list, so their order can be compared as well. Touches and keys come in through the base
 * fixture.
 */
#include "libraries/stage/widgets/EditBox.hpp"

#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using testing::ElementsAre;

class Typing : public support::StageTest, public EditBoxDelegate {
protected:
    EditBox* addBox(float y) {
        auto* box = add(EditBox::create({200, 30}));
        box->setPosition({150, y});
        box->setDelegate(this);
        return box;
    }

    void editBoxEditingDidBegin(EditBox*) override { heard_.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { heard_.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard_.push_back(text); }
    void editBoxReturn(EditBox*) override { heard_.push_back("return"); }

    std::vector<std::string> heard_;
};

TEST_F(Typing, TakesTextFromATapToTheReturnKeyAndErasesWholeLetters) {
    EditBox* box = addBox(100);
    box->setCapitalizes(true);

    // Nothing is being edited yet, so this letter must not be heard.
    type("x");
    tap(box);
    pressKey(Key::Backspace);
    type("a\nbệ");
    pressKey(Key::Backspace);
    pressKey(Key::Enter);
    type("x");

    // Backspace on the empty box reports nothing, and the line break is dropped. The last letter
    // takes several bytes in UTF-8, yet one Backspace removes it whole.
    EXPECT_THAT(heard_, ElementsAre("begin", "A", "AB", "ABệ", "AB", "end", "return"));
    EXPECT_EQ(box->text(), "AB");
}

TEST_F(Typing, TheKeyboardIsGivenUpToAnotherBoxATouchElsewhereTheBackKeyAndRemoval) {
    int backKeys = 0;
    auto* keys = KeyListener::create();
    keys->onReleased = [&](Key, Event&) { ++backKeys; };
    director().events().addListener(keys, scene());
    // The reference keeps the box alive, as it is still asked for its state after its removal.
    const Ref<EditBox> first = addBox(100);
    EditBox* second = addBox(200);

    // Removal has to come last, because the loop taps the first box again before each ending.
    const std::function<void()> endings[] = {
        [&] { tap(second); },
        [&] {
            tap({400, 300});
        },
        [&] { pressBack(); },
        [&] { first->removeFromParent(); },
    };
    for (const auto& end : endings) {
        tap(first);
        EXPECT_TRUE(first->isEditing());
        end();
        EXPECT_FALSE(first->isEditing());
    }
    EXPECT_EQ(backKeys, 0);
    // The first box ends four times. The second ends once, when the next round taps the first box
    // again.
    EXPECT_THAT(heard_, testing::Contains("end").Times(5));
}

} // namespace
} // namespace stage
