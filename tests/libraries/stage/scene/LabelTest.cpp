/*
 * Lays out and draws labels, then checks wrapping, shrinking, alignment, effects, sharpness and
 * behaviour on bad input. Two kinds of evidence are used: the layout's letters and sizes, read
 * directly, and the box of lit pixels measured on a screenshot. Most visual tests place the
 * label's top left corner at one fixed point, so the expected coordinates can be worked out by
 * hand. The measured widths depend on the font, so tests derive their limits from other labels and
 * not from constants.
 */
#include "libraries/stage/scene/Label.hpp"

#include "libraries/stage/base/Utf8.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/Renderer.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Labels : public support::StageTest {
protected:
    /// With its top left corner at (100, 200).
    Label* addLabel(std::string_view text, float fontSize) {
        Label* label = add(Label::create(text, fontSize));
        label->setAnchor({0, 1});
        label->setPosition({100, 200});
        return label;
    }

    /// The box, in points, round the pixels that are more than half lit in one channel.
    Rect ink(std::uint8_t Color::*channel = &Color::red) {
        const Image picture = screenshot();
        // Points per pixel, since the window is 320 points high whatever its pixels. A picture 640
        // high gives 0.5.
        const float side = 320.0f / float(picture.height());
        std::optional<Rect> box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.at(x, y).*channel > 127) {
                    // Picture rows count downwards and points upwards, so row y has its lower edge
                    // at 320 - (y + 1) * side. With a side of 0.5, row 0 spans 319.5 to 320.
                    const Rect pixel{{float(x) * side, 320 - float(y + 1) * side}, {side, side}};
                    // The first lit pixel becomes the box itself. Starting from an empty rectangle
                    // would stretch the result to the origin.
                    box = box.value_or(pixel).united(pixel);
                }
            }
        }
        return box.value_or(Rect{});
    }

    /// The letters of each line, without spaces.
    static std::vector<std::string> lines(const Label* label) {
        // Sorted from the greatest height down, which is reading order. Letters share a line when
        // their pens have exactly the same height, and a blank line leaves no entry.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const auto& [code, pen] : label->layout().letters) {
            byHeight[pen.y] += encodeUtf8({&code, 1});
        }
        std::vector<std::string> found;
        for (const auto& [height, line] : byHeight) {
            found.push_back(line);
        }
        return found;
    }

    // Uses size 20 like the labels it is compared with, since a width from another size would not
    // match their wrapping.
    static float widthOf(std::string_view text) { return Label::create(text, 20)->contentSize().width; }
};

TEST_F(Labels, WrapBetweenWordsAndBreakOnlyWhatCannotFit) {
    const struct {
        std::string_view text;
        float width;
        std::vector<std::string> lines;
        // Counted separately because blank lines add height without adding letters.
        int lineCount;
    } cases[] = {
        {"Bạn có muốn thoát", widthOf("Bạn có muốn thoát"), {"Bạncómuốnthoát"}, 1},
        {"Bạn có   muốn thoát", widthOf("muốn thoát"), {"Bạncó", "muốnthoát"}, 2},
        {"a 0000000", widthOf("000"), {"a", "000", "000", "0"}, 4},
        {"WW", 1, {"W", "W"}, 2},
        {"one\r\n\r\ntwo", 0, {"one", "two"}, 3},
        {"", 0, {}, 0},
    };
    for (const auto& [text, width, expected, lineCount] : cases) {
        Label* label = Label::create(text, 20);
        label->setBox({width, 0});
        EXPECT_EQ(lines(label), expected);
        // A line is 24 high at size 20.
        EXPECT_FLOAT_EQ(label->contentSize().height, float(lineCount) * 24);
    }
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.2f) << "no kerning";
    EXPECT_NEAR(widthOf("fi"), widthOf("f") + widthOf("i"), 0.05f) << "spaced as a ligature";
}

TEST_F(Labels, ShrinkNoMoreThanTheyMustAndGrowBack) {
    Label* label = Label::create("Continue", 20);
    label->setBox({widthOf("Continue") / 2, 100});
    label->setOverflow(Overflow::Shrink);
    EXPECT_THAT(lines(label), ElementsAre("Continue"));
    // Half the width needs half the size, so 10 is the upper limit, and the result may fall
    // slightly short of it.
    EXPECT_NEAR(label->layout().fontSize, 9.8f, 0.2f);

    // Five lines of 24 make 120, more than the 100 available, so this time it is the height that
    // forces the shrinking.
    label->setText("A\nB\nC\nD\nE");
    EXPECT_NEAR(label->layout().textSize.height, 89.5f, 1.5f) << "all but half a line of the box";

    label->setText("OK");
    // Fitting starts from the size asked for, not from the last shrunken one; otherwise a short
    // text would stay small.
    EXPECT_EQ(label->layout().fontSize, 20);
}

TEST_F(Labels, AlignInTheirBox) {
    Label* label = addLabel("HH", 20);
    // With its top left corner at (100, 200) the box spans x from 100 to 300 and y from 100 to
    // 200, so its centre is (200, 150). The ink stops slightly short of the edges because letters
    // have space around them.
    label->setBox({200, 100});
    EXPECT_NEAR(ink().left(), 101, 1.5f);
    EXPECT_NEAR(ink().top(), 195, 1);

    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Center);
    EXPECT_THAT(ink().center(), support::isNear({200, 150}, 0.6f));

    label->setHorizontalAlignment(HorizontalAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Bottom);
    EXPECT_NEAR(ink().right(), 299, 1.5f);
    EXPECT_NEAR(ink().bottom(), 105, 1);
}

TEST_F(Labels, StackedAccentsAndOverhangsLeaveTheLetterInPlace) {
    Label* label = addLabel("A", 100);
    const Rect plain = ink();
    label->setText("Ẳ");
    // The baseline stays put and the accents grow upwards. A layout that fitted the ink to the top
    // would push the letter down.
    EXPECT_NEAR(ink().bottom(), plain.bottom(), 0.1f);
    EXPECT_GT(ink().top(), plain.top() + 25);

    label->setText("ĩ");
    // The accent reaches left of the label's own edge at 100 and must not be cut off there.
    EXPECT_LT(ink().left(), 99);
}

TEST_F(Labels, HaveAnEvenOutlineAndAShadowBehind) {
    Label* label = addLabel("Ệt", 60);
    // Fill, outline and shadow each get a colour channel of their own, so ink can measure them
    // separately in the same picture.
    label->setTextColor({255, 0, 0});
    label->setOutline(TextOutline{{0, 255, 0}, 3});
    label->setShadow(TextShadow{{0, 0, 255}, {10, -10}});

    const Rect fill = ink(&Color::red);
    const Rect outline = ink(&Color::green);
    // The outline reaches 3 points further to the left and below. The equal centres then prove
    // that it is just as wide on the other sides.
    EXPECT_THAT(outline.origin, support::isNear(fill.origin - Point{3, 3}, 1));
    EXPECT_THAT(outline.center(), support::isNear(fill.center(), 0.6f));
    // The shadow is compared with the outline, not the fill, since it is cast by the outlined
    // shape.
    EXPECT_NEAR(ink(&Color::blue).right(), outline.right() + 10, 1);
    EXPECT_NEAR(ink(&Color::blue).bottom(), outline.bottom() - 10, 1);
    EXPECT_EQ(director().renderer()->counters().drawCalls, 1);

    // Dropped by 100 so that the shadow lies clear of the letters, which would otherwise cover
    // part of its blurred edge.
    label->setShadow(TextShadow{{0, 0, 255}, {0, -100}, 8});
    EXPECT_LT(ink(&Color::blue).size.height, outline.size.height - 2) << "a blur thins the accents away";
}

TEST_F(Labels, AreSharpInAnyWindowAndAtAnyScale) {
    // A small window with a large scale and a large window with none both magnify the letter, by
    // different routes.
    for (const auto& [window, scale] : {std::pair{support::SmallWindow, 8.0f}, {{2400, 1600}, 1.0f}}) {
        restart(window);
        addLabel("I", 20)->setScale(scale);
        const float middle = ink().center().y;
        const Image picture = screenshot();
        // Turns the height in points into a row counted from the top. In the window 1600 high a
        // point is 5 pixels, so a middle 100 points below the top is row 500.
        const auto row = picture.row(int((320 - middle) * float(window.height) / 320));
        const auto blurred = [](Color pixel) { return 25 < pixel.red && pixel.red < 230; };
        // The row crosses two edges of the stem, so two partly lit pixels for each make 4. A
        // letter stretched from a smaller picture would have more.
        EXPECT_LE(std::ranges::count_if(row, blurred), 4) << "more than two pixels to an edge";
        EXPECT_GE(std::ranges::count(row, Color::White), 10);
    }
}

TEST_F(Labels, KeepTheirLettersWhenTheAtlasOverflows) {
    addLabel("Thắng", 30);
    const Image before = screenshot();
    const Rect box = ink();

    Label* filler = addLabel("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz", 250);
    filler->setOutline(TextOutline{});
    // Draws the filler before it is removed, as the letters have to be used in a frame to crowd
    // the atlas.
    step();
    filler->removeFromParent();
    // Compares every pixel: the first label was not touched, so it must look the same even if its
    // letters had to be placed anew.
    EXPECT_TRUE(screenshot() == before);

    scene()->removeAllChildren();
    addLabel("Thắng", 30);
    EXPECT_EQ(ink(), box);
}

TEST_F(Labels, SurviveBadTextAndBadFontsWithOneLine) {
    // Two bytes begin a sequence that "z" cuts short. Each becomes its own replacement character,
    // and the letter after them survives.
    EXPECT_THAT(lines(addLabel("a\xE1\xBBz", 20)), ElementsAre("a\uFFFD\uFFFDz"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("UTF-8")));

    const std::string font = Files::instance().load("Resources-main/fonts/RobotoCondensed-Bold.ttf").value();
    // Nothing, a fragment and half of the file: each must be refused with a single line that names
    // the file.
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, font.size() / 2}) {
        EXPECT_FALSE(Font::load(writableFolder().write("cut.ttf", font.substr(0, length)))) << length;
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("cut.ttf")));
    }

    restart();
    // The folder does not contain the labels' font. Both labels need it and draw nothing, but the
    // failure is reported once rather than once per label.
    Files::instance().setResourceRoot(writableFolder().path());
    addLabel("one", 20);
    addLabel("two", 20);
    EXPECT_EQ(ink(), Rect{});
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Roboto")));
}

} // namespace
} // namespace stage
