// One run of the random player. It writes its journal to standard output; inputs.py starts it and reads that.

#include <cstdlib>
#include <exception>
#include <string>

#include "tests/soak/Journal.hpp"
#include "tests/soak/RandomPlayer.hpp"

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("Usage: vesko-soak SEED INPUTS\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        soak::RandomPlayer{static_cast<unsigned>(std::stoul(arguments[1]))}.play(std::stol(arguments[2]));
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        soak::note("fault", fault.what());
        return EXIT_FAILURE;
    }
}
