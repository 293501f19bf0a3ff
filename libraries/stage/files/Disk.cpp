/*
 * Reads whole files into memory and replaces files by way of a temporary one beside them.
 * `writeFile` passes each step through one wrapper, which first asks `writeHook` for its fate, and
 * stops at the first failure. The reason for a failure travels in `errno`, so `lastProblem` has to
 * be called before another system call can overwrite it. The hook is shared by all writes and has
 * no lock.
 */
#include "libraries/stage/files/Disk.hpp"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Descriptor.hpp"

namespace stage {
namespace {

/// Far above any resource or save: a larger file would only exhaust the memory.
constexpr off_t LargestFile = 256 << 20;

std::function<StepFate(WriteStep)> writeHook;

std::string lastProblem() {
    return std::generic_category().message(errno);
}

FileContents unreadable(std::string problem) {
    return {.status = FileContents::Status::Unreadable, .problem = std::move(problem)};
}

// A single `write` may take only part of the bytes or be interrupted by a signal; the loop carries
// on with what is left.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// A rename survives a power cut only once its folder is synced.
bool syncFolderOf(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0: "a" yields ".", while
    // "saves/a" yields "saves/.".
    const std::string folder = path.substr(0, path.rfind('/') + 1) + '.';
    const Descriptor file{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // Some file systems cannot sync a folder, and say so with EINVAL.
    return file && (::fsync(file.number()) == 0 || errno == EINVAL);
}

} // namespace

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

FileContents readFile(const std::string& path) {
    // Without O_NONBLOCK, a named pipe in the file's place would hang the game.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    // ENOTDIR means that a parent in the path is a plain file, so nothing can exist below it.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) {
        return {.status = FileContents::Status::Missing, .problem = "no such file"};
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read,
    // even if the path is replaced meanwhile.
    if (!file || ::fstat(file.number(), &status) != 0) {
        return unreadable(lastProblem());
    }
    if (!S_ISREG(status.st_mode)) {
        return unreadable("not a regular file");
    }
    if (status.st_size > LargestFile) {
        return unreadable("the file is too large");
    }

    // The size is fixed here: bytes appended later are not read. An empty file skips the loop and
    // counts as read.
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0) {
            return unreadable("the file shrank while it was read");
        } else if (errno != EINTR) {
            return unreadable(lastProblem());
        }
    }
    return {.status = FileContents::Status::Read, .bytes = std::move(bytes)};
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    Descriptor file;
    StepFate fate = StepFate::Run;

    // Leaves the fate of the latest step in `fate`, which the tidying below needs to tell a
    // simulated death from a failure.
    const auto step = [&](WriteStep which, auto&& work) {
        fate = writeHook ? writeHook(which) : StepFate::Run;
        if (fate == StepFate::Run || fate == StepFate::Skip) {
            return fate == StepFate::Skip || work();
        }
        if (which == WriteStep::Write) {
            // The result does not matter, as the step fails anyway. Seven bytes leave three in the
            // file.
            writeAll(file, bytes.substr(0, bytes.size() / 2));
        }
        // Set after the partial write, which may change `errno` itself.
        errno = ENOSPC;
        return false;
    };
    const auto open = [&] {
        // Truncating clears what an interrupted write left behind, and O_NOFOLLOW refuses a
        // symbolic link under the temporary name. The umask narrows the mode 0666.
        file = Descriptor{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)};
        return static_cast<bool>(file);
    };

    // The order carries the guarantee: the contents reach the disk before the rename makes them
    // visible under `path`. Renaming first could leave an incomplete file there after a power cut.
    const bool written = step(WriteStep::Open, open) && //
                         step(WriteStep::Write, [&] { return writeAll(file, bytes); }) &&
                         step(WriteStep::Sync, [&] { return ::fsync(file.number()) == 0; }) &&
                         step(WriteStep::Close, [&] { return file.close(); }) &&
                         step(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; }) &&
                         step(WriteStep::SyncFolder, [&] { return syncFolderOf(path); });
    // The reason is logged before `unlink` can change `errno`. If only the folder sync failed, the
    // new file is already in place and the temporary name is gone, yet the result is false.
    if (!written && fate != StepFate::CutOff) {
        logError("Cannot write {}: {}", path, lastProblem());
        ::unlink(temporary.c_str());
    }
    return written;
}

void setWriteHook(std::function<StepFate(WriteStep)> hook) {
    writeHook = std::move(hook);
}

} // namespace stage
