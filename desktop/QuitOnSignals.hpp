#pragma once

#include <thread>

namespace desktop {

/// Turns SIGINT and SIGTERM into an orderly end of the main loop. It must be made before any other thread, since
/// threads inherit which signals they block. The two stay blocked afterwards, so a late one cannot spoil the exit.
class QuitOnSignals {
public:
    QuitOnSignals();
    ~QuitOnSignals();

private:
    std::jthread listener_;
};

} // namespace desktop
