/*
 * Sets up a libcurl handle for one request, gathers the reply and turns the outcome into a
 * response. The constructor sets every option but starts nothing; whoever drives the handle causes
 * receive to run for each piece of the body and calls finish at the end. The handle holds a
 * pointer to this object, so the object must stay at one address.
 */
#include "libraries/stage/net/HttpTransfer.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace stage {
namespace {

constexpr long MostRedirects = 5;

bool hasControlCharacter(std::string_view text) {
    // As signed chars, the bytes of UTF-8 text beyond ASCII would be negative and count as control
    // characters.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

bool isFieldName(std::string_view name) {
    constexpr std::string_view Allowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'*+-.^_`|~";
    return !name.empty() && name.find_first_not_of(Allowed) == name.npos;
}

/// The header line as libcurl wants it; nothing when it cannot be sent safely.
std::optional<std::string> headerField(const std::string& line) {
    // Without a colon, find gives npos and the whole line is the name.
    const std::string name = line.substr(0, line.find(':'));
    if (!isFieldName(name) || hasControlCharacter(line)) {
        return std::nullopt;
    }
    // libcurl drops a field without a value, unless it is written "Name;".
    const bool hasValue = line.find_first_not_of(' ', name.size() + 1) != line.npos;
    // "Accept: " becomes "Accept;", and so does a bare "Accept", while "Accept: text/html" goes
    // out unchanged.
    return hasValue ? line : name + ';';
}

} // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpLimits& limits)
    : largestBody_{limits.bodyBytes}, tag_{request.tag} {
    for (const std::string& line : request.headers) {
        if (const auto field = headerField(line)) {
            // curl_slist_append takes null for an empty list and returns the head, so ownership
            // goes out with release and comes back with reset. libcurl does not copy the list: it
            // must live as long as the transfer.
            headers_.reset(curl_slist_append(headers_.release(), field->c_str()));
        }
    }

    // The option travels as a C variadic argument, unconverted, so numbers must already be of type
    // long.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    // A zero byte would cut the address short; without an address the transfer fails.
    set(CURLOPT_URL, hasControlCharacter(request.url) ? "" : request.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    // Get is libcurl's default and needs no option; an empty string of fields makes a POST with a
    // body of no bytes.
    if (request.type == HttpRequest::Type::Post) {
        set(CURLOPT_POSTFIELDS, "");
    }

    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MostRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);

    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Quitting does not wait for a slow name server either.
    set(CURLOPT_QUICK_EXIT, 1L);

    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Checked before anything is appended: with a limit of 10 bytes and 8 held, a piece of 2 fits
    // and one of 3 ends the transfer. finish then sees CURLE_WRITE_ERROR.
    if (self.body_.size() + size * count > self.largestBody_) {
        return CURL_WRITEFUNC_ERROR;
    }
    self.body_.append(bytes, size * count);
    return size * count;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 is still CURLE_OK and so succeeds. A transfer that broke off after
    // the headers has a status but no success.
    HttpResponse response{.succeeded = result == CURLE_OK, .status = static_cast<int>(status), .tag = tag_};
    if (response.succeeded) {
        // The body is moved out, so finish is for one call only.
        response.body = std::move(body_);
    } else {
        response.problem = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    }
    return response;
}

} // namespace stage
