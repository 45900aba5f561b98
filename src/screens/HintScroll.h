#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "resources/WordBlock.h"
#include "ui/KeyFocus.h"

class TAnimation;
class TButton;
class TGameImage;
class TGameSound;
class TImageFont;

// The parchment scroll that teaches a feature the first time the player meets it: it
// unrolls over the game screen with the hint's picture and the hint's words from the text
// table written over it, waits for OK or a click, and rolls up again. The game screen owns it and stands still while it
// is up. Which hints a player has seen is kept in the profile (THintScroll::Offer).
class THintScroll : public TScreen {
public:
    static constexpr int UNROLL_MS = 375;
    static constexpr float OK_Y = 427;
    // The hints the game shows, by number: 0..7 the features of levels 1..8, 8 the full
    // gauge, 9 the last few brick layers, 10 the Hint button, 11 what wins a level.
    static constexpr int HINT_LION = 0, HINT_GAUGE_FULL = 8, HINT_FEW_BRICKS = 9, HINT_BUTTON = 10, HINT_GOAL = 11;
    static constexpr int LEVEL_HINTS = 8;
    // Where the words go on the picture (screen pixels, the picture centred): the title in the
    // band under the top roller, the text between the diagram and the OK button.
    static constexpr float HEADER_CENTRE_Y = 179, HEADER_W = 320, HEADER_H = 40;
    static constexpr float BODY_TOP = 312, BODY_W = 320, BODY_H = 112;
    // The title at 28 pixels or, when too long, 24; the text at 20 or 17 pixels.
    static constexpr int HEADER_PIXELS[] = {28, 24}, BODY_PIXELS[] = {20, 17};

    int Active = 0;
    int RollingUp = 0;
    int Hint = -1;
    std::string file;
    std::shared_ptr<TGameImage> Picture, ScrollTop, ScrollBottom;
    // The hint's title and text from the text table, over its picture or, when the picture
    // cannot be read, on a plain parchment page.
    TWordBlock Header, Body;
    std::shared_ptr<TAnimation> Unroll;
    std::shared_ptr<TGameSound> ActivateSound, DeactivateSound;
    std::shared_ptr<TButton> OKButton;
    TKeyFocus KeyFocus;  // OK by keys

    explicit THintScroll(TScreenContext& context);
    // The picture's name for a hint number ("" for none).
    static std::string PictureName(int hint);
    // Shows `hint` when the current player has not seen it yet, and marks it seen (saved at
    // once). 1 when the scroll opens.
    int Offer(int hint);

    // The rollers, the sounds and the OK button, once with the game screen.
    void Load() override;
    void Kill() override;
    // The hint's picture; 0 when there is none to show.
    virtual int LoadSpecial(const std::string& pictureFile, int hint);
    virtual void Show(int playSound);
    // One logic update while active; 1 once the scroll has rolled up and closed.
    virtual int Manage();
    virtual void RollUp();
    virtual void Hide();
    void Draw() override;
    // 1 rolled up .. 0 fully open.
    float Closedness() const;
    // A hint's title and text (a text table's "Hint N Header" and "Hint N Body") set in
    // their rooms, in the game's font at the sizes above.
    static TWordBlock SetHeader(const std::string& words, const std::vector<std::shared_ptr<TImageFont>>& fonts);
    static TWordBlock SetBody(const std::string& words, const std::vector<std::shared_ptr<TImageFont>>& fonts);
};
