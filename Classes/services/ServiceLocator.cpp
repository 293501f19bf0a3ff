/*
 * Keeps each service in a static slot of its own, made on first use and picked by type and, for
 * ads, by network. Registering moves a new owner into the slot, and deregistering empties it.
 * Lookups hand out plain pointers, which dangle once their slot is replaced or emptied, so callers
 * should look a service up again rather than keep it. Some lookups fill an empty slot with a
 * default that does nothing.
 */
#include "Classes/services/ServiceLocator.hpp"

#include <utility>

#include "Classes/services/ConfigInterface.hpp"
#include "Classes/services/MessageInterface.hpp"

namespace vesko {
namespace {

/// Tells the three slots for ads apart.
enum class Network { Default, Admob, Unity };

// Each pair of template arguments has its own static, so the three ad slots never share a service
// although their type is the same.
template <class Service, Network = Network::Default>
std::unique_ptr<Service>& slot() {
    static std::unique_ptr<Service> service;
    return service;
}

template <class Service>
Service* getOrMake(auto make) {
    auto& service = slot<Service>();
    // If the maker returns null, the slot stays empty and the next lookup calls the maker again.
    if (!service) {
        service = make();
    }
    return service.get();
}

} // namespace

AdsInterface* ServiceLocator::getAds() {
    return getOrMake<AdsInterface>([] { return std::make_unique<NullAds>(); });
}

std::vector<AdsInterface*> ServiceLocator::getAllAds() {
    // These slots are read directly, so no NullAds is put in for a missing network, and the
    // service from getAds is not among them.
    return {slot<AdsInterface, Network::Admob>().get(), slot<AdsInterface, Network::Unity>().get()};
}

void ServiceLocator::registerAds(std::unique_ptr<AdsInterface> ads) {
    slot<AdsInterface>() = std::move(ads);
}

void ServiceLocator::registerAdsAdmob(std::unique_ptr<AdsInterface> ads) {
    slot<AdsInterface, Network::Admob>() = std::move(ads);
}

void ServiceLocator::registerAdsUnity(std::unique_ptr<AdsInterface> ads) {
    slot<AdsInterface, Network::Unity>() = std::move(ads);
}

void ServiceLocator::deregisterAds() {
    registerAds(nullptr);
    registerAdsAdmob(nullptr);
    registerAdsUnity(nullptr);
}

AudioInterface* ServiceLocator::getAudio() {
    return getOrMake<AudioInterface>([] { return AudioFactory::create(AudioFactory::Type::None); });
}

void ServiceLocator::registerAudio(std::unique_ptr<AudioInterface> audio) {
    slot<AudioInterface>() = std::move(audio);
}

void ServiceLocator::deregisterAudio() {
    registerAudio(nullptr);
}

MultiAnalytics* ServiceLocator::getAnalytics() {
    return getOrMake<MultiAnalytics>([] { return std::make_unique<MultiAnalytics>(); });
}

void ServiceLocator::registerAnalytics(std::unique_ptr<AnalyticsInterface> backend) {
    // The lookup creates the collection if needed, so backends can be registered at any time.
    getAnalytics()->addAnalytics(std::move(backend));
}

void ServiceLocator::deregisterAnalytics() {
    // Drops all the backends at once; the next lookup starts with an empty collection.
    slot<MultiAnalytics>().reset();
}

ConfigInterface* ServiceLocator::getConfig() {
    return getOrMake<ConfigInterface>([] { return ConfigFactory::create(ConfigFactory::Type::None); });
}

void ServiceLocator::registerConfig(std::unique_ptr<ConfigInterface> config) {
    slot<ConfigInterface>() = std::move(config);
}

void ServiceLocator::deregisterConfig() {
    registerConfig(nullptr);
}

MessageInterface* ServiceLocator::getMessage() {
    return slot<MessageInterface>().get();
}

void ServiceLocator::registerMessage(std::unique_ptr<MessageInterface> message) {
    slot<MessageInterface>() = std::move(message);
}

void ServiceLocator::deregisterMessage() {
    registerMessage(nullptr);
}

} // namespace vesko
