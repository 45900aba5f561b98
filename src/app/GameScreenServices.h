#pragma once
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/ScreenHost.h"
#include "app/TextTable.h"

class TGame;

// The parts of the application object that the screens use, behind the small interfaces a
// screen sees, until each has an owner of its own.
class TGameScreenServices final : public TScreenHost, public TScreenAudio {
public:
    explicit TGameScreenServices(TGame& game) : game_(game) {}

    // A screen's context: these services, the game's own ones and `assets`.
    TScreenContext Context(TAssets& assets);

    bool Fading() override;
    void ShowLoadingIndicator() override;
    TScreen* PreviousScreen() override;
    void MakeCurrent(TScreen& screen) override;
    bool ScaledDisplay() override;
    void IgnoreEscapeKey(bool on) override;
    void TellPlayer(const std::string& message) override;
    int MaxLevels() override;
    bool DebugKeys() override;
    void Close() override;
    void SaveSettings(bool markChanged) override;
    void SetParticles(int percent) override;
    void ToggleFullScreen() override;
    void SetLanguage(const std::string& code) override;

    void LoadMusic(const std::string& file) override;
    void PlayMusic(bool fadeIn) override;
    void MusicFadesWithScreen(bool on) override;
    void SetMusicShare(float share) override;
    void SetMusicVolume(int volume) override;
    void SetSoundVolume(int volume) override;
    bool PlayEffect(const std::shared_ptr<TGameSound>& sound) override;
    void PlayEscapeSound() override;
    void PlayOnOwnChannel(const std::shared_ptr<TGameSound>& sound) override;


private:
    TGame& game_;
    TTextTable texts_;
};
