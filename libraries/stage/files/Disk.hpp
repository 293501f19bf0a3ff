#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stage {

/// The outcome of reading a whole file.
struct FileContents {
    enum class Status {
        Read,
        Missing,
        /// Something is there, but it cannot be read now. It may still be worth keeping.
        Unreadable,
    };

    Status status = Status::Missing;
    std::string bytes;
    /// Why nothing was read, in words for the log.
    std::string problem;

    explicit operator bool() const { return status == Status::Read; }
};

/// Whether `path` names a regular file.
bool isFile(const std::string& path);

/// Reads a file as it is stored. Logs nothing.
FileContents readFile(const std::string& path);

/// Replaces the file all or nothing: whatever happens, even a power cut, it is afterwards the complete old or the
/// complete new one. True when the new one is safely on the disk; otherwise logs one line.
bool writeFile(const std::string& path, std::string_view bytes);

/// The steps of `writeFile`, in order. The first four work on a temporary file beside the target.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

enum class StepFate {
    Run,
    /// The step counts as done. For the two syncs, where the disk's speed is not the point.
    Skip,
    /// The step fails as on a full disk; `Write` gets half of its bytes out first.
    Fail,
    /// As `Fail`, but nothing is tidied up or logged, as if the process had died there.
    CutOff,
};

/// The seam for tests: `hook` decides the fate of every step of every write. An empty one lets them all run.
void setWriteHook(std::function<StepFate(WriteStep)> hook);

} // namespace stage
