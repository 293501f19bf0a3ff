#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "libraries/stage/host/Application.hpp"

namespace support {

/// Keeps the links that the game asks to open, in place of opening them, for as long as it lives.
class LinkRecorder {
public:
    LinkRecorder() {
        stage::Application::redirectURLs([this](std::string_view url) {
            links_.emplace_back(url);
            return !refuses_ || !refuses_(url);
        });
    }
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;
    ~LinkRecorder() { stage::Application::redirectURLs({}); }

    /// In order, the refused ones too.
    const std::vector<std::string>& links() const { return links_; }

    /// From now on, opening fails for the links that `refuses` picks.
    void refuse(std::function<bool(std::string_view)> refuses) { refuses_ = std::move(refuses); }

private:
    std::vector<std::string> links_;
    std::function<bool(std::string_view)> refuses_;
};

} // namespace support
