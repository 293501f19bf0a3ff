#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "desktop/Settings.hpp"
#include "libraries/stage/host/AdCodes.hpp"
#include "libraries/stage/host/Plugin.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace desktop {

/// The ads plug-in of a desktop, which has no ad network. It answers every call, shows a labelled panel for the kinds
/// of ad that the settings name, and reports their ends from another thread, as a network's plug-in does.
class StandInAds final : public stage::HostPlugin {
public:
    StandInAds(AdPlaceholders shown, stage::ResultListener report);
    ~StandInAds() override;

    stage::Value call(std::string_view method, const stage::Value& argument) override;

private:
    /// A banner or a native ad. In points, so that it keeps its place when the window is resized.
    struct Banner {
        stage::Size size;
        stage::Point topLeft;
        stage::WeakRef<stage::Node> panel;
    };

    stage::Value answer(std::string_view method, const stage::Value& argument) const;
    void changeFullScreenAd(std::string_view method);
    void changeBanner(std::string_view method, const stage::Value& argument);
    void showPanel(stage::Node* panel);
    void report(std::vector<stage::AdResult> results);

    AdPlaceholders shown_;
    stage::ResultListener report_;

    bool interstitialLoaded_ = false;
    bool videoLoaded_ = false;
    stage::WeakRef<stage::Node> fullScreenPanel_;
    std::map<std::string, Banner> banners_;

    std::jthread reporter_;
};

} // namespace desktop
