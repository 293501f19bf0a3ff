// Stands in for libFuzzer where it is not linked: tries each file that it is given as one input of its target, so
// that every build keeps the targets linking against the same code as the fuzzer does, and their seeds sound.

#include <cstddef>
#include <cstdint>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Disk.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t capacity);

/// Only the fuzzer asks for changed inputs.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) {
    return size;
}

int main(int argumentCount, char** arguments) {
    for (int argument = 1; argument < argumentCount; ++argument) {
        const auto file = stage::readFile(arguments[argument]);
        if (!file) {
            stage::logError("Cannot read {}: {}", arguments[argument], file.problem);
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    }
    return 0;
}
