#pragma once

#include <string>
#include <vector>

#include "libraries/stage/scene/Node.hpp"

namespace support {

/// What a player would find wrong with the visible nodes under `root`, one line each: a text that is under 9 points as
/// shown, is missing from the dictionary, overflows its box or overlaps another; something to press that is under 26
/// points or wraps its title; either of them leaving the window.
std::vector<std::string> layoutFaults(stage::Node* root);

} // namespace support
