#pragma once

#include <string>
#include <string_view>

namespace stage {

/// The facts and actions of the device, asked afresh of the host's platform plug-in on every call. Without such a
/// plug-in the scale is 1, the texts are empty and nothing is installed.
class PlatformProtocol {
public:
    static constexpr std::string_view PluginName = "Platform";

    /// Pixels for each density-independent pixel.
    double mainScreenScale() const;
    std::string versionCode() const;
    std::string versionName() const;
    void finishActivity() const;
    bool isAppInstalled(const std::string& package) const;
    void openApplication(const std::string& package) const;
};

} // namespace stage
