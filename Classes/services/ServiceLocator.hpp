#pragma once

#include <memory>
#include <vector>

#include "Classes/services/AdsInterface.hpp"
#include "Classes/services/AnalyticsInterface.hpp"
#include "Classes/services/AudioInterface.hpp"

namespace vesko {

class ConfigInterface;
class MessageInterface;

/// Owns the application's services until the process ends. Start-up registers them, and the screens only look them up.
/// Registering deletes the service that was there; registering null leaves the slot empty.
class ServiceLocator {
public:
    ServiceLocator() = delete;

    /// A `NullAds`, unless another is registered.
    static AdsInterface* getAds();
    /// The services of the two ad networks, in order of preference. Either is null until it is registered.
    static std::vector<AdsInterface*> getAllAds();
    static void registerAds(std::unique_ptr<AdsInterface> ads);
    static void registerAdsAdmob(std::unique_ptr<AdsInterface> ads);
    static void registerAdsUnity(std::unique_ptr<AdsInterface> ads);
    static void deregisterAds();

    /// Null until one is registered.
    static AudioInterface* getAudio();
    static void registerAudio(std::unique_ptr<AudioInterface> audio);
    static void deregisterAudio();

    static MultiAnalytics* getAnalytics();
    /// Adds a backend to those that are there.
    static void registerAnalytics(std::unique_ptr<AnalyticsInterface> backend);
    static void deregisterAnalytics();

    /// A `NullConfig`, unless another is registered.
    static ConfigInterface* getConfig();
    static void registerConfig(std::unique_ptr<ConfigInterface> config);
    static void deregisterConfig();

    /// Null until one is registered.
    static MessageInterface* getMessage();
    static void registerMessage(std::unique_ptr<MessageInterface> message);
    static void deregisterMessage();
};

} // namespace vesko
