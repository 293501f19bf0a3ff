/*
 * Reads and writes real files in a temporary folder to pin down what callers learn when the disk
 * does not cooperate. Writing goes through a temporary file that is renamed over the target, and
 * injected faults break it off after each step in turn.
 */
#include "libraries/stage/files/Disk.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WriteFaults.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Disk : public testing::Test {
protected:
    support::TempFolder folder_;
    support::LogRecorder log_;
};

TEST_F(Disk, ReadingTellsAMissingFileFromAnUnreadableOne) {
    using enum FileContents::Status;
    // The length is given because the text holds a zero byte, where a plain literal would end.
    const std::string bytes{"a\0\xFF\n", 4};
    EXPECT_EQ(readFile(folder_.write("folder/file", bytes)).bytes, bytes);
    folder_.write("empty", "");
    // Opening a pipe that has no writer would normally block, so reading has to turn it down
    // without waiting.
    ASSERT_EQ(::mkfifo(folder_.path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("loop", folder_.path("loop").c_str()), 0);
    // Extending the file this way gives it 4 GiB of length without writing the data.
    ASSERT_EQ(::truncate(folder_.write("huge", "").c_str(), off_t{1} << 32), 0);

    const std::pair<const char*, FileContents::Status> cases[] = {
        {"empty", Read},      {"absent", Missing},  {"empty/below", Missing}, {"folder", Unreadable},
        {"pipe", Unreadable}, {"loop", Unreadable}, {"huge", Unreadable},
    };
    for (const auto& [name, status] : cases) {
        EXPECT_EQ(readFile(folder_.path(name)).status, status) << name;
    }
}

TEST_F(Disk, AWriteSpoiledAtAnyStepLeavesAWholeFileAndTheNextWriteWorks) {
    for (const StepFate fate : {StepFate::Fail, StepFate::CutOff}) {
        for (int step = 0; step < support::WriteFaults::StepsPerWrite; ++step) {
            SCOPED_TRACE(step);
            support::WriteFaults faults;
            const std::string path = folder_.write("save", "old text");

            faults.spoilAfter(step, fate);
            EXPECT_FALSE(writeFile(path, "the new and longer text"));
            // The rename is the turning point: a fault up to it leaves the old text, a later one
            // the new text, though the write reports failure in both cases.
            const bool renamed = step > static_cast<int>(WriteStep::Rename);
            EXPECT_EQ(folder_.read("save"), renamed ? "the new and longer text" : "old text");
            // A failed step can still be logged and tidied up; after a cut-off the temporary file
            // may remain, and the next write has to cope with it.
            if (fate == StepFate::Fail) {
                EXPECT_THAT(log_.take(), ElementsAre(HasSubstr("No space left")));
                EXPECT_FALSE(isFile(path + ".tmp"));
            }

            EXPECT_TRUE(writeFile(path, "next"));
            EXPECT_EQ(folder_.read("save"), "next");
        }
    }
}

TEST_F(Disk, AWriteReportsWhatTheSystemSays) {
    EXPECT_TRUE(writeFile(folder_.path("file"), "text"));
    EXPECT_FALSE(writeFile(folder_.path("absent/file"), "text"));
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("absent/file: No such file")));
}

} // namespace
} // namespace stage
