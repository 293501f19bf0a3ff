/*
 * Drives a switch and a control button with simulated touches and checks both the pixels they show
 * and the events they send. Parts are made of plainly coloured frames, so a colour at a point
 * tells which part lies there. Handlers append to local lists, which are compared at the end to
 * show that no extra event was sent.
 */
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/ControlButton.hpp"
#include "libraries/stage/widgets/Switch.hpp"
#include "tests/support/Props.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using namespace support;
using testing::ElementsAre;
using Controls = StageTest;

Sprite* sprite(Size size, Color color) {
    return Sprite::createWithFrame(addFrame("part.png", size, color));
}

TEST_F(Controls, ASwitchIsThrownByATapOrADragAndShowsItsSideWithinTheMask) {
    auto* toggle = add(Switch::create(sprite({60, 20}, Color::White), sprite({50, 20}, Green), sprite({50, 20}, Red),
                                      sprite({20, 20}, Blue)));
    toggle->setPosition({100, 100});
    std::vector<bool> states;
    toggle->addHandler(ControlEvent::ValueChanged, [&](Object*, ControlEvent) { states.push_back(toggle->isOn()); });
    // Waits for the knob to finish sliding, then samples just outside both ends of the mask and at
    // the knob's two resting places. The mask spans 70 to 130, and the 20-point knob rests centred
    // on 80 or 120.
    const auto look = [&] {
        advance(0.3f);
        return std::vector{pixel({65, 100}), pixel({80, 100}), pixel({120, 100}), pixel({135, 100})};
    };
    const auto off = ElementsAre(looksLike(Color::Black), looksLike(Blue), looksLike(Red), looksLike(Color::Black));
    const auto on = ElementsAre(looksLike(Color::Black), looksLike(Green), looksLike(Blue), looksLike(Color::Black));

    EXPECT_THAT(look(), off);
    tap(toggle);
    EXPECT_THAT(look(), on);
    // Ten points leave the knob at 110, still right of the middle at 100, so the switch slides
    // back and reports nothing.
    drag({120, 100}, {110, 100});
    EXPECT_THAT(look(), on);
    drag({120, 100}, {20, 100});
    EXPECT_THAT(look(), off);
    EXPECT_THAT(states, ElementsAre(true, false));

    EXPECT_EQ(Switch::create(nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Controls, AControlButtonIsSeenAndTouchedWhereItsScaledSpriteIs) {
    auto* button = add(ControlButton::create());
    button->setPosition({100, 100});
    button->setBackgroundFrame(ControlState::Normal, addFrame("red.png", {100, 100}, Red));
    button->setBackgroundFrame(ControlState::Highlighted, addFrame("green.png", {8, 8}, Green));
    button->setPreferredSize({25, 25});
    // No sprite was set for the selected state, so it falls back to the normal one.
    EXPECT_EQ(button->backgroundSprite(ControlState::Selected), button->backgroundSprite(ControlState::Normal));
    button->backgroundSprite(ControlState::Normal)->setScale(2);
    button->backgroundSprite(ControlState::Highlighted)->setScale(2);
    std::vector<ControlEvent> events;
    for (const auto event : {ControlEvent::Clicked, ControlEvent::Abandoned}) {
        button->addHandler(event, [&](Object*, ControlEvent heard) { events.push_back(heard); });
    }
    // The preferred 25 points doubled give 50, so the button reaches from 75 to 125. Without the
    // scale it would end at 112.5 and miss this point.
    const Point inside{122, 100};
    const Point outside{128, 100};

    press(inside);
    EXPECT_THAT(pixel(inside), looksLike(Green));
    release(inside);
    EXPECT_THAT(pixel(inside), looksLike(Red));
    EXPECT_THAT(pixel(outside), looksLike(Color::Black));
    drag(inside, outside);
    EXPECT_THAT(events, ElementsAre(ControlEvent::Clicked, ControlEvent::Abandoned));
}

} // namespace
} // namespace stage
