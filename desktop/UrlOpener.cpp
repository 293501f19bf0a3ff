/*
 * Decides whether a link may be opened and, if so, passes it to `xdg-open` in a process of its
 * own. A call first clears away finished openers, then turns the link into a target, where an
 * empty target means refusal. The ids of started processes are kept so that a later call can
 * collect them without the game waiting.
 */
#include "desktop/UrlOpener.hpp"

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"

namespace desktop {
namespace {

bool isWebLink(std::string_view url) {
    const auto beginsWith = [url](std::string_view start) {
        return url.size() > start.size() && ::strncasecmp(url.data(), start.data(), start.size()) == 0;
    };
    // Some browser launchers split their argument at white space.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
    return (beginsWith("http://") || beginsWith("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

// A missing character counts as npos, the largest position: "mailto:x" has a scheme (6 < npos),
// "help/index.html" has none. A leading hyphen is ruled out because the opener would read it as an
// option.
bool hasScheme(std::string_view link) {
    return link.find(':') < link.find('/') && !link.starts_with('-');
}

/// Starts the desktop's opener without a shell, in a session of its own and with nothing of the game's: no blocked or
/// ignored signal, and no open file.
std::optional<pid_t> launchOpener(std::string target) {
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The signal mask and the default set take effect only with their flags.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    // The error number is the result itself; `errno` is not used.
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        stage::logError("Cannot start {}: {}", program, std::generic_category().message(error));
        return std::nullopt;
    }
    return child;
}

} // namespace

UrlOpener::UrlOpener(const vesko::AppSettings::Links& links)
    : namedLinks_{links.storePage, links.developerPage, links.socialPage, links.socialAppPage, links.help} {}

bool UrlOpener::operator()(std::string_view url) {
    // `waitpid` gives 0 for a child that still runs. Ended ones are reaped here, or they would
    // stay as zombies, and an id that fails with -1 is dropped too.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

    const std::string target = targetOf(url);
    const auto child = target.empty() ? std::nullopt : launchOpener(target);
    if (child) {
        children_.push_back(*child);
    }
    return child.has_value();
}

std::string UrlOpener::targetOf(std::string_view url) const {
    if (isWebLink(url)) {
        return std::string{url};
    }
    if (std::ranges::find(namedLinks_, url) == namedLinks_.end()) {
        return {};
    }
    return hasScheme(url) ? std::string{url} : stage::Files::instance().fullPath(url);
}

} // namespace desktop
