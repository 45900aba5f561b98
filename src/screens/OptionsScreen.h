#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"

class TChannel;
class TGameImage;
class TSlider;
class TSprite;

// The options: music, sound and detail sliders that act at once, the full-screen toggle,
// the language (each by its own name, between two arrows) and the way to the credits. Leaving with OK or Escape writes the settings file and goes
// back to whichever screen opened the options (its Destination).
class TOptionsScreen : public TScreen {
public:
    static constexpr float SLIDER_X = 274;  // half the width minus half the 252-pixel track
    static constexpr float MUSIC_Y = 146, SOUND_Y = 212, DETAIL_Y = 300;
    static constexpr float LANGUAGE_Y = 408;  // the top of the language row's arrows
    static constexpr int SLIDER_BORDER = 20;
    static constexpr float LABEL_X = 414;  // the middle of the book's right-hand column

    std::shared_ptr<TGameImage> OptionsLabel, MusicLabel, SoundLabel, DetailLabel, FullscreenLabel;
    std::shared_ptr<TChannel> ChannelClick;  // the slider's click, so clicks never pile up
    std::shared_ptr<TSlider> MusicSlider, SoundSlider, DetailSlider;
    TScreen* CreditsScreen = nullptr;
    int Leaving = 0;
    // The sliders, the toggle, the language row, Credits and OK by keys, from OK.
    TKeyFocus KeyFocus;
    std::shared_ptr<TSprite> LanguageRow;  // where the ring stands on the language row
    std::string NoSoundText;  // shown under the sound slider when no device can be heard
    std::string ControllerText;  // "Controller: {name}", under the details slider while one is connected
    std::string UnnamedControllerText;  // the name shown for a controller that gives none

    explicit TOptionsScreen(TScreenContext& context);
    void Load() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    std::string TraceSummary() const override;
    // "options says TEXT" while the page tells the player there is no sound device.
    void TraceState(std::ostream& out) const override;

    // The full-screen toggle's pictures: "on" / "off" and their mouse-over pictures.
    virtual void LoadToggle(int on, const std::string& buttonName);
    virtual void ReloadToggleButton(const std::string& buttonName, int on);
    // Writes the settings file and restarts the logic clock.
    virtual void Close();
    // Steps through the languages (+1 or -1, English among them): the choice is saved and
    // the page's words change where they are, without leaving it.
    virtual void StepLanguage(int step);
    // The sound slider's click on the private channel; 1 when it started, 0 while the last
    // click still plays.
    virtual int ClickSound();

private:
    void SetupKeyFocus();
    void DrawControllerLine();
    const std::string& ControllerName() const;
    // The page's words in the current language: its lettered pictures and texts, and the
    // lettering of its buttons (each button keeps its place, a centred one re-centred).
    void LoadWords();
    void RelabelButtons();

    std::string finalSummary_;
};
