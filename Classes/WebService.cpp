#include "Classes/WebService.hpp"

#include <chrono>

#include <fmt/core.h>

#include "Classes/AppSettings.hpp"
#include "Classes/Config.hpp"
#include "libraries/jw-library/JWDigest.hpp"
#include "libraries/stage/files/Disk.hpp"
#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

using stage::HttpClient;
using stage::HttpResponse;

std::uint64_t microsecondsSinceEpoch() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

/// The first 32 bits of the MD5 of "first|second|tick", as ten decimal digits.
std::string checkDigits(const std::string& first, const std::string& second, std::uint64_t tick) {
    const std::string digest = jw::generateMd5(fmt::format("{}|{}|{}", first, second, tick));
    return fmt::format("{:010}", std::stoul(digest.substr(0, 8), nullptr, 16));
}

} // namespace

WebService* WebService::gI() {
    static WebService instance;
    return &instance;
}

void WebService::verify() {
    getVerify(std::bind_front(&WebService::onVerify, this));
}

void WebService::getVerify(const stage::HttpCallback& callback) {
    const std::string& server = AppSettings::getInstance()->serverAddress;
    if (server.empty()) {
        return;
    }
    const Config& config = *Config::getInstance();
    const Identity identity{
        .partner = config.getPartner(),
        .bundleId = config.getBundleId(),
        .store = "android",
        .versionCode = config.getVersionCode(),
        .buildCode = config.getBuildCode(),
        .deviceId = config.getUDID(),
    };
    const std::uint64_t tick = microsecondsSinceEpoch();
    const std::string code = createCer1(identity, tick) + createCer2(identity, tick) + createCer3(identity, tick);

    std::string url = fmt::format("{}/trav/verify?partner={}&bundleid={}&store={}&vcode={}&cer={}&bversion={}&bcode={}"
                                  "&did={}&dname=&lang={}&tick={}",
                                  server, identity.partner, identity.bundleId, identity.store, identity.versionCode,
                                  code, stage::Application::version(), identity.buildCode, identity.deviceId,
                                  stage::Application::languageCode(), tick);
    std::erase_if(url,
                  [](char letter) { return std::string_view{" \t\n\v\f\r"}.find(letter) != std::string_view::npos; });
    callApi(url, callback, stage::HttpRequest::Type::Get);
}

void WebService::callApi(const std::string& url, const stage::HttpCallback& callback, stage::HttpRequest::Type type) {
    const Config& config = *Config::getInstance();
    HttpClient::instance().send({
        .url = url,
        .type = type,
        .headers = {"INFO|" + config.getDeviceName() + '|' + config.getUDID(),
                    "Content-Type: application/json; charset=utf-8"},
        .callback = callback,
    });
}

void WebService::onVerify(HttpClient&, const HttpResponse& response) {
    if (!response.body.empty()) {
        Config::getInstance()->onUpdate(response.body);
        stage::Director::instance().events().dispatch(ConfigDoneEvent);
    }
}

std::string WebService::createCer1(const Identity& identity, std::uint64_t tick) {
    return checkDigits(identity.partner, identity.bundleId, tick);
}

std::string WebService::createCer2(const Identity& identity, std::uint64_t tick) {
    return checkDigits(identity.store, identity.versionCode, tick);
}

std::string WebService::createCer3(const Identity& identity, std::uint64_t tick) {
    return checkDigits(identity.buildCode, identity.deviceId, tick);
}

void WebService::downloadImg(const std::string& url, int id, const std::string& path, bool isEvent) {
    const auto onDone = [=, this](HttpClient& client, const HttpResponse& response) {
        onDownloadImg(client, response, id, isEvent);
    };
    HttpClient::instance().send({.url = url, .tag = path, .callback = onDone});
}

void WebService::onDownloadImg(HttpClient&, const HttpResponse& response, int id, bool isEvent) {
    if (response.succeeded && response.status == 200 && stage::writeFile(response.tag, response.body)) {
        stage::Director::instance().events().dispatch(isEvent ? EventImageDoneEvent : PromoteImageDoneEvent, id);
    }
}

} // namespace vesko
