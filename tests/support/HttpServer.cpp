/*
 * Answers HTTP requests from one background thread, a connection at a time: `serve` accepts,
 * `receive` parses the head, `record` notes the request and picks the reply, and `send` writes it.
 * A test sets replies and reads requests from its own thread meanwhile, so `mutex_` guards both
 * containers.
 */
#include "tests/support/HttpServer.hpp"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "libraries/stage/net/HttpClient.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace support {
namespace {

using stage::Descriptor;
using Manner = HttpServer::Reply::Manner;

HttpServer::Request receive(const Descriptor& connection) {
    std::string head;
    // Reads byte by byte up to the blank line that ends the head, or until the peer closes or
    // `recv` fails. A request's body is not read.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && ::recv(connection.number(), &byte, 1, 0) == 1;) {
        head += byte;
    }
    HttpServer::Request request;
    std::istringstream lines{head};
    std::string line;
    std::getline(lines >> request.method >> request.target, line);
    // The blank line arrives as a lone "\r", of size 1, and ends the loop.
    while (std::getline(lines, line) && line.size() > 1) {
        line.pop_back();
        request.headers.push_back(line);
    }
    return request;
}

void send(const Descriptor& connection, const HttpServer::Reply& reply) {
    std::string text = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status,
                                   reply.body.size());
    for (const std::string& line : reply.headers) {
        text += line + "\r\n";
    }
    // `Content-Length` states the full size, so a cut-off reply falls short of it: of a body of 10
    // bytes, 5 are sent.
    text += "\r\n" + reply.body.substr(0, reply.body.size() / (reply.manner == Manner::CutOff ? 2 : 1));
    ::send(connection.number(), text.data(), text.size(), MSG_NOSIGNAL);
}

} // namespace

HttpServer::HttpServer() : socket_{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)} {
    // A proxy of the machine must not come between.
    ::setenv("no_proxy", "127.0.0.1", 1);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address leaves the port at 0, so the system picks a free one, which `getsockname` writes
    // back into `address`.
    if (::bind(socket_.number(), generic, size) != 0 || ::listen(socket_.number(), SOMAXCONN) != 0 ||
        ::getsockname(socket_.number(), generic, &size) != 0) {
        throw std::system_error{errno, std::generic_category(), "Cannot listen on the loopback interface"};
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread{&HttpServer::serve, this};
}

// `thread_` is declared last and so destroyed first: it is joined while the mutex and the
// containers that `serve` uses still exist.
HttpServer::~HttpServer() {
    // Makes the waiting `accept` fail.
    ::shutdown(socket_.number(), SHUT_RDWR);
}

std::string HttpServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void HttpServer::reply(const std::string& path, Reply reply) {
    const std::scoped_lock lock{mutex_};
    replies_[path] = std::move(reply);
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::scoped_lock lock{mutex_};
    return requests_;
}

void HttpServer::serve() {
    std::vector<Descriptor> keptWaiting;
    while (Descriptor connection{::accept4(socket_.number(), nullptr, nullptr, SOCK_CLOEXEC)}) {
        const Reply reply = record(receive(connection));
        if (reply.manner == Manner::Never) {
            // Moved out of the loop's variable, the connection stays open until `serve` returns.
            keptWaiting.push_back(std::move(connection));
        } else {
            send(connection, reply);
        }
    }
}

HttpServer::Reply HttpServer::record(const Request& request) {
    const std::scoped_lock lock{mutex_};
    requests_.push_back(request);
    // "/a?x=1" is looked up as "/a". Without a '?', `find` gives `npos` and the whole target is
    // the key.
    const auto found = replies_.find(request.target.substr(0, request.target.find('?')));
    return found != replies_.end() ? found->second : Reply{.status = 404};
}

void awaitHttpReplies() {
    while (stage::HttpClient::instance().pendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        stage::Director::instance().step(0);
    }
    stage::Director::instance().step(0);
}

} // namespace support
