/*
 * Checks how the background picture is scaled to the 480 by 320 window and that it follows the
 * player's choice of background. Each test writes a one-element scene with the attributes it needs
 * and opens it through SceneOpener, together with a fit policy.
 */
#include "Classes/common/BackgroundSprite.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Props.hpp"

namespace vesko {
namespace {

using namespace support;

struct BackgroundSpriteTest : GameTest {
    BackgroundSprite* load(std::string_view attributes, FitPolicy policy = FitPolicy::Cover) {
        resources.writeScene("BackgroundSprite", fmt::format("<BackgroundSprite {}/>", attributes));
        return SceneOpener{}.openNode<BackgroundSprite>("BackgroundSprite", policy);
    }

    static stage::Texture* picture(std::string_view file) { return stage::TextureCache::instance().load(file); }

    ResourceFolder resources;
};

TEST_F(BackgroundSpriteTest, FitsTheWindowByItsPolicy) {
    const BackgroundSprite* covering = load(R"(size="512 512")");
    // The width needs 480 / 512 = 0.9375 and the height 320 / 512 = 0.625. Cover uses the larger
    // for both, so no edge is left bare; Stretch takes each by itself.
    EXPECT_EQ(covering->scaleX(), 0.9375f);
    EXPECT_EQ(covering->scaleY(), 0.9375f);

    const BackgroundSprite* stretched = load(R"(size="512 512")", FitPolicy::Stretch);
    EXPECT_EQ(stretched->scaleX(), 0.9375f);
    EXPECT_EQ(stretched->scaleY(), 0.625f);

    EXPECT_FLOAT_EQ(load("")->boundingBox().size.height, 320);
}

TEST_F(BackgroundSpriteTest, FollowsTheChoiceAndNoOtherSetting) {
    jw::set<BackgroundIndexData>(1);
    const BackgroundSprite* cloth = add(load(R"(frame="background-0.jpg")"));
    // The chosen index wins over the frame named in the scene.
    EXPECT_EQ(cloth->texture(), picture("background-1.jpg"));

    jw::set<BackgroundIndexData>(2);
    // The avatar is set to 0 while the background stays at 2. A sprite that took the value of just
    // any changed setting as its index would now show picture 0.
    jw::set<AvatarIndexData>(0);
    EXPECT_EQ(cloth->texture(), picture("background-2.jpg"));
}

} // namespace
} // namespace vesko
