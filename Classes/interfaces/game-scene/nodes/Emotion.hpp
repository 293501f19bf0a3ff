#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace stage {
class Node;
class Sprite;
} // namespace stage

namespace vesko {

/// A face that can be shown above a seat.
class Emotion {
public:
    Emotion(std::size_t id, std::string textureName, signed char emotionPoint)
        : id_{id}, textureName_{std::move(textureName)}, emotionPoint_{emotionPoint} {}

    /// Its position in the catalogue.
    std::size_t getId() const { return id_; }
    const std::string& getTextureName() const { return textureName_; }
    /// Its mood, from -2 (angry) to 2 (gleeful).
    signed char getEmotionPoint() const { return emotionPoint_; }

private:
    std::size_t id_;
    std::string textureName_;
    signed char emotionPoint_;
};

/// Adds an emotion to the catalogue, which keeps it until the program ends.
const Emotion& make_emotion(std::string textureName, signed char point);

namespace emotions {

inline const Emotion& Ahhh = make_emotion("ahhh.png", -1);
inline const Emotion& Angry = make_emotion("angry.png", -2);
inline const Emotion& ChongMat = make_emotion("chongmat.png", -1);
inline const Emotion& Cry = make_emotion("cry.png", -1);
inline const Emotion& Cry_2 = make_emotion("cry-2.png", 1);
inline const Emotion& Cry_3 = make_emotion("cry-3.png", 0);
inline const Emotion& GG = make_emotion("gg.png", -1);
inline const Emotion& Hehe = make_emotion("hehe.png", 2);
inline const Emotion& Hehe_2 = make_emotion("hehe-2.png", 2);
inline const Emotion& Hehe_3 = make_emotion("hehe-3.png", 2);
inline const Emotion& Killyou = make_emotion("killyou.png", -2);
inline const Emotion& Killyou_2 = make_emotion("killyou-2.png", -1);
inline const Emotion& Oops = make_emotion("oops.png", 0);
inline const Emotion& Pokerface = make_emotion("pokerface.png", 0);
inline const Emotion& Pudency = make_emotion("pudency.png", 1);
inline const Emotion& Sad = make_emotion("sad.png", -1);
inline const Emotion& Sleepy = make_emotion("sleepy.png", 0);
inline const Emotion& Stick = make_emotion("stick.png", -1);
inline const Emotion& Sweat = make_emotion("sweat.png", -1);

/// Any emotion of that mood, or of the nearest one that there is.
const Emotion& getRandomEmotion(signed char point);

} // namespace emotions

namespace EmotionUtils {

stage::Sprite* createEmotionSprite(const Emotion& emotion);

/// Shows the emotion on `parent` for `duration` seconds. The parent bobs for three.
void showEmotionSprite(const Emotion& emotion, stage::Node* parent, float duration);

} // namespace EmotionUtils
} // namespace vesko
