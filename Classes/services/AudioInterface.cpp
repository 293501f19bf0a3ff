/*
 * Makes the audio service for a type; callers must expect null for None.
 */
#include "Classes/services/AudioInterface.hpp"

#include "Classes/services/CommonAudio.hpp"

namespace vesko {

std::unique_ptr<AudioInterface> AudioFactory::create(Type type) {
    return type == Type::Common ? std::make_unique<CommonAudio>() : nullptr;
}

} // namespace vesko
