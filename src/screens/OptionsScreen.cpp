/*
 * Runs the options page on the open book: sliders for music, sound and particle amount, a
 * full-screen toggle, a language stepper, and Credits and OK buttons. Load builds the menu and
 * sliders from the current settings, SetupKeyFocus orders them for keyboard travel, and LoadWords
 * fetches the labels and texts for the current language. Each Logic call pushes a moved slider's
 * value straight into the audio or the host, so a change applies at once. Stepping the language
 * reloads the words and relabels the buttons. OK and Escape both save the settings through Close
 * and lead to Destination.
 */
#include "screens/OptionsScreen.h"

#include <ostream>

#include "app/FixedRateLogic.h"
#include "app/Navigator.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Settings.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "resources/Assets.h"
#include "resources/ShippedFiles.h"
#include "resources/TextDraw.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/InputSnapshot.h"
#include "ui/Slider.h"
#include "resources/Languages.h"
#include "resources/ResourceRegistry.h"

namespace {
// The toggle's shift right from where the menu first puts it, and the top of its row.
constexpr float TOGGLE_DX = 95, TOGGLE_Y = 362;
// OK's shift from the centred bottom place that MakeOKButton gives it.
constexpr float OK_DX = 14, OK_DY = -30;
constexpr float CREDITS_DX = 14, CREDITS_Y = 454;
// Each label sits 18 px above its slider's top; the rows leave room under the sound and
// details sliders for the no-device and controller lines, so nothing touches when both show.
constexpr float TITLE_Y = 80, MUSIC_LABEL_Y = 128, SOUND_LABEL_Y = 194, DETAIL_LABEL_Y = 282;
constexpr float FULLSCREEN_LABEL_X = 349, FULLSCREEN_LABEL_Y = 377;
// Under the sound slider, above the details label: why the volume sliders change nothing.
constexpr float NO_SOUND_Y = 240;
// Under the details slider, above the full-screen row: the game controller in use.
constexpr float CONTROLLER_Y = 328;
constexpr int PAGE_TEXT_WIDTH = 440;  // the page's inner width, 190..630
// The language row: two arrows with the language's own name between them.
constexpr int LANGUAGE_ARROW_W = 95, LANGUAGE_ARROW_H = 40, LANGUAGE_ARROW_FRAMES = 19, LANGUAGE_ARROW_MS = 1000;
constexpr float LANGUAGE_ARROW_DX = 136;  // from the page's middle to each arrow's middle
// Dark ink for the text written on the page.
constexpr int INK_R = 58, INK_G = 38, INK_B = 24;
constexpr int WARNING_R = 140, WARNING_G = 16, WARNING_B = 8;

// The labels are centred on their places: the page's middle, and left of the toggle.
std::shared_ptr<TGameImage> Label(TAssets& assets, const std::string& name) {
    // Asks for the picture in the current language; Draw skips any label that comes back empty.
    return assets.Picture(TAssetRequest::Localised(name));
}

// Makes one arrow of the language row: an animated button whose frames cycle over
// LANGUAGE_ARROW_MS, on LANGUAGE_Y.
std::shared_ptr<TButton> LanguageArrow(const std::string& picture, const std::string& name, float dx) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(picture, picture + "MO", "buttonMO", "buttonclick", LANGUAGE_ARROW_W, LANGUAGE_ARROW_H,
                 LANGUAGE_ARROW_FRAMES);
    button->SetupAnim(LANGUAGE_ARROW_FRAMES, LANGUAGE_ARROW_MS);
    button->name = UpperCase(name);  // as the menu compares names
    // Centres the arrow on LABEL_X + dx, using the width that is known only after Load.
    button->MoveTo(TOptionsScreen::LABEL_X + dx - button->w / 2.0f, TOptionsScreen::LANGUAGE_Y);
    return button;
}

// The controller line with its name, the name shortened until the line fits the page (a
// controller's name is whatever its maker chose).
std::string ControllerLine(const std::string& pattern, const std::string& name) {
    const std::size_t at = pattern.find("{name}");
    // A pattern without "{name}" is shown as it stands, and no shortening is tried.
    if (at == std::string::npos) return pattern;
    std::string shown = name;
    for (;;) {
        std::string line = pattern;
        // 6 is the length of "{name}".
        line.replace(at, 6, shown);
        // The full name is tried first, and an empty name is returned without being measured.
        // TextWidth uses whatever font the caller has set.
        if (shown.empty() || TextWidth(line) <= PAGE_TEXT_WIDTH) return line;
        // Drops the last whole UTF-8 character (and the ellipsis added before).
        if (shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0) shown.resize(shown.size() - 3);
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
        // The loop above has stripped trailing continuation bytes (10xxxxxx), so this pop removes
        // the lead byte and with it the whole character. For example, "Pad Max" becomes "Pad
        // Ma..." and then "Pad M...".
        if (!shown.empty()) shown.pop_back();
        shown += "...";
    }
}

// An empty code from the resources stands for English here, both for the name shown on the row and
// for StepLanguage's search.
std::string CurrentLanguage() {
    const std::string& code = Resources().Language();
    return code.empty() ? ENGLISH : code;
}

// Makes one slider at SLIDER_X on row y, starting at `value`. It returns null when the slider
// cannot be created; Logic and Draw check for that.
std::shared_ptr<TSlider> MakeSlider(float y, const std::string& tag, int value) {
    auto slider = TSlider::CreateSpecial(ResourceKind::Picture, "slider", "Dot",
                                         TOptionsScreen::SLIDER_X, y, TOptionsScreen::SLIDER_BORDER, tag);
    if (!slider) return nullptr;
    // The knob rides on the middle of the track.
    if (slider->DotImage) slider->DotY = static_cast<int>(y) + (slider->h - slider->DotImage->h) / 2;
    slider->SetValue(value);
    return slider;
}
}  // namespace

TOptionsScreen::TOptionsScreen(TScreenContext& context) : TScreen(context) { name = "options"; }

void TOptionsScreen::Load() {
    // Close set this flag when the page was last left, and Logic does nothing while it is set, so
    // each load clears it.
    Leaving = 0;
    ImageLoad("book/book open.jpg", 0, 1);

    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    // The toggle shows on or off according to the saved setting.
    LoadToggle(Context().Settings.FullScreen, "fullscreen");
    auto ok = MakeOKButton(OK_DX, OK_DY);
    // OK takes the menu's mouse-over and click sounds, like the menu's other buttons.
    ok->SoundMouseOver = Menu->SoundMouseOver;
    ok->SoundClick = Menu->SoundClick;
    Menu->AddButton(ok);
    ok->MoveTo((ScreenWidth - ok->w) / 2.0f + OK_DX, ScreenHeight - 15 - ok->h + OK_DY);
    Menu->AddButton(LanguageArrow("arrowleft", "languageprevious", -LANGUAGE_ARROW_DX));
    Menu->AddButton(LanguageArrow("arrowright", "languagenext", LANGUAGE_ARROW_DX));
    auto credits = Menu->AddQuick("credits");
    credits->MoveTo((ScreenWidth - credits->w) / 2.0f + CREDITS_DX, CREDITS_Y);

    // The settings keep 0..100 for both volumes and the particle amount, and so do the sliders.
    MusicSlider = MakeSlider(MUSIC_Y, "Music", Context().Settings.MusicVolume);
    SoundSlider = MakeSlider(SOUND_Y, "Sound", Context().Settings.SoundVolume);
    DetailSlider = MakeSlider(DETAIL_Y, "Detail", Context().Settings.Particles);
    SetupKeyFocus();
    LoadWords();
    // No click is in progress on a fresh load, so the first change of sound volume can click.
    ChannelClick.reset();
    // Coming here and going back keeps the music playing.
    Context().Audio.MusicFadesWithScreen(false);
}

// Fetches the label pictures for the current language and three texts from the current text table.
// Each text falls back on its English when the table lacks it or there is no table.
void TOptionsScreen::LoadWords() {
    OptionsLabel = Label(Context().Assets, "OptionsTop");
    MusicLabel = Label(Context().Assets, "Music");
    SoundLabel = Label(Context().Assets, "Sound");
    DetailLabel = Label(Context().Assets, "Details");
    FullscreenLabel = Label(Context().Assets, "FullScreen");
    const auto text = Context().Texts.Current();
    NoSoundText = text ? text->FindString("No Sound Device") : "";
    if (NoSoundText.empty()) NoSoundText = "No sound device found";
    ControllerText = text ? text->FindString("Controller") : "";
    if (ControllerText.empty()) ControllerText = "Controller: {name}";
    UnnamedControllerText = text ? text->FindString("Unnamed Controller") : "";
    if (UnnamedControllerText.empty()) UnnamedControllerText = "Game controller";
}

// After a language change, reloads the toggle, OK and credits pictures in the new language. It
// then re-centres OK and credits, whose widths can change with the words.
void TOptionsScreen::RelabelButtons() {
    if (!Menu) return;
    ReloadToggleButton("fullscreen", Context().Settings.FullScreen);
    if (auto ok = Menu->FindButton("OK")) {
        ok->LoadImages("OK", "OKMO", 0, 0, 1);
        // GetSize takes the new pictures' size before the button is centred by it.
        ok->GetSize();
        ok->MoveTo((ScreenWidth - ok->w) / 2.0f + OK_DX, ScreenHeight - 15 - ok->h + OK_DY);
    }
    if (auto credits = Menu->FindButton("credits")) {
        credits->LoadImages("credits", "creditsMO", 0, 0, 1);
        credits->GetSize();
        credits->MoveTo((ScreenWidth - credits->w) / 2.0f + CREDITS_DX, CREDITS_Y);
    }
}

// Orders keyboard travel from top to bottom: the three sliders, full screen, the language row,
// credits, then OK, where the focus starts.
void TOptionsScreen::SetupKeyFocus() {
    KeyFocus.Clear();
    const auto less = Menu->FindButton("languageprevious"), more = Menu->FindButton("languagenext");
    LanguageRow.reset();
    if (less && more) {
        // One stop for the row: Left and Right press its arrows.
        LanguageRow = std::make_shared<TSprite>();
        LanguageRow->name = "LANGUAGE";
        LanguageRow->x = less->x;
        LanguageRow->y = less->y;
        // The row spans from the left arrow's left edge to the right arrow's right edge. With the
        // arrows centred 136 either side of the middle and 95 wide, that is 2×136+95 = 367 pixels.
        LanguageRow->w = static_cast<int>(more->x + more->w - less->x);
        LanguageRow->h = less->h;
    }
    KeyFocus.AddSlider(MusicSlider);
    KeyFocus.AddSlider(SoundSlider);
    KeyFocus.AddSlider(DetailSlider);
    KeyFocus.AddButton(Menu->FindButton("fullscreen"));
    KeyFocus.AddStepper(LanguageRow, less, more);
    KeyFocus.AddButton(Menu->FindButton("credits"));
    KeyFocus.AddButton(Menu->FindButton("OK"));
    KeyFocus.Focus(*Menu, "OK");
}

// Adds the toggle named `buttonName` with its on or off pictures, then moves it TOGGLE_DX right of
// where the menu placed it and down to TOGGLE_Y.
void TOptionsScreen::LoadToggle(int on, const std::string& buttonName) {
    auto button = Menu->AddNew(on ? "on" : "off", on ? "onMO" : "offMO", buttonName);
    button->MoveTo(button->x + TOGGLE_DX, TOGGLE_Y);
}

// Swaps the pictures for the new state while keeping the button's place and the menu's sounds.
void TOptionsScreen::ReloadToggleButton(const std::string& buttonName, int on) {
    auto button = Menu ? Menu->FindButton(buttonName) : nullptr;
    if (!button) return;
    const float x = button->x, y = button->y;
    button->LoadImages(on ? "on" : "off", on ? "onMO" : "offMO", 0, 0, 1);
    button->SoundMouseOver = Menu->SoundMouseOver;
    button->SoundClick = Menu->SoundClick;
    button->MoveTo(x, y);
}

// Plays the menu's click on its own channel, one at a time. While the last click still plays, or
// when there is no click sound, it does nothing and returns 0; otherwise it returns 1. This keeps
// a dragged sound slider from stacking up clicks.
int TOptionsScreen::ClickSound() {
    if (ChannelClick && ChannelClick->Playing()) return 0;
    if (!Menu || !Menu->SoundClick) return 0;
    Menu->SoundClick->PlayInChannel(ChannelClick, 0.0f);
    return 1;
}

// Moves `step` places through the shipped languages, wrapping at both ends. The current language
// is found by its code, and a code not in the list counts as the last entry.
void TOptionsScreen::StepLanguage(int step) {
    const auto& languages = ShippedLanguages();
    const int count = static_cast<int>(languages.size());
    int at = count - 1;  // English, where a language the game lacks would be
    for (int i = 0; i < count; ++i)
        if (languages[static_cast<std::size_t>(i)].code == CurrentLanguage()) at = i;
    // The double modulo keeps the index in range for negative steps; for example, with 4 languages
    // at index 0, a step of -1 gives ((-1 % 4) + 4) % 4 = 3.
    Context().Host.SetLanguage(languages[static_cast<std::size_t>(((at + step) % count + count) % count)].code);
    // The words and button pictures are reloaded only after SetLanguage has switched the language
    // they come from.
    LoadWords();
    RelabelButtons();
}

// Marks the page as leaving so that Logic stops, saves the settings through the host and
// initialises the timing again.
void TOptionsScreen::Close() {
    Leaving = 1;
    Context().Host.SaveSettings(true);
    Context().Timing.Init();
}

void TOptionsScreen::Logic() {
    // Once OK or Escape has closed the page, nothing more is handled.
    if (Leaving) return;
    KeyFocus.Manage();
    TScreen::Logic();
    // A slider applies its value as soon as Manage reports a change, so the new level can be heard
    // while dragging.
    if (MusicSlider && MusicSlider->Manage()) Context().Audio.SetMusicVolume(MusicSlider->Value);
    if (SoundSlider && SoundSlider->Manage()) {
        // The click plays only when the stored sound volume has actually changed, so a step that
        // leaves it the same makes no sound.
        const int before = Context().Settings.SoundVolume;
        Context().Audio.SetSoundVolume(SoundSlider->Value);
        if (Context().Settings.SoundVolume != before) ClickSound();
    }
    if (DetailSlider && DetailSlider->Manage()) Context().Host.SetParticles(DetailSlider->Value);
    if (!Menu) return;
    if (Menu->Clicked("fullscreen")) {
        Context().Host.ToggleFullScreen();
        // The pictures follow the setting as it stands after the toggle.
        ReloadToggleButton("fullscreen", Context().Settings.FullScreen);
    }
    // At most one language step is taken per logic step, and the left arrow is checked before the
    // right.
    if (Menu->Clicked("languageprevious")) StepLanguage(-1);
    else if (Menu->Clicked("languagenext")) StepLanguage(1);
    // Without a CreditsScreen, a click on credits goes nowhere and falls through to the OK check.
    // Going to credits does not call Close, so the page is not marked as leaving.
    if (Menu->Clicked("credits") && CreditsScreen) {
        Context().Navigator.GoTo(CreditsScreen, {.fadeMusic = false});
    } else if (Menu->Clicked("OK")) {
        // OK leaves with the music playing, then turns music fading with screens back on, which
        // Load had turned off.
        Context().Navigator.GoTo(Destination, {.fadeMusic = false});
        Close();
        Context().Audio.MusicFadesWithScreen(true);
    }
}

// Escape leads to the same Destination as OK and saves through Close in the same way.
int TOptionsScreen::SetEscDestination() {
    Context().Navigator.SetDestination(Destination);
    Close();
    return 0;
}

// Draws the sliders, the label pictures, the current language's own name between the arrows, the
// no-sound warning when the device is not audible, and the controller line. The key-focus mark
// comes last, over everything else.
void TOptionsScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    for (const auto& slider : {MusicSlider, SoundSlider, DetailSlider})
        if (slider) slider->Draw();
    SetBlend(ALPHABLEND);
    if (OptionsLabel) OptionsLabel->Draw(LABEL_X, TITLE_Y);
    if (MusicLabel) MusicLabel->Draw(LABEL_X, MUSIC_LABEL_Y);
    if (SoundLabel) SoundLabel->Draw(LABEL_X, SOUND_LABEL_Y);
    if (DetailLabel) DetailLabel->Draw(LABEL_X, DETAIL_LABEL_Y);
    if (FullscreenLabel) FullscreenLabel->Draw(FULLSCREEN_LABEL_X, FULLSCREEN_LABEL_Y);
    SetImageFont(Context().Assets.Fonts().Font20);
    SetColor(INK_R, INK_G, INK_B);
    DrawTextCentred(LanguageName(CurrentLanguage()), LABEL_X, LANGUAGE_Y + 8, 0);
    SetColor(255, 255, 255);
    SetImageFont(nullptr);
    if (!AudioDeviceAudible()) {
        SetImageFont(Context().Assets.Fonts().Font20);
        SetColor(WARNING_R, WARNING_G, WARNING_B);
        DrawTextCentred(NoSoundText, LABEL_X, NO_SOUND_Y, 0);
        SetColor(255, 255, 255);
        SetImageFont(nullptr);
    }
    DrawControllerLine();
    KeyFocus.Draw();
}

// Shows the connected controller's name, shortened to fit the page; with no controller connected,
// nothing is drawn.
void TOptionsScreen::DrawControllerLine() {
    const TPadState& pad = Context().Input.Pad();
    if (!pad.Connected()) return;
    SetImageFont(Context().Assets.Fonts().Font20);
    SetColor(INK_R, INK_G, INK_B);
    DrawTextCentred(ControllerLine(ControllerText, ControllerName()), LABEL_X, CONTROLLER_Y, 0);
    SetColor(255, 255, 255);
    SetImageFont(nullptr);
}

// A controller without a name is shown with the translated UnnamedControllerText.
const std::string& TOptionsScreen::ControllerName() const {
    const std::string& name = Context().Input.Pad().Name();
    return name.empty() ? UnnamedControllerText : name;
}

// Writes the lines the page shows, in the words shown, but only while MusicSlider exists, which is
// from Load until Kill.
void TOptionsScreen::TraceState(std::ostream& out) const {
    if (MusicSlider && !AudioDeviceAudible()) out << "options says " << NoSoundText << "\n";
    if (MusicSlider && Context().Input.Pad().Connected())
        out << "options says " << ControllerLine(ControllerText, ControllerName()) << "\n";
}

void TOptionsScreen::Kill() {
    // The summary is taken before the sliders are reset, because TraceSummary reads the live
    // settings only while MusicSlider exists and otherwise returns this kept copy.
    finalSummary_ = TraceSummary();
    KeyFocus.Clear();
    LanguageRow.reset();
    MusicSlider.reset();
    SoundSlider.reset();
    DetailSlider.reset();
    OptionsLabel.reset();
    MusicLabel.reset();
    SoundLabel.reset();
    DetailLabel.reset();
    FullscreenLabel.reset();
    // A click still sounding is stopped so that it does not outlast the page.
    if (ChannelClick) ChannelClick->Stop();
    ChannelClick.reset();
    TScreen::Kill();
}

// For example "music=80 sound=60 detail=100 fullscreen=1".
std::string TOptionsScreen::TraceSummary() const {
    if (!MusicSlider) return finalSummary_;
    return "music=" + std::to_string(Context().Settings.MusicVolume) + " sound=" + std::to_string(Context().Settings.SoundVolume) +
           " detail=" + std::to_string(Context().Settings.Particles) + " fullscreen=" + std::to_string(Context().Settings.FullScreen);
}
