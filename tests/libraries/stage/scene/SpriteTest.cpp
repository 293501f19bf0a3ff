/*
 * Checks sprites and nine-slice panels by the colours they put on screen. The fixture writes a
 * picture and a property list to the writable folder and loads them as a sheet, so each test can
 * take "grid.png" from the shared frame cache. As the nine cells differ in colour, one pixel tells
 * which part of the frame is drawn at a point. Failures are read back as reported problems, which
 * must name the file or frame at fault.
 */
#include "libraries/stage/scene/Sprite.hpp"

#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/scene/NineSlice.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using support::looksLike;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view GridRect = "<key>x</key><integer>8</integer><key>y</key><integer>4</integer>"
                                      "<key>width</key><integer>48</integer><key>height</key><integer>48</integer>";

/// Has a sheet whose frame "grid.png" is 3 by 3 cells of 8 points, each in a colour of its own.
class Sprites : public support::StageTest {
protected:
    Sprites() {
        // Two pixels make a point, so the frame's 48 pixels come to 24 points and the whole
        // picture's 64 to 32.
        setContentScale(2);
        Image picture{64, 64};
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                picture.at(8 + x, 4 + y) = cell(x / 16, y / 16);
            }
        }
        picture.savePng(writableFolder().path("sheet.png"));
        EXPECT_TRUE(addSheet("sheet.png", "grid.png", GridRect));
    }

    /// Counted from the top left.
    static Color cell(int column, int row) { return {std::uint8_t(100 * column), std::uint8_t(100 * row), 255}; }

    // Each call overwrites the same list file, so a list has to be loaded before the next one is
    // written.
    bool addSheet(std::string_view texture, std::string_view frame, std::string_view rect) {
        const auto list = fmt::format("<plist><dict><key>texture</key><string>{}</string><key>frames</key>"
                                      "<dict><key>{}</key><dict>{}</dict></dict></dict></plist>",
                                      texture, frame, rect);
        return SpriteFrameCache::instance().addSheet(writableFolder().write("sheet.plist", list));
    }

    template <class T>
    T* addAtOrigin(T* sprite) {
        sprite->setAnchor({});
        return add(sprite);
    }
};

TEST_F(Sprites, ShowTheirFrameUprightOrMirrored) {
    Sprite* sprite = addAtOrigin(Sprite::createWithFrameName("grid.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{24, 24}));
    // Screen points count from the bottom left but cells from the top left, so a height of 20 out
    // of 24 falls in row 0.
    EXPECT_THAT(pixel({4, 20}), looksLike(cell(0, 0)));
    EXPECT_THAT(pixel({20, 4}), looksLike(cell(2, 2)));

    sprite->setFlippedX(true);
    EXPECT_THAT(pixel({4, 20}), looksLike(cell(2, 0)));

    ASSERT_TRUE(sprite->setFile(writableFolder().path("sheet.png")));
    EXPECT_EQ(sprite->contentSize(), (Size{32, 32}));
    // The sheet and the plain file name the same picture, and both have to end up with one shared
    // texture.
    EXPECT_EQ(sprite->texture(), SpriteFrameCache::instance().find("grid.png")->texture());
}

TEST_F(Sprites, ANineSliceKeepsItsCornersUntilTheyNoLongerFit) {
    NineSlice* panel = addAtOrigin(NineSlice::create());
    panel->setContentSize({200, 100});
    panel->setFrameName("grid.png");
    // The samples fit corners of 8 points: 6 from the left and 6 from the top is still corner,
    // while 30 across is already the stretched middle column.
    EXPECT_THAT(pixel({6, 94}), looksLike(cell(0, 0)));
    EXPECT_THAT(pixel({30, 94}), looksLike(cell(1, 0)));
    EXPECT_THAT(pixel({30, 20}), looksLike(cell(1, 1)));
    EXPECT_THAT(pixel({194, 5}), looksLike(cell(2, 2)));

    panel->setSliced(false);
    // Unsliced, a column is about 67 points wide and a row about 33 high, so the same point moves
    // from the middle cell to the bottom left one.
    EXPECT_THAT(pixel({30, 20}), looksLike(cell(0, 2)));

    panel->setSliced(true);
    panel->setInsets(Insets{.left = 16, .top = 8, .bottom = 8});
    // The left border now covers two columns at their natural size, so 12 points across is column
    // 1. The right inset is zero, and column 2 fills the rest of the width.
    EXPECT_THAT(pixel({12, 5}), looksLike(cell(1, 2)));
    EXPECT_THAT(pixel({50, 5}), looksLike(cell(2, 2)));

    // At half the height of its borders, the corners are half as wide too.
    panel->setContentSize({200, 8});
    // The borders need 8 + 8 points of height and get 8, a factor of 0.5. Six points across
    // therefore shows what lies 12 points into the frame, column 1; at full width it would be
    // column 0.
    EXPECT_THAT(pixel({6, 2}), looksLike(cell(1, 2)));
    EXPECT_THAT(pixel({1, 6}), looksLike(cell(0, 0)));
}

TEST_F(Sprites, WhatIsMissingOrMalformedGivesOneLineAndChangesNothing) {
    EXPECT_EQ(Sprite::createWithFile("absent.png"), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent.png")));

    Sprite* sprite = Sprite::createWithFrameName("grid.png");
    EXPECT_FALSE(sprite->setFrameName("absent.png"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent.png")));
    EXPECT_EQ(sprite->frame(), SpriteFrameCache::instance().find("grid.png"));

    EXPECT_FALSE(addSheet("absent.png", "new.png", GridRect));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent.png")));
    // The rectangle lacks its other three values, so the report names the frame and not the
    // texture.
    EXPECT_FALSE(addSheet("sheet.png", "new.png", "<key>x</key><integer>8</integer>"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("new.png")));
    EXPECT_EQ(SpriteFrameCache::instance().find("new.png"), nullptr);
}

TEST_F(Sprites, ASheetsPictureIsFirstReadWhenItIsDrawn) {
    writableFolder().write("broken.png", "no picture");
    // Adding the sheet succeeds because the file exists, unlike "absent.png" above. That it holds
    // no picture comes out at the first drawing.
    ASSERT_TRUE(addSheet("broken.png", "new.png", GridRect));
    addAtOrigin(Sprite::createWithFrameName("new.png"));
    EXPECT_THAT(takeProblems(), testing::IsEmpty());

    step();
    EXPECT_THAT(pixel({4, 4}), looksLike(Color::Black));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("broken.png")));
}

} // namespace
} // namespace stage
