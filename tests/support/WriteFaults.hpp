#pragma once

#include "libraries/stage/files/Disk.hpp"

namespace support {

/// Watches every file write for as long as it lives, and spoils one step of them when told to. It skips the syncs:
/// no test can tell, and the disk would set the pace.
class WriteFaults {
public:
    static constexpr int StepsPerWrite = static_cast<int>(stage::WriteStep::SyncFolder) + 1;

    WriteFaults() {
        stage::setWriteHook([this](stage::WriteStep step) { return fateOf(step); });
    }
    WriteFaults(const WriteFaults&) = delete;
    WriteFaults& operator=(const WriteFaults&) = delete;
    ~WriteFaults() { stage::setWriteHook({}); }

    /// Lets `steps` more steps run, and gives the one after them this fate.
    void spoilAfter(int steps, stage::StepFate fate = stage::StepFate::Fail) {
        stepsLeft_ = steps;
        fate_ = fate;
    }

    /// How many writes were begun.
    int writeCount() const { return writeCount_; }

private:
    stage::StepFate fateOf(stage::WriteStep step) {
        using enum stage::WriteStep;
        writeCount_ += step == Open;
        if (stepsLeft_ >= 0 && stepsLeft_-- == 0) {
            return fate_;
        }
        return step == Sync || step == SyncFolder ? stage::StepFate::Skip : stage::StepFate::Run;
    }

    int stepsLeft_ = -1;
    stage::StepFate fate_ = stage::StepFate::Fail;
    int writeCount_ = 0;
};

} // namespace support
