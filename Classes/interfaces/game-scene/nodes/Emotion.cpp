/*
 * Keeps one catalogue of emotions for the whole program, picks from it by mood and shows an entry
 * as a sprite on a node. The emotions declared in the header enter themselves through make_emotion
 * during static initialisation, and getRandomEmotion later searches the same catalogue. References
 * to entries can be held for good, since nothing here removes one.
 */
#include "Classes/interfaces/game-scene/nodes/Emotion.hpp"

#include <algorithm>
#include <deque>
#include <vector>

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Random.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {
namespace {

/// A deque, so that its entries stay where they are as it grows.
std::deque<Emotion>& catalogue() {
    // Built on first use, because make_emotion is called from the initialisers of globals,
    // possibly before a plain global here would exist.
    static std::deque<Emotion> entries;
    return entries;
}

} // namespace

const Emotion& make_emotion(std::string textureName, signed char point) {
    // The size is read before the entry is added, so ids count from 0 and match positions.
    return catalogue().emplace_back(catalogue().size(), std::move(textureName), point);
}

const Emotion& emotions::getRandomEmotion(signed char point) {
    // Moods beyond the scale take the nearest end: 5 counts as 2.
    const int mood = std::clamp<int>(point, -2, 2);
    std::vector<const Emotion*> matches;
    for (const Emotion& emotion : catalogue()) {
        if (emotion.getEmotionPoint() == mood) {
            matches.push_back(&emotion);
        }
    }
    // There must be a match, or size() - 1 would wrap round. The header's emotions cover each mood
    // from -2 to 2, so keep at least one of each.
    return *matches[stage::randomInt<std::size_t>(0, matches.size() - 1)];
}

stage::Sprite* EmotionUtils::createEmotionSprite(const Emotion& emotion) {
    return stage::Sprite::createWithFrameName(emotion.getTextureName());
}

void EmotionUtils::showEmotionSprite(const Emotion& emotion, stage::Node* parent, float duration) {
    stage::Sprite* sprite = createEmotionSprite(emotion);
    parent->addChild(sprite);
    // The parent runs the timer and aims the removal at the sprite. The bobbing below is separate
    // and lasts 3 x (0.5 + 0.5) seconds, whatever the duration.
    parent->runAction(stage::sequence({stage::delay(duration), stage::targeted(sprite, stage::removeSelf())}));
    parent->runAction(stage::repeat(stage::sequence({stage::moveBy(0.5f, {0, 10}), stage::moveBy(0.5f, {0, -10})}), 3));
}

} // namespace vesko
