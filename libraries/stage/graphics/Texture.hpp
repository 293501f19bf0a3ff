#pragma once

#include <string>
#include <vector>

#include "libraries/stage/base/Census.hpp"
#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/base/Object.hpp"
#include "libraries/stage/graphics/DeviceName.hpp"
#include "libraries/stage/graphics/Image.hpp"

namespace stage {

/// How many pixels of a picture make one point. Set it before the first picture is used; 1 at the start.
float contentScale();
void setContentScale(float scale);

/// A picture to draw from. It goes to the device when it is first drawn, and no copy stays behind.
class Texture : public Object {
public:
    static Texture* create(Image image);
    /// Does not read the file until its size or its pixels are needed. One that cannot be read then draws nothing.
    static Texture* createDeferred(std::string file);
    /// A texture without mipmaps whose pixels are undefined until they are written or drawn to.
    static Texture* createBlank(int width, int height);

    Texture() { ++Census::textures; }
    ~Texture() override { --Census::textures; }

    Size pixelSize();
    /// In points.
    Size size() { return pixelSize() / contentScale(); }

    /// Puts `patch` into a blank texture with its top left pixel at (x, y).
    void write(int x, int y, Image patch);

    /// For the renderer: brings the device up to date and binds the texture. Returns its name, or 0 when it has no
    /// pixels.
    unsigned bind();

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    void take(Image image);
    void readFile();
    void upload();

    Size pixelSize_;
    bool blank_ = false;

    // What has yet to reach the device.
    std::string file_;
    Image image_;
    std::vector<Patch> patches_;

    DeviceName name_;
};

} // namespace stage
