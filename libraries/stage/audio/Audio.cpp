/*
 * Picks the one audio output: a borrowed replacement while `redirected` is set, otherwise a
 * function-local Mixer.
 */
#include "libraries/stage/audio/Audio.hpp"

#include "libraries/stage/audio/Mixer.hpp"

namespace stage {
namespace {

Audio* redirected = nullptr;

} // namespace

Audio& Audio::instance() {
    static Mixer mixer;
    return redirected ? *redirected : mixer;
}

void Audio::redirect(Audio* output) {
    redirected = output;
}

} // namespace stage
