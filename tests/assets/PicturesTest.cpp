/*
 * Checks that the pictures named by the code, the scene files and the settings can be found and
 * decoded, and that the sheets are well packed. The fixture loads the numbered sheets into the
 * shared frame cache before each test and empties it afterwards. Names are looked up there first,
 * and in two of the tests a file of that name will do instead. The last test reads the sheets
 * again, this time as raw property lists and pixels, to measure their size and the space around
 * each frame.
 */
#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Classes/components/DataIds.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/files/PropertyList.hpp"
#include "libraries/stage/graphics/Image.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "tests/assets/SceneNames.hpp"

namespace {

using Names = std::vector<std::string>;

/// Every way of taking one part from each list, joined in order.
Names combined(std::initializer_list<Names> lists) {
    // Starts with one empty string, not with an empty list, which would leave nothing to append
    // to.
    Names names{""};
    for (const Names& parts : lists) {
        // The exchange takes the names built so far and leaves `names` empty for the longer ones.
        // From {"a", "b"} and {"1", "2"} come a1, a2, b1, b2.
        for (const std::string& start : std::exchange(names, {})) {
            for (const std::string& part : parts) {
                names.push_back(start + part);
            }
        }
    }
    return names;
}

class Pictures : public testing::Test {
protected:
    Pictures() {
        files_.addSearchPath("Resources-main/ipadhd");
        // The number of sheets loaded is also the next number to try. After pack-0 and pack-1 the
        // size is 2, so pack-2 is looked for; the first gap in the numbers ends the search.
        while (files_.exists(fmt::format("pack-{}.plist", sheets_.size()))) {
            sheets_.push_back(fmt::format("pack-{}.plist", sheets_.size()));
            EXPECT_TRUE(frames_.addSheet(sheets_.back()));
        }
    }

    // The cache is a singleton, so its frames would otherwise outlive the test and could hide a
    // missing sheet in the next one.
    ~Pictures() override { frames_.clear(); }

    stage::Files& files_ = stage::Files::instance();
    stage::SpriteFrameCache& frames_ = stage::SpriteFrameCache::instance();
    Names sheets_;
};

TEST_F(Pictures, EveryFrameThatTheGameNamesIsOnASheet) {
    const Names rounds{"1", "2", "3", "4", "5", "6"};
    const Names ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // The first family alone makes 2 * 13 * 4 = 104 names, from big-icon-2-1 to classic-icon-A-4.
    // The extension is added at the lookup.
    const std::vector<Names> families{
        combined({{"big-icon-", "classic-icon-"}, ranks, {"-1", "-2", "-3", "-4"}}),
        combined({{"card-"}, {"back", "hilight", "hilight-big"}}),
        combined({{"ico-vong"}, rounds}),
        combined({{"ico-trung", "ico-xo", "ico-cup"}, {"bich", "chuon", "ro", "co"}}),
        combined({{"btn-gameplay-", "btn-freechip-", "btn-shop-", "flag-"}, {"vi", "en"}}),
        combined({{"promote-"}, {"selvora", "tolp", "varn", "drune"}}),
        combined({{"Toi"}, {"Nhat", "Nhi", "Ba", "Bon"}}),
        {"Thang", "Thua", "Toitrang", "ico-guctung", "ico-denlang", "ico-ketthuc"},
        {"btn-sound-on", "btn-sound-off", "img-vesko", "indicator-arrow", "light"},
        {"ahhh", "angry", "chongmat", "cry", "cry-2", "cry-3", "gg", "hehe", "hehe-2", "hehe-3"},
        {"killyou", "killyou-2", "oops", "pokerface", "pudency", "sad", "sleepy", "stick", "sweat"},
    };
    for (const Names& family : families) {
        for (const std::string& name : family) {
            EXPECT_TRUE(frames_.find(name + ".png")) << name;
        }
    }
}

TEST_F(Pictures, EveryPictureThatASceneNamesIsOnASheetOrDecodesAsAFile) {
    const std::set<std::string> names = support::namedByScenes("[A-Za-z]*[Ff]rame");
    // Without this, an empty set of names would let the loop below pass with nothing checked.
    EXPECT_GT(names.size(), 50u) << "The scenes were not found";
    for (const std::string& name : names) {
        EXPECT_TRUE(frames_.find(name) || (files_.exists(name) && stage::Image::load(name))) << name;
    }
}

TEST_F(Pictures, EveryFileThatTheGameNamesDecodes) {
    for (const char* name : {"icon.png", "switch-mask.png", "switch-on.png", "switch-off.png", "switch-button.png"}) {
        EXPECT_TRUE(stage::Image::load(name)) << name;
    }
}

TEST_F(Pictures, EveryChoiceOfTheSettingsHasAPictureAndNoPictureOffersMore) {
    const struct {
        std::string_view name;
        // `first` is the lowest number in use and `count` how many follow from it, so the avatars
        // run from 1 to `Count` and the others from 0 to one less than their count.
        std::size_t first, count;
    } choices[] = {
        {"avatar-{}.png", 1, vesko::PlayerProfile::Count},
        {"card-back-{}.png", 0, vesko::CardBackCount},
        {"thumbnail-{}.png", 0, vesko::BackgroundCount},
        {"background-{}.jpg", 0, vesko::BackgroundCount},
    };
    const auto isPicture = [&](std::string_view pattern, std::size_t number) {
        const std::string name = fmt::format(fmt::runtime(pattern), number);
        return frames_.find(name) || (files_.exists(name) && stage::Image::load(name));
    };
    for (const auto& [name, first, count] : choices) {
        for (std::size_t number = first; number < first + count; ++number) {
            EXPECT_TRUE(isPicture(name, number)) << name << " " << number;
        }
        // Tries the one number after the last. With `first` 1 and `count` 6, pictures 1 to 6 must
        // exist and 7 must not.
        EXPECT_FALSE(isPicture(name, first + count)) << name << ": a picture that no setting offers";
    }
}

/// Whether anything shows in the rectangle, which may reach beyond the image.
bool hasInk(const stage::Image& image, int left, int top, int width, int height) {
    // Clamping to the image lets callers ask about strips past its edges; a rectangle wholly
    // outside has no pixels to visit and counts as blank.
    for (int y = std::max(top, 0); y < std::min(top + height, image.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, image.width()); ++x) {
            if (image.at(x, y).alpha != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(Pictures, SheetsKeepToTheBudgetAndTheirFramesAreDrawnAndLieApart) {
    constexpr int Gap = 8;
    std::size_t bytes = 0;
    for (const std::string& name : sheets_) {
        const stage::ValueMap sheet = stage::readPropertyList(name).value();
        const stage::Image image = stage::Image::load(sheet.at("texture").toString()).value();
        bytes += image.pixels().size_bytes();
        // Width times height is a power of two only if both sides are, so one test of the pixel
        // count covers the two.
        EXPECT_TRUE(std::has_single_bit(image.pixels().size())) << name << " cannot be mipmapped";

        for (const auto& [frame, place] : sheet.at("frames").toMap()) {
            const int x = place["x"].toInt(), y = place["y"].toInt(), width = place["width"].toInt(),
                      height = place["height"].toInt();
            EXPECT_TRUE(hasInk(image, x, y, width, height)) << frame << " is blank";
            // Looks to the right and below only, because a neighbour to the left or above finds
            // this frame in its own strips. For x 100 and width 50, columns 150 to 157 must be
            // blank. Both strips reach 8 pixels past the corners, which covers diagonal
            // neighbours.
            EXPECT_FALSE(hasInk(image, x + width, y - Gap, Gap, height + 2 * Gap) ||
                         hasInk(image, x - Gap, y + height, width + 2 * Gap, Gap))
                << frame << " has a neighbour too near";
        }
    }
    // Fails when no sheet was loaded, as the loop would then have checked nothing.
    EXPECT_GT(bytes, 0u);
    // The limit is 48 * 1,048,576 = 50,331,648 bytes of decoded pixels over all sheets together,
    // whatever the files take on disk.
    EXPECT_LE(bytes, 48u << 20);
}

} // namespace
