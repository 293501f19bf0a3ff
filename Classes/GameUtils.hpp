#pragma once

#include <string>
#include <utility>

#include "libraries/stage/base/Color.hpp"

/// The tables of the VIP ranking and of the finishing ranks.
namespace vesko::GameUtils {

/// White for a level outside 0 to 15.
stage::Color getColorVipText(int level);

/// In the current language; empty for a level outside 0 to 9.
std::string getNameVipText(int level);

/// The level's tier and its step within the tier. A level outside 0 to 46 is step 0 of tier 10.
std::pair<int, int> getVipInfo(int level);

/// The badge of a finishing rank, 0 being the first place.
std::string getSpriteRankFileName(int rank);

/// From 2 for the first place to -1 for the fourth; 0 for any other.
int getStarsFromRank(int rank);

} // namespace vesko::GameUtils
