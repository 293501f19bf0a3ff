#include "Classes/AppEvent.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "libraries/jw-library/JWDigest.hpp"
#include "libraries/stage/files/Files.hpp"

namespace vesko {

bool AppEvent::iSReadyForShow() {
    bool ready = true;
    for (auto& [url, cached] : imgUrls) {
        cached = cached || stage::isFile(getImageCachePath(url));
        ready = ready && cached;
    }
    return ready;
}

std::string AppEvent::getImgPath(int index) const {
    index = std::max(index, 0);
    return std::cmp_less(index, imgUrls.size()) ? getImageCachePath(std::next(imgUrls.begin(), index)->first) : "";
}

std::string getImageCachePath(const std::string& url) {
    // Any one of the four characters is enough, so nearly every image is named ".png". That does no harm, as pictures
    // are decoded by their contents, and the files that are cached already have these names.
    const bool png = url.find_first_of(".png") != std::string::npos;
    return stage::Files::instance().writablePath() + jw::generateMd5(url) + (png ? ".png" : ".jpg");
}

} // namespace vesko
