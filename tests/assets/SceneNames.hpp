#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "libraries/stage/files/Files.hpp"

namespace support {

/// The values of the attributes whose names match `attributes` in every scene file that ships: the frames or the texts
/// that the screens name.
inline std::set<std::string> namedByScenes(const std::string& attributes) {
    const std::regex pattern{"\\b(?:" + attributes + ")=\"([^\"]+)\""};
    std::set<std::string> names;
    const std::filesystem::path scenes = stage::Files::instance().resourceRoot() + "Resources-gen/scenes";
    for (const auto& entry : std::filesystem::recursive_directory_iterator{scenes}) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file{entry.path()};
        const std::string text{std::istreambuf_iterator<char>{file}, {}};
        for (std::sregex_iterator match{text.begin(), text.end(), pattern}; match != std::sregex_iterator{}; ++match) {
            names.insert((*match)[1]);
        }
    }
    return names;
}

} // namespace support
