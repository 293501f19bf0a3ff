#include "Classes/LibraryEntry.hpp"

#include <memory>

#include "Classes/AppDelegate.hpp"
#include "libraries/stage/base/Log.hpp"

namespace vesko {

void initializeLibrary() {
    static std::unique_ptr<AppDelegate> delegate;
    stage::logDebug("main: {}", __func__);
    delegate = std::make_unique<AppDelegate>();
}

} // namespace vesko

void android_main() {}
