#include "Classes/AppDelegate.hpp"

#include <array>

#include "Classes/AppSettings.hpp"
#include "Classes/Config.hpp"
#include "Classes/WebService.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/LanguageSwitcher.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "Classes/services/AdsBuilder.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/jw-library/JWToString.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/Texture.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

/// One set of pictures.
struct Package {
    float contentScale;
    const char* folder;
};

/// By `ResourcesPackage`.
constexpr std::array Packages{Package{1, "iphone"}, Package{2, "iphonehd"}, Package{4, "ipadhd"}};

constexpr std::array SearchPaths{"Resources-gen",        "Resources-gen/scenes",    "Resources-gen/fonts",
                                 "Resources-gen/auto",   "Resources-gen/spine",     "Resources-main",
                                 "Resources-main/sound", "Resources-main/particles"};

void setFileKeys(const AppSettings& settings) {
    stage::Files& files = stage::Files::instance();
    files.setResourceKey(settings.resourceKey);
    files.setNameKey(settings.nameKey);
    files.setSaveKey(settings.saveKey);
}

void countLaunch() {
    jw::set<LaunchCountData>(jw::get<LaunchCountData>() + 1);
    jw::set<LaunchCount2Data>(jw::get<LaunchCount2Data>() + 1);
    AppRateManager::getInstance()->initialize();
}

void registerServices(const AppSettings::AdIds& ids) {
    ServiceLocator::registerAudio(AudioFactory::create(AudioFactory::Type::Common));
    ServiceLocator::registerAdsAdmob(AdsBuilder{AdsBuilder::Type::Admob}
                                         .setAppAdId(ids.application)
                                         .setBannerAdId(ids.banner)
                                         .setInterstitialAdId(ids.interstitial)
                                         .setRewardedVideoId(ids.rewardedVideo)
                                         .build());
    ServiceLocator::registerAdsUnity(AdsBuilder{AdsBuilder::Type::Unity}
                                         .setAppAdId(ids.secondNetworkGame)
                                         .setBannerAdId("banner")
                                         .setInterstitialAdId("video")
                                         .setRewardedVideoId("rewardedVideo")
                                         .build());
}

void selectResources(const Config& config) {
    stage::Director::instance().view()->setDesignResolution(config.getDesignResolution());
    const Package& package = Packages.at(std::size_t(config.getResourcesPackage()));
    stage::setContentScale(package.contentScale);

    stage::Files& files = stage::Files::instance();
    for (const char* path : SearchPaths) {
        files.addSearchPath(path);
    }
    files.addSearchPath(jw::toString("Resources-main/", package.folder));
    files.setResolutionOrder({package.folder, jw::toString("resources-", package.folder)});
}

/// Up to the first gap in their numbers.
void loadSpriteSheets() {
    for (int number = 0;; ++number) {
        const std::string sheet = jw::toString("pack-", number, ".plist");
        if (!stage::Files::instance().exists(sheet)) {
            return;
        }
        stage::SpriteFrameCache::instance().addSheet(sheet);
    }
}

} // namespace

bool AppDelegate::didLaunch() {
    // The order matters: the preferences need the save key, and what follows them reads and writes them.
    const AppSettings& settings = *AppSettings::getInstance();
    setFileKeys(settings);
    if (!prepareView()) {
        return false;
    }
    Preferences::getInstance()->initialize();
    countLaunch();
    registerServices(settings.adIds);

    selectResources(*Config::getInstance());
    LanguageSwitcher::getInstance()->initialize();
    loadSpriteSheets();

    WebService::gI()->verify();
    LaunchScene::openScene();
    return true;
}

bool AppDelegate::prepareView() {
    stage::Director& director = stage::Director::instance();
    if (!director.view()) {
        director.setView(stage::View::create({.title = "ves-ko-mobile", .format = surfaceFormat()}));
    }
    director.setFrameInterval(1.0f / 60);
    return director.view() != nullptr;
}

void AppDelegate::didEnterBackground() {
    stage::Director::instance().stopAnimation();
    ServiceLocator::getAudio()->pause();
}

void AppDelegate::willEnterForeground() {
    stage::Director::instance().startAnimation();
    ServiceLocator::getAudio()->resume();
}

stage::SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 24, .stencil = 8, .samples = 0};
}

} // namespace vesko
