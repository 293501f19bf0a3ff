#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "libraries/stage/net/HttpClient.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace vesko {

/// Asks the server for the remote configuration and downloads the images that it names. Results are announced by
/// custom events, on the main thread; a failure announces nothing.
class WebService : private stage::Node {
public:
    /// A reply has been handed to `Config`. No data.
    static constexpr std::string_view ConfigDoneEvent = "ws_config_done";
    // An image is in its cache file. `data<int>()` points to the id of its event or promotion.
    static constexpr std::string_view EventImageDoneEvent = "download_event_image_done";
    static constexpr std::string_view PromoteImageDoneEvent = "download_promote_image_done";

    /// The fields of the request that its code is made from.
    struct Identity {
        std::string partner;
        std::string bundleId;
        std::string store;
        std::string versionCode;
        std::string buildCode;
        std::string deviceId;
    };

    static WebService* gI();

    /// Asks for the configuration. Without a server address in the settings nothing is sent.
    void verify();
    void getVerify(const stage::HttpCallback& callback);
    void callApi(const std::string& url, const stage::HttpCallback& callback, stage::HttpRequest::Type type);
    /// Reads any body, whatever the status: the server explains its refusals in the same form.
    void onVerify(stage::HttpClient& client, const stage::HttpResponse& response);

    // The three parts of the request code, ten digits each. With them the server can tell a request that was cut short
    // or put together by hand; they hold no secret.
    static std::string createCer1(const Identity& identity, std::uint64_t tick);
    static std::string createCer2(const Identity& identity, std::uint64_t tick);
    static std::string createCer3(const Identity& identity, std::uint64_t tick);

    /// Stores the image at `url` as the file `path`, all or nothing.
    void downloadImg(const std::string& url, int id, const std::string& path, bool isEvent);
    void onDownloadImg(stage::HttpClient& client, const stage::HttpResponse& response, int id, bool isEvent);

private:
    WebService() = default;
};

} // namespace vesko
