#include "Classes/components/PreferencesFile.hpp"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"

namespace vesko {

using nlohmann::json;

json PreferencesFile::read() {
    json texts = json::object();
    const auto file = stage::readFile(path_);
    if (file.status == stage::FileContents::Status::Unreadable) {
        leaveAlone(file.problem);
        return texts;
    }
    if (file.bytes.empty()) {
        return texts;
    }

    const auto stored = json::parse(stage::Files::instance().decodeSaveText(file.bytes), nullptr, false);
    if (!stored.is_object()) {
        keepAside();
        return texts;
    }
    // Parsing copes with any depth of nesting, but copying and writing would not. The game writes only texts, so any
    // other member is kept as the empty text, which no number accepts: it reads as a value that cannot be used, not as
    // one that was never written.
    for (const auto& [key, value] : stored.items()) {
        texts[key] = value.is_string() ? value : "";
    }
    return texts;
}

void PreferencesFile::write(const json& data) {
    std::string text = data.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!writable_ || text == written_) {
        return;
    }
    // A write that fails may still have replaced the file.
    written_.reset();
    if (stage::writeFile(path_, stage::Files::instance().encodeSaveText(text))) {
        written_ = std::move(text);
    }
}

void PreferencesFile::keepAside() {
    std::error_code error;
    std::string newPath = path_ + ".damaged";
    for (int copy = 2; std::filesystem::exists(newPath, error); ++copy) {
        newPath = fmt::format("{}.damaged-{}", path_, copy);
    }
    std::filesystem::rename(path_, newPath, error);
    if (error) {
        leaveAlone("it is damaged and cannot be moved: " + error.message());
    } else {
        stage::logError("The preferences are damaged or were saved with another key; they are kept as {}", newPath);
    }
}

void PreferencesFile::leaveAlone(const std::string& problem) {
    writable_ = false;
    stage::logError("Cannot use {} ({}); it is left as it is, and nothing will be saved in this run", path_, problem);
}

} // namespace vesko
