/*
 * Draws through the shader helpers and reads pixels back from the window, so the generated sources
 * are judged by what they paint. The blur tests compare a single white dot with a bell curve
 * computed here, and then look at names, sharing and source text. The others follow a shader
 * through the loss of the renderer and through misuse, where the recorded problem lines are part
 * of the result.
 */
#include <cmath>

#include "libraries/jw-library/JWShaderManager.hpp"
#include "libraries/jw-library/JWShaderSource.hpp"
#include "libraries/jw-library/JWShaderUtils.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

using stage::Color;
using support::looksLike;
using testing::ElementsAre;
using testing::HasSubstr;

class Shaders : public support::StageTest {
protected:
    /// Shows 32 by 32 black pixels with one white one at (16, 16), counted from the window's bottom left.
    void showDotThrough(stage::ProgramState* state) {
        stage::Image image{32, 32, Color::Black};
        // Image rows count from the top, so row 15 of 32 is the one 16 above the bottom.
        image.at(16, 15) = Color::White;
        auto* sprite = add(stage::Sprite::createWithTexture(stage::Texture::create(image)));
        sprite->setAnchor({});
        sprite->setProgramState(state);
    }

    static std::string filling(std::string_view color) {
        return detail::fragmentSource("", fmt::format("gl_FragColor = vec4({}, 1.0);", color));
    }
};

TEST_F(Shaders, BlurSpreadsADotIntoTheBellAlongOneAxis) {
    constexpr float Sigma = 2;
    const auto bell = [](int distance) { return std::exp(-0.5f * float(distance * distance) / (Sigma * Sigma)); };

    for (const bool vertical : {false, true}) {
        // Linear sampling is tried with an even and an odd radius, as an odd one can't be split
        // into pairs; all three must paint the same bell.
        for (const auto& [radius, linear] : {std::pair{4, true}, {4, false}, {3, true}}) {
            const auto create = vertical ? createVerticalBlurProgram : createHorizontalBlurProgram;
            showDotThrough(stage::ProgramState::create(create(32, radius, linear, Sigma)));

            float total = 0;
            // Dividing by the sum over the whole radius keeps the dot's brightness. For radius 4
            // and sigma 2 the sum is about 4.90, so the centre is 255 / 4.90, or 52.
            for (int distance = -radius; distance <= radius; ++distance) {
                total += bell(distance);
            }
            // The half steps aim at the middle of pixel (16, 16).
            const stage::Point dot{16.5f, 16.5f};
            const stage::Point along = vertical ? stage::Point{0, 1} : stage::Point{1, 0};
            // Going to 5, past the largest radius, also shows that the blur ends where it should.
            for (int distance = -5; distance <= 5; ++distance) {
                const auto grey = std::uint8_t(std::abs(distance) > radius ? 0 : 255 * bell(distance) / total + 0.5f);
                EXPECT_THAT(pixel(dot + along * float(distance)), looksLike({grey, grey, grey}))
                    << vertical << radius << linear << ' ' << distance;
            }
            // One pixel across the axis must stay black, or the blur would spread both ways.
            EXPECT_THAT(pixel(dot + stage::Point{along.y, along.x}), looksLike(Color::Black));
        }
    }
}

TEST_F(Shaders, BlurProgramsAreNamedAndSharedAndPairTheirTaps) {
    stage::Program* program = createHorizontalBlurProgram(512, 4, true, 2);
    EXPECT_EQ(createHorizontalBlurProgram(512, 4, true, 2), program);
    // The name holds each argument, with the flag as 1 and sigma with six decimals; a change of
    // format would break lookups by name.
    EXPECT_EQ(ShaderManager::getInstance()->getProgram("jw_horizontal_blur_512_4_1_2.000000"), program);

    // One linear tap stands for two pixels, placed at their weighted mean. Pixels 3 and 4 weigh
    // 0.3247 and 0.1353, which gives (3 * 0.3247 + 4 * 0.1353) / 0.46, or 3.294. Two taps on each
    // side of the centre make four coordinates.
    EXPECT_THAT(createBlurVertexShader(false, 512, 4, true, 2),
                testing::AllOf(HasSubstr("vec2 v_blurTexCoords[4];"), HasSubstr("[0] = v_texCoord + vec2(-3.2942"),
                               HasSubstr("[2] = v_texCoord + vec2( 1.4073")));
    EXPECT_THAT(createBlurVertexShader(true, 512, 3, true, 2),
                HasSubstr("    v_blurTexCoords[3] = v_texCoord + vec2(0.0,  1.0000000000 / 512.0);\n"));

    // So narrow a bell that its outer weights are zero.
    EXPECT_NE(createVerticalBlurProgram(512, 4, true, 0.1f), nullptr);
}

TEST_F(Shaders, AreRebuiltInPlaceWhenTheRendererIsMadeAnew) {
    auto shader = Shader::create("green", detail::vertexSource(), filling("0.0, 1.0, 0.0"));
    showDotThrough(shader->createProgramState());
    // The program is kept by plain pointer, as it is used again after the shader is gone; the
    // sprite still draws with it then.
    const auto spoil = [program = shader->getProgram()] {
        program->build(detail::vertexSource(), filling("1.0, 0.0, 0.0"));
    };

    spoil();
    // The shader answers by building its own green source into the same program, so the sprite's
    // state needs no replacement.
    director().events().dispatch("event_renderer_recreated");
    EXPECT_THAT(pixel({5, 5}), looksLike({0, 255, 0}));

    spoil();
    shader.reset();
    // With the shader destroyed nobody answers the event, and the red stays.
    director().events().dispatch("event_renderer_recreated");
    EXPECT_THAT(pixel({5, 5}), looksLike({255, 0, 0}));
}

TEST_F(Shaders, MisuseWritesAnAssertionLine) {
    ShaderManager* manager = ShaderManager::getInstance();
    manager->addShader("twice", detail::vertexSource(), filling("1.0, 1.0, 1.0"));
    // The second registration is refused and its empty sources are dropped, so the first program
    // remains usable.
    manager->addShader("twice", "", "");
    EXPECT_NE(manager->getProgram("twice"), nullptr);
    EXPECT_EQ(manager->getProgram("unknown"), nullptr);
    EXPECT_EQ(manager->createProgramState("unknown"), nullptr);
    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("addShader"), HasSubstr("getProgram"), HasSubstr("createProgramState")));

    const auto broken = Shader::create("broken", detail::vertexSource(), "nonsense");
    // A failed build is not remembered: the second attempt logs the same two lines again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(broken->createProgramState(), nullptr);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Cannot build"), HasSubstr("getProgram")));
    }
}

} // namespace
} // namespace jw
