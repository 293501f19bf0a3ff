/*
 * Parses the command line with CLI11 into an `Options`, whose initial values stand for whatever is
 * not given. The size callback and the path checks run inside `parse`, so what they refuse
 * surfaces there together with the library's own errors. `parseOptions` turns these into a
 * `StartError`, and a request for help or the version into an empty result.
 */
#include "desktop/Options.hpp"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/StartError.hpp"

namespace desktop {
namespace {

constexpr int LongestSide = 8192;

int parseSide(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole text, so "720p" fails. Empty text and a number too large for
    // an `int` both leave `pixels` at 0, which the lower limit refuses.
    if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < 1 || pixels > LongestSide) {
        throw CLI::ValidationError{"--size", fmt::format("expected WxH, each from 1 to {}", LongestSide)};
    }
    return pixels;
}

void parseSize(std::string_view text, stage::ViewOptions& window) {
    // "1280x720" splits into "1280" and "720". Without an "x" the whole text is taken as the width
    // and the height is empty, which `parseSide` refuses; "1x2x3" fails on the height "2x3".
    const std::size_t cross = text.find('x');
    window.width = parseSide(text.substr(0, cross));
    window.height = parseSide(cross == text.npos ? "" : text.substr(cross + 1));
}

/// An empty path, as an unset shell variable gives, must not silently stand for the user's own files.
std::string refuseEmpty(const std::string& path) {
    // CLI11 takes a non-empty result as the error message, and an empty one as approval.
    return path.empty() ? "expected a path" : "";
}

} // namespace

std::optional<Options> parseOptions(int count, const char* const* arguments) {
    Options options;
    CLI::App parser{"Vesko, a Vietnamese trick-taking card game.", "vesko"};
    parser.set_help_flag("-h,--help", "Show this help and exit");
    parser.set_version_flag("--version", "Vesko " VESKO_VERSION, "Show the version and exit");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { parseSize(text, options.window); },
            fmt::format("Size of the window (default: {}x{})", options.window.width, options.window.height))
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    parser.add_option("--data-dir", options.dataFolder, "Folder for the saved game (default: $XDG_DATA_HOME/vesko)")
        ->type_name("DIR")
        ->check(refuseEmpty);
    parser
        .add_option("--settings", options.settingsFile,
                    "Settings to lay over the shipped ones (default: $XDG_CONFIG_HOME/vesko/settings.json)")
        ->type_name("FILE")
        ->check(refuseEmpty);

    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so it has to be caught first. `exit` prints the
        // text that was asked for.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError{ExitCode::Usage, fmt::format("{} (see vesko --help)", error.what())};
    }
    return options;
}

} // namespace desktop
