#pragma once

#include <string>
#include <vector>

namespace vesko {
class SeatNode;
}

namespace support {

/// The node that is to be seen at the seat, or null.
vesko::SeatNode* shownSeat(unsigned seat);

/// Where the table on the screen differs from the rules' state, one line each. Empty too when there is no table, and
/// while moves are queued that it has yet to show.
std::vector<std::string> tableFaults();

} // namespace support
