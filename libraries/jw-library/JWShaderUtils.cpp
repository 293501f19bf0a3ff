/*
 * Writes the GLSL for a colour adjustment and a two-pass Gaussian blur, and registers each program
 * with the `ShaderManager` under a fixed or computed name. For a blur, the weights are computed
 * first, then turned into a kernel of sample offsets, from which both shaders are written. The
 * vertex shader works out the sample coordinates and the fragment shader adds up the weighted
 * texels. Both derive the kernel separately, so they must be given the same radius, `linear` and
 * sigma, or their varying arrays will not match.
 */
#include "libraries/jw-library/JWShaderUtils.hpp"

#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "libraries/jw-library/JWShaderManager.hpp"
#include "libraries/jw-library/JWShaderSource.hpp"

namespace jw {
namespace {

/// One sample: how many pixels from the centre, and its share of the result.
struct Tap {
    float offset;
    float weight;
};

struct Kernel {
    float centreWeight;
    /// From the farthest on the negative side to the farthest on the positive side, without the centre.
    std::vector<Tap> taps;
};

/// For the distances from 0 to `radius`. Both sides together come to 1.
std::vector<float> gaussianWeights(std::size_t radius, float sigma) {
    std::vector<float> weights;
    float total = 0;
    for (std::size_t distance = 0; distance <= radius; ++distance) {
        const float deviations = float(distance) / sigma;
        weights.push_back(0.3989423f / sigma * std::exp(-0.5f * deviations * deviations));
        // Every distance but 0 is sampled on both sides, so it counts twice. For radius 2 and
        // sigma 1 the raw weights 0.3989, 0.2420 and 0.0540 total 0.9909, and become 0.4026,
        // 0.2442 and 0.0545.
        total += (distance == 0 ? 1 : 2) * weights.back();
    }
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

Kernel kernelOf(std::size_t radius, bool linear, float sigma) {
    const std::vector<float> weights = gaussianWeights(radius, sigma);
    // Pairs are (1, 2), (3, 4) and so on. An odd radius would leave its last distance without a
    // partner, and `weights[distance + 1]` would read past the end.
    const bool paired = linear && radius % 2 == 0;

    Kernel kernel{weights[0], {}};
    for (std::size_t distance = 1; distance <= radius; distance += paired ? 2 : 1) {
        Tap tap{float(distance), weights[distance]};
        // Far out on a narrow bell both weights are zero, and there is nothing to divide.
        if (paired && weights[distance + 1] > 0) {
            // One filtered read between two pixels returns both, mixed by its position. The weight
            // must grow first, since the offset divides by the sum. With 0.2442 and 0.0545 the tap
            // weighs 0.2987 and sits at 1 + 0.0545 / 0.2987 = 1.182.
            tap.weight += weights[distance + 1];
            tap.offset += weights[distance + 1] / tap.weight;
        }
        // Distances grow, so adding at both ends keeps the taps sorted from negative to positive.
        // Their count is even, and the centre belongs at the middle index.
        kernel.taps.insert(kernel.taps.begin(), {-tap.offset, tap.weight});
        kernel.taps.push_back(tap);
    }
    return kernel;
}

std::string declarationOf(const Kernel& kernel) {
    return fmt::format("varying mediump vec2 v_blurTexCoords[{}];\n", kernel.taps.size());
}

stage::Program* blurProgram(bool vertical, std::size_t textureSize, std::size_t radius, bool linear, float sigma) {
    // The name carries every argument that shapes the sources, such as
    // `jw_horizontal_blur_256_4_1_2.000000`, so different blurs do not take each other's program.
    // Sigma counts to six decimals.
    const std::string name = fmt::format("jw_{}_blur_{}_{}_{:d}_{:.6f}", vertical ? "vertical" : "horizontal",
                                         textureSize, radius, linear, sigma);
    ShaderManager* manager = ShaderManager::getInstance();
    // Asking first avoids writing the sources again, and `addShader` would assert on a name that
    // is taken.
    if (!manager->isAdded(name)) {
        manager->addShader(name, createBlurVertexShader(vertical, textureSize, radius, linear, sigma),
                           createBlurFragmentShader(radius, linear, sigma));
    }
    return manager->getProgram(name);
}

} // namespace

stage::ProgramState* createHsvProgramState() {
    constexpr std::string_view Name = "jw_hsv_program";
    // The matrix is for straight colours, so the alpha is divided out first. Unclamped, a brightened edge would glow.
    constexpr std::string_view Statements = R"(    vec4 texel = texture2D(u_texture, v_texCoord, {:.2f});
    vec4 adjusted = u_hsv * vec4(texel.rgb / max(texel.a, 0.001), 1.0);
    gl_FragColor = vec4(clamp(adjusted.rgb, 0.0, 1.0), 1.0) * texel.a * v_fragmentColor;
)";

    ShaderManager* manager = ShaderManager::getInstance();
    if (!manager->isAdded(Name)) {
        manager->addShader(Name, detail::vertexSource(),
                           detail::fragmentSource("uniform mat4 u_hsv;\n", fmt::format(Statements, stage::MipmapBias)));
    }
    // The program is shared but the state is new with each call. `u_hsv` is not set here.
    return manager->createProgramState(Name);
}

stage::Program* createHorizontalBlurProgram(std::size_t width, std::size_t radius, bool linear, float sigma) {
    return blurProgram(false, width, radius, linear, sigma);
}

stage::Program* createVerticalBlurProgram(std::size_t height, std::size_t radius, bool linear, float sigma) {
    return blurProgram(true, height, radius, linear, sigma);
}

std::string createBlurVertexShader(bool vertical, std::size_t textureSize, std::size_t radius, bool linear,
                                   float sigma) {
    const Kernel kernel = kernelOf(radius, linear, sigma);
    std::string statements;
    for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
        // Turns pixels into texture coordinates: an offset of 2 on a 256-pixel side is written as
        // `2.0000000000 / 256.0`. The `.0` is needed because GLSL ES does not divide a float by an
        // integer.
        const std::string along = fmt::format("{:13.10f} / {}.0", kernel.taps[i].offset, textureSize);
        statements += fmt::format("    v_blurTexCoords[{}] = v_texCoord + vec2({}, {});\n", i, vertical ? "0.0" : along,
                                  vertical ? along : "0.0");
    }
    return detail::vertexSource(declarationOf(kernel), statements);
}

std::string createBlurFragmentShader(std::size_t radius, bool linear, float sigma) {
    const Kernel kernel = kernelOf(radius, linear, sigma);
    std::string statements = "    gl_FragColor = vec4(0.0);\n";
    const auto addSample = [&statements](std::string_view coordinate, float weight) {
        statements += fmt::format("    gl_FragColor += texture2D(u_texture, {}) * {:.10f};\n", coordinate, weight);
    };
    for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
        // The centre goes in just before the first positive tap. Four taps at -2, -1, 1 and 2 put
        // it at index 2. A radius of 0 would have no taps, and the loop would never add the
        // centre.
        if (i == kernel.taps.size() / 2) {
            addSample("v_texCoord", kernel.centreWeight);
        }
        addSample(fmt::format("v_blurTexCoords[{}]", i), kernel.taps[i].weight);
    }
    statements += "    gl_FragColor *= v_fragmentColor;\n";
    return detail::fragmentSource(declarationOf(kernel), statements);
}

} // namespace jw
