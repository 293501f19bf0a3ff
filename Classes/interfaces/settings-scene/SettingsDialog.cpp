/*
 * Lets the player change the settings, with the store as the link between input and display. A
 * button's handler writes the new value and then calls the matching update method, which reads it
 * back and redraws the button. Entering the stage runs the same update methods, so the buttons
 * also pick up changes made elsewhere. The sound and music switches work differently: they are
 * built once when the node loads, and pass their state on to the audio service.
 */
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"

#include "Classes/common/BackgroundSprite.hpp"
#include "Classes/common/LanguageSwitcher.hpp"
#include "Classes/common/MultilingualButton.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/widgets/Switch.hpp"

namespace vesko {
namespace {

// Takes a plain function pointer, so a handler cannot capture the dialog; the static methods for
// sound and music fit this.
stage::Switch* createSwitch(bool on, void (*valueChanged)(bool on)) {
    const auto part = [](const char* file) { return stage::required(stage::Sprite::createWithFile(file)); };
    auto* control = stage::Switch::create(part("switch-mask.png"), part("switch-on.png"), part("switch-off.png"),
                                          part("switch-button.png"));
    // Before it has a handler, so that opening the dialog changes nothing.
    control->setOn(on, /*animated=*/true);
    // The handler belongs to the control it captures, and reads the new state from it when the
    // value changes.
    control->addHandler(stage::ControlEvent::ValueChanged, [=](auto...) { valueChanged(control->isOn()); });
    return control;
}

// Taking the indicator off its old button drops that parent's hold on it, so the caller must hold
// a reference until the new button has it. It is removed without clean-up because it is used again
// at once.
void moveIndicator(stage::Node* indicator, stage::Node* button) {
    indicator->removeFromParent(/*cleanUp=*/false);
    button->addChild(indicator);
}

void showFrame(stage::Button* button, std::string_view frame) {
    button->loadNormalTexture(frame, stage::TextureSource::SheetFrame);
}

// Works on the lowest bit alone, so the result is 0 or 1 whatever was stored: 0 gives 1, 1 gives
// 0, and 5 gives 0.
template <class StyleData>
void storeOtherStyle() {
    jw::set<StyleData>((jw::get<StyleData>() & 1) ^ 1);
}

// Asks the switcher each time, so the answer changes as soon as the language does.
bool isEnglish() {
    return LanguageSwitcher::getInstance()->getCurrentLanguage() == Language::English;
}

} // namespace

SettingsDialog* SettingsDialog::openNode() {
    return SceneOpener{}
        .with<BackgroundSprite>("BackgroundSprite", FitPolicy::Cover)
        .openNode<SettingsDialog>("settings-dialog/SettingsDialog");
}

SettingsDialog::SettingsDialog() : ClosableDialog{{.screenName = "Settings dialog", .dimsAndCentres = false}} {}

// Both scale settings are made before the base class's init, so that they are in place while it
// runs.
bool SettingsDialog::init() {
    autoScaleEnabled = false;
    extraScaleFactor = 0.9f;
    return ClosableDialog::init();
}

void SettingsDialog::bindMembers(MemberBinder& members) {
    members.bindEach("changeAvatar{}Button", changeAvatarButtons_)
        .bindEach("changeBackground{}Button", changeBackgroundButtons_)
        .bind("changeCardBackStyleButton", changeCardBackStyleButton_)
        .bind("changeCardFrontStyleButton", changeCardFrontStyleButton_)
        .bind("showRemainingCardsButton", showRemainingCardsButton_)
        .bind("toggleSoundButton", toggleSoundButton_)
        .bind("toggleMusicButton", toggleMusicButton_)
        .bind("toggleLanguageButton", toggleLanguageButton_)
        .bind("changeDifficultyButton", changeDifficultyButton_)
        .bind("currentAvatarIndicator", currentAvatarIndicator_)
        .bind("currentBackgroundIndicator", currentBackgroundIndicator_)
        .bind("textVersion", textVersion_)
        .bind("nodeDifficulty", nodeDifficulty_)
        .bind("soundNode", soundNode_)
        .bind("musicNode", musicNode_);
}

// The avatar and background handlers are shared by all their buttons, which are told apart by the
// index passed in. The counts come from the member arrays, so handlers and buttons stay equal in
// number. The two switches are missing here because `createSwitch` connects them.
void SettingsDialog::bindHandlers(HandlerBinder& handlers) {
    using Self = SettingsDialog;
    handlers.bindEach("onChangeAvatar{}ButtonPressed", changeAvatarButtons_.size(), &Self::onChangeAvatarButtonPressed)
        .bindEach("onChangeBackground{}ButtonPressed", changeBackgroundButtons_.size(),
                  &Self::onChangeBackgroundButtonPressed)
        .bind("onChangeCardBackStyleButtonPressed", &Self::onChangeCardBackStyleButtonPressed)
        .bind("onChangeCardFrontStyleButtonPressed", &Self::onChangeCardFrontStyleButtonPressed)
        .bind("onShowRemainingCardsButtonPressed", &Self::onShowRemainingCardsButtonPressed)
        .bind("onToggleLanguageButtonPressed", &Self::onToggleLanguageButtonPressed)
        .bind("onChangeDifficultyButtonPressed", &Self::onChangeDifficultyButtonPressed);
}

// The switches need `soundNode_` and `musicNode_`, so they can be added only after the members are
// bound. The dialog places itself in the middle, as its constructor turns `dimsAndCentres` off.
void SettingsDialog::onNodeLoaded() {
    initSwitchers();
    setNormalizedPosition(stage::Middle);
}

// Each call adds a new pair of switches, so this must run once per dialog. The stored values are
// read only here; `onEnter` does not refresh the switches.
void SettingsDialog::initSwitchers() {
    soundNode_->addChild(createSwitch(jw::get<SoundEnabledData>(), soundSwitchValueChanged));
    musicNode_->addChild(createSwitch(jw::get<MusicEnabledData>(), musicSwitchValueChanged));
}

void SettingsDialog::onEnter() {
    ClosableDialog::onEnter();
    updateChangeAvatarButton();
    updateChangeBackgroundButton();
    updateChangeCardBackStyleButton();
    updateChangeCardFrontStyleButton();
    updateShowRemainingCardsButton();
    updateToggleLanguageButton();
    updateChangeDifficultyButton();
    textVersion_->setVisible(false);
}

void SettingsDialog::onChangeAvatarButtonPressed(std::size_t index) {
    jw::set<AvatarIndexData>(index);
    updateChangeAvatarButton();
}

// The stored index counts from zero, as the array does. One beyond the last button makes `at`
// throw `std::out_of_range` instead of reading past the array.
void SettingsDialog::updateChangeAvatarButton() {
    moveIndicator(currentAvatarIndicator_, changeAvatarButtons_.at(jw::get<AvatarIndexData>()));
}

void SettingsDialog::onChangeBackgroundButtonPressed(std::size_t index) {
    jw::set<BackgroundIndexData>(index);
    updateChangeBackgroundButton();
}

void SettingsDialog::updateChangeBackgroundButton() {
    moveIndicator(currentBackgroundIndicator_, changeBackgroundButtons_.at(jw::get<BackgroundIndexData>()));
}

void SettingsDialog::onChangeCardBackStyleButtonPressed() {
    static_assert(CardBackCount == 2, "A press turns to the other back");
    storeOtherStyle<CardBackStyleData>();
    updateChangeCardBackStyleButton();
}

// The stored number goes straight into the frame's name, so 1 shows `card-back-1.png`. Every style
// that can be stored needs a frame of that name.
void SettingsDialog::updateChangeCardBackStyleButton() {
    showFrame(changeCardBackStyleButton_, fmt::format("card-back-{}.png", jw::get<CardBackStyleData>()));
}

void SettingsDialog::onChangeCardFrontStyleButtonPressed() {
    storeOtherStyle<CardFrontStyleData>();
    updateChangeCardFrontStyleButton();
}

// Looks at the same lowest bit that `storeOtherStyle` flips, so any odd number shows the classic
// face and any even one the big face.
void SettingsDialog::updateChangeCardFrontStyleButton() {
    const bool classic = jw::get<CardFrontStyleData>() & 1;
    showFrame(changeCardFrontStyleButton_, classic ? "classic-icon-K-1.png" : "big-icon-K-1.png");
}

void SettingsDialog::onShowRemainingCardsButtonPressed() {
    jw::set<ShowRemainingCardsData>(!jw::get<ShowRemainingCardsData>());
    updateShowRemainingCardsButton();
}

void SettingsDialog::updateShowRemainingCardsButton() {
    showRemainingCardsButton_->setKey(jw::get<ShowRemainingCardsData>() ? "option_on" : "option_off");
}

// A language other than English counts as Vietnamese, both here and for the flag. The button is
// redrawn after the change and so shows the language now in use, not the one that a press would
// bring.
void SettingsDialog::onToggleLanguageButtonPressed() {
    LanguageSwitcher::getInstance()->changeLanguage(isEnglish() ? Language::Vietnamese : Language::English);
    updateToggleLanguageButton();
}

void SettingsDialog::updateToggleLanguageButton() {
    showFrame(toggleLanguageButton_, isEnglish() ? "flag-en.png" : "flag-vi.png");
}

// Levels run from 1 to `HighestDifficulty` and then start again at 1. A stored 0 also moves to 1,
// and a number above the highest falls back to 1.
void SettingsDialog::onChangeDifficultyButtonPressed() {
    const unsigned long level = jw::get<DifficultyData>();
    jw::set<DifficultyData>(level < HighestDifficulty ? level + 1 : 1);
    updateChangeDifficultyButton();
}

// A stored 0 is thus shown with the highest level's text, and the next press moves it to 1. The
// store itself is left as it is.
void SettingsDialog::updateChangeDifficultyButton() {
    // A number that is no level is played as the highest.
    const unsigned long level = jw::get<DifficultyData>();
    const bool isLevel = 1 <= level && level <= HighestDifficulty;
    changeDifficultyButton_->setKey(fmt::format("difficulty_{}", isLevel ? level : HighestDifficulty));
}

// The click is requested before the setting changes, so switching the sound off can still be
// heard.
void SettingsDialog::soundSwitchValueChanged(bool on) {
    playClick();
    ServiceLocator::getAudio()->setSoundEffectEnabled(on);
}

void SettingsDialog::musicSwitchValueChanged(bool on) {
    playClick();
    ServiceLocator::getAudio()->setBackgroundMusicEnabled(on);
}

} // namespace vesko
