/*
 * Writes one-element scene files, loads them through the scene opener and checks how labels and
 * buttons take their text from a key. The key arrives as a custom property while the file is read,
 * and later changes of arguments or language rebuild the text from it.
 */
#include "Classes/common/MultilingualText.hpp"

#include "Classes/common/MultilingualButton.hpp"
#include "Classes/common/MultilingualLabel.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/base/Value.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Props.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

struct MultilingualTextTest : GameTest {
    template <class T>
    T* load(std::string_view element) {
        resources.writeScene("Sample", element);
        // The cast gives null for another class, so T must match the element's tag.
        return add(dynamic_cast<T*>(SceneOpener{}.read("Sample")));
    }

    ResourceFolder resources;
};

TEST_F(MultilingualTextTest, ALabelFollowsItsKeyItsArgumentsAndTheLanguage) {
    setLanguage(Language::English);
    auto* label = load<MultilingualLabel>(R"(<MultilingualLabel multilingual_key="received_money_with_amount"/>)");
    // No arguments are set yet, so the placeholder is empty and leaves two spaces side by side.
    EXPECT_EQ(label->string(), "You received  chips!");

    label->setFormat({"5"});
    // Neither assignment may change the key: the first names another node as its target and the
    // second another property.
    label->assignCustomProperty(scene(), "multilingual_key", "info_dialog_ok");
    label->assignCustomProperty(label, "other_key", "info_dialog_ok");
    EXPECT_EQ(label->getText(), "You received 5 chips!");

    setLanguage(Language::Vietnamese);
    EXPECT_EQ(label->getText(), text("received_money_with_amount", {"5"}));
}

TEST_F(MultilingualTextTest, AMissingKeyIsReportedAndLeavesTheFilesText) {
    auto* label = load<MultilingualLabel>(R"(<MultilingualLabel string="plain"/>)");
    EXPECT_EQ(label->getText(), "plain");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("onNodeLoaded")));

    label = load<MultilingualLabel>(R"(<MultilingualLabel multilingual_key="12"/>)");
    // The key is kept although it is reported, and Contains leaves room for further reports from
    // the same load.
    EXPECT_EQ(label->getKey(), "12");
    EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("assignCustomProperty")));
}

TEST_F(MultilingualTextTest, AButtonsTitleShrinksIntoNineTenthsOfItsWidth) {
    auto* button = load<MultilingualButton>(
        R"(<MultilingualButton size="60 20" titleFontSize="16" multilingual_key="video_dialog_watch"/>)");
    for (const Language language : {Language::English, Language::Vietnamese}) {
        setLanguage(language);
        const stage::TextLayout& title = button->titleLabel()->layout();
        EXPECT_EQ(button->getText(), text("video_dialog_watch"));
        EXPECT_LT(title.fontSize, 16);
        // Nine tenths of the width of 60 is 54. The size must drop below 16 in both languages,
        // which shows that the title is fitted again after a language change.
        EXPECT_LE(title.textSize.width, 54);
    }
}

} // namespace
} // namespace vesko
