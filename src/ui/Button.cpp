/*
 * Runs a picture button through loading, per-update input handling and drawing. Load or SetImages
 * fill in the pictures and sounds and then call Init. On each logic update, Manage hit-tests the
 * pointer; turns mouse presses, Enter/Space and KeyPress into Click; and advances the glow, zoom
 * and drag state. DrawButton then picks one picture in priority order (pressed, mouse-over,
 * disabled, normal) and draws it with its caption. The global DraggedButton lets only one button
 * hold a drag, and while it is set no button's zoom grows. Sounds go to the shared channel pool
 * when one exists, otherwise to the button's own channels.
 */
#include "ui/Button.h"

#include <algorithm>
#include <cmath>

#include "media/Audio.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "resources/Assets.h"
#include "resources/ChannelArray.h"
#include "resources/Color.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/Label.h"
#include "resources/LogicalScreen.h"
#include "resources/SoundOutput.h"
#include "ui/Box.h"
#include "ui/KeyRepeat.h"
#include "ui/WidgetHost.h"
#include "resources/ResourceRegistry.h"
#include "resources/LogicClock.h"

// Shared by all buttons. ManageDrag sets it when a drag starts and clears it on release; Manage
// (when inactive) and Kill clear it if it points at their button.
TButton* DraggedButton = nullptr;

// --- Loading and set-up ---

std::string TButton::GetPath() const {
    // The folder follows UseMenuPath through PictureKind, so it matches the folder LoadImages and
    // LoadVariant read from.
    return Resources().Folder(PictureKind());
}

std::shared_ptr<TButton> TButton::CreateSpecial(const std::string& name, const std::string& moName,
                                                const std::string& soundMO, const std::string& soundClick) {
    auto button = std::make_shared<TButton>();
    // Single-picture load: zero cell sizes and one frame, so no strip is cut.
    button->Load(name, moName, soundMO, soundClick, 0, 0, 1);
    return button;
}

void TButton::Load(const std::string& name, const std::string& moName, const std::string& soundMO,
                   const std::string& soundClick, int cellW, int cellH, int frames) {
    SetName(name);
    // Own channels are made only when there is no channel pool; PlayButtonSound uses them in that
    // case alone.
    if (!SoundOutput().Channels()) {
        ChannelMouseOver = TChannel::Allocate();
        ChannelClick = TChannel::Allocate();
    }
    LoadImages(name, moName, cellW, cellH, frames);
    // An empty sound name skips loading, so that sound field keeps its earlier value.
    const auto sound = [](const std::string& file) { return Assets().Sound(TAssetRequest::Sound(file)); };
    if (!soundMO.empty()) SoundMouseOver = sound(soundMO);
    if (!soundClick.empty()) SoundClick = sound(soundClick);
    // Init runs last, once the pictures and sounds are in place; it also clears any click state
    // through ClearClick.
    Init();
}

void TButton::LoadImages(const std::string& name, const std::string& moName, int cellW, int cellH, int frames) {
    // A missing main picture goes through the failing loader; the mouse-over one is optional.
    // A strip's cells are there to be shown by SetupAnim; loading alone does not animate it.
    const auto cut = [&](const std::string& file) {
        // One frame or fewer loads a plain picture. Two or more cut the file into frames cells of
        // cellW by cellH.
        const auto request = frames < 2 ? TAssetRequest::Picture(file + ".png", 0)
                                        : TAssetRequest::Strip(file + ".png", cellW, cellH, frames, 0);
        return request.From(PictureKind());
    };
    image = Assets().Picture(cut(name));
    if (moName.empty()) return;
    // When the mouse-over file cannot be found, the main picture stands in. An empty moName leaves
    // ImageMouseOver unchanged.
    ImageMouseOver = Assets().Picture(cut(moName).IfPresent());
    if (!ImageMouseOver) ImageMouseOver = image;
}

std::shared_ptr<TGameImage> TButton::LoadVariant(const std::string& name) {
    const std::string file = name + ".png";
    auto picture = Assets().Picture(TAssetRequest::Picture(file, 0).From(PictureKind()));
    // The pressed and disabled pictures of an animated button ship as strips of the same
    // cells; shown whole they would spill far past the button, so cut them like the main one.
    if (picture && image && image->FrameCount() > 1 && image->w > 0 && image->h > 0 &&
        (picture->w > image->w || picture->h > image->h)) {
        // For example, a 4-frame 64x32 button with a 256x32 variant gives (256/64)*(32/32) = 4
        // cells, cut as a strip of min(4, 4). A variant that is wider but shorter than a cell
        // gives 0 cells, and the whole picture is kept.
        const int cells = (picture->w / image->w) * (picture->h / image->h);
        if (cells >= 1)
            picture = Assets().Picture(
                TAssetRequest::Strip(file, image->w, image->h, std::min(cells, image->FrameCount()), 0).From(PictureKind()));
    }
    return picture;
}

void TButton::LoadDisabled(const std::string& name) { ImageDisabled = LoadVariant(name); }

void TButton::LoadMouseClick(const std::string& name, int ms) {
    ImageMouseClick = LoadVariant(name);
    // The pressed picture's time is held in logic ticks, so Manage can count it down by the update
    // delta.
    MouseClickDuration = LogicClock().TicksForMs(static_cast<float>(ms));
}

void TButton::SetImages(const std::shared_ptr<TGameImage>& normal, const std::shared_ptr<TGameImage>& mouseOver,
                        const std::shared_ptr<TGameImage>& click) {
    // MidHandle(0) is applied to each given picture so it is drawn from its top-left, as the
    // button's (x, y) expects.
    for (const auto& picture : {normal, mouseOver, click})
        if (picture) picture->MidHandle(0);
    image = normal;
    ImageMouseOver = mouseOver;
    ImageMouseClick = click;
    // The pressed picture shows for 200 ms. Without one the duration is zero, and Click starts no
    // counter anyway.
    MouseClickDuration = click ? LogicClock().TicksForMs(200.0f) : 0.0f;
    Init();
}

void TButton::SetImageScaled(const std::shared_ptr<TGameImage>& picture) {
    ImageScaled = picture;
    // The zoom limit becomes the larger picture's width ratio. For example, a 100-wide button with
    // a 150-wide scaled picture gets ScaleOnMOMax = 1.5.
    if (picture && image && image->w > 0) ScaleOnMOMax = static_cast<float>(picture->w) / image->w;
}

void TButton::Init() {
    GetSize();
    ClearClick();
}

void TButton::SetupCaption(const std::string& text, const std::shared_ptr<TImageFont>& imageFont,
                           const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                           const std::shared_ptr<TBitmapFont>& bitmapFont, const std::shared_ptr<TColor>& inverseColor) {
    // The caption is created at the button's position offset by w2 and h2, so MoveBy carries it
    // along afterwards.
    Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0, 1);
    Caption->ImageFont = imageFont;
    // A null colour keeps the label's own colour.
    if (color) Caption->Color = color;
    Caption->Shadow = shadow;
    Caption->BitmapFont = bitmapFont;
    Caption->InverseColor = inverseColor;
    // The size is measured only after the fonts are set, so it reflects them.
    Caption->CalcSize();
}

void TButton::SetupCaptionDown(const std::shared_ptr<TColor>& color, float scale, float offsetX, float offsetY) {
    CaptionDownColor = color;
    CaptionDownScale = scale;
    CaptionDownOffsetX = offsetX;
    CaptionDownOffsetY = offsetY;
}

void TButton::SetupScaleOnMO(float max, float upSpeed, float downSpeed, int delayMs) {
    ScaleOnMOMax = max;
    ScaleOnMOUpSpeed = upSpeed;
    ScaleOnMODownSpeed = downSpeed;
    // The delay is converted from ms to whole ticks (truncated). The counter restarts so the new
    // delay applies in full.
    ScaleOnMODelayFrames = static_cast<int>(LogicClock().TicksForMs(static_cast<float>(delayMs)));
    ScaleOnMODelayCounter = 0.0f;
}

void TButton::SetFixedGlowOnMO(float glowMax, float glowSpeed, int useMO) {
    // This only arms the glow; FixedGlowOnMOActivate starts it while the mouse is over the button
    // or a click is simulated.
    FixedGlowOnMO = 1;
    FixedGlowOnMOUseMO = useMO;
    GlowMax = glowMax;
    GlowSpeed = glowSpeed;
}

void TButton::SetAutoGlow(float max, float min, float speed, int onMO) {
    // Glow mode 3 starts at min with range min..max. onMO lets DrawButton glow the mouse-over
    // picture too.
    SetGlow(3, min, speed, min, max);
    AutoGlowOnMO = onMO;
}

void TButton::SetupMouseRepeat(int initialDelayMs, int repeatMs) {
    // Once set, PressReport relies on the repeat clock instead of plain button hits, so holding
    // the button keeps reporting presses.
    MouseRepeat = TMouseRepeat::Create(initialDelayMs, repeatMs);
}

void TButton::SetBoundingBox(float boxX, float boxY, float a, float b, int corners) {
    // For example, (10, 20, 50, 60, corners=1) gives a 40x40 box at (10, 20); with corners=0 it
    // gives a 50x60 box.
    BoundingBox = corners ? TBox::Create(boxX, boxY, a - boxX, b - boxY) : TBox::Create(boxX, boxY, a, b);
}

void TButton::SetBoundingBoxAuto(float fx, float fy) {
    // The inset is half the trimmed size, truncated. For example, w=100 and fx=0.8 give ix=10, so
    // the box is 80 wide starting at x+10.
    const int ix = static_cast<int>((w - fx * w) / 2.0f);
    const int iy = static_cast<int>((h - fy * h) / 2.0f);
    BoundingBox = TBox::Create(static_cast<float>(static_cast<int>(x + ix)), static_cast<float>(static_cast<int>(y + iy)),
                               static_cast<float>(w - 2 * ix), static_cast<float>(h - 2 * iy));
}

// Goes through MoveBy so the caption and hit box shift by the same amount.
void TButton::MoveTo(float newX, float newY) { MoveBy(newX - x, newY - y); }

void TButton::MoveBy(float moveX, float moveY) {
    x += moveX;
    y += moveY;
    if (Caption) {
        Caption->X += moveX;
        Caption->Y += moveY;
    }
    if (BoundingBox) {
        BoundingBox->X += moveX;
        BoundingBox->Y += moveY;
    }
}

// Buttons are top-left handled, so centring moves the corner rather than the handle.
void TButton::CentreX(float newY) { MoveTo(static_cast<float>((ScreenWidth - w) / 2), newY); }

void TButton::Precache() {
    // Null pictures are skipped.
    for (const auto& picture : {image, ImageMouseOver, ImageMouseClick, ImageDisabled})
        if (picture) picture->Precache();
}

void TButton::ClearClick() {
    Clicked = 0;
    MouseClickCounter = 0.0f;
    MouseOver = 0;
    // Clearing Glow stops GlowRunning, so no glow shows until it is started again.
    Glow = 0.0f;
    Dragging = 0;
}

// --- Sounds ---

namespace {
void PlayButtonSound(const std::shared_ptr<TGameSound>& sound, std::shared_ptr<TChannel>& ownChannel) {
    if (!sound) return;
    // With a pool, the sound plays on a pool channel and the button's own channel is not touched.
    // Both click sounds share ChannelClick.
    if (TChannelArray* channels = SoundOutput().Channels()) channels->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
    else SoundOutput().Play(ownChannel, *sound, 0.0f);
}
}  // namespace

void TButton::PlayClick() { PlayButtonSound(SoundClick, ChannelClick); }
void TButton::PlayClick2() { PlayButtonSound(SoundClick2, ChannelClick); }
void TButton::PlayMouseOver() { PlayButtonSound(SoundMouseOver, ChannelMouseOver); }

// --- Input ---

int TButton::Click(int alternate) {
    // While the pressed picture is still counting down, further clicks are refused unless
    // ClickWhenDown is set.
    if (MouseClickCounter > 0.0f && !ClickWhenDown) return 0;
    // The sound plays only when Clicked was 0. Manage resets Clicked on any update without a
    // press, so a held or repeating press sounds once.
    if (!Clicked && !NoSound) {
        if (alternate && SoundClick2) PlayClick2();
        else PlayClick();
    }
    Clicked = 1;
    // The countdown is started only when there is a pressed picture to show.
    if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
    return 1;
}

void TButton::SimulateClick() {
    FixedGlowOnMOActivate();
    // MouseOver is set only when the click was accepted, so a refused simulated click shows no
    // mouse-over picture.
    if (Click(0)) MouseOver = 1;
}

void TButton::FixedGlowOnMOActivate() {
    // Mode 2 glows up to GlowMax. It is not started while the pressed picture shows.
    if (FixedGlowOnMO == 1 && MouseClickCounter <= 0.0f) SetGlow(2, GlowMax, GlowSpeed, 0.0f, GlowMax);
}

int TButton::MouseIsOver() const {
    const float mx = static_cast<float>(Widgets().PointerX()), my = static_cast<float>(Widgets().PointerY());
    int over;
    if (BoundingBox) over = BoundingBox->Contains(mx, my);
    else over = mx >= x + offx && mx < x + offx + w && my >= y + offy && my < y + offy + h;
    // The veto runs only when the pointer is inside, and can only turn a hit into a miss.
    if (over && MouseOverUserFunction && MouseOverUserFunction(const_cast<TButton*>(this)) != 0) over = 0;
    return over;
}

int TButton::PressReport() {
    // Without auto-repeat, only first-button hits in this update count; holding does not.
    if (!MouseRepeat) return Widgets().ButtonHits(1) > 0 ? 1 : 0;
    if (!MouseRepeat->GetButton()) return 0;
    // The repeat clock runs on any held button; the second one alone counts as alternate.
    TWidgetHost& host = Widgets();
    const bool first = host.ButtonHeld(1) || host.ButtonHits(1), second = host.ButtonHeld(2) || host.ButtonHits(2);
    // For example, holding only the right button gives 2 (alternate). Holding both, or only the
    // left, gives 1.
    return !first && second ? 2 : 1;
}

void TButton::Manage() {
    // Since ClickDisabled defaults to 1, a disabled button is still managed here unless that flag
    // is cleared.
    if (Active && (!Disabled || ClickDisabled)) {
        ManageAnim();
        if (GlowMode > 0) ManageGlow();
        if (MouseIsOver()) {
            // The mouse-over sound and flag wait until the pressed picture has finished. The sound
            // plays only on the update the mouse arrives.
            if (MouseClickCounter <= 0.0f) {
                if (!MouseOver && !NoSound) PlayMouseOver();
                MouseOver = 1;
            }
            FixedGlowOnMOActivate();
            int press = PressReport();
            // A draggable button never clicks from the mouse; its presses go to ManageDrag
            // instead.
            if (Draggable) press = 0;
            if (press) Click(press == 2);
            else Clicked = 0;
            // The zoom shrinks while ManageMouseOverScale is still waiting out its delay or a drag
            // is running.
            if (!ManageMouseOverScale()) ManageScaleOnMO();
        } else {
            MouseOver = 0;
            Clicked = 0;
            // Resetting the delay counter means each new mouse-over waits the full delay again.
            ScaleOnMODelayCounter = 0.0f;
            ManageScaleOnMO();
        }
        if (Draggable) ManageDrag();
        // Enter, or Space unless OKButtonUseSpace is 0, presses an OK button wherever the mouse
        // is.
        if (OKButton && (Widgets().KeyHit(KEY_ENTER) || (OKButtonUseSpace && Widgets().KeyHit(KEY_SPACE))))
            SimulateClick();
        if (KeyPress) SimulateClick();
    } else {
        MouseOver = 0;
        Clicked = 0;
        ScaleOnMODelayCounter = 0.0f;
        Dragging = 0;
        // A button switched off in mid-drag would otherwise hold the drag (and every zoom) forever.
        if (DraggedButton == this) DraggedButton = nullptr;
        if (FixedGlowOnMO == 1) ManageGlow();
        ManageScaleOnMO();
    }
    // KeyPress is cleared on every update, active or not, so a focus press never carries over.
    KeyPress = 0;
    // The countdown runs even while the button is inactive, and is floored at 0. StayDown freezes
    // it, so the pressed picture stays.
    if (MouseClickCounter > 0.0f && !StayDown) MouseClickCounter = std::max(0.0f, MouseClickCounter - Widgets().Delta());
}

void TButton::ManageNoSound() {
    // NoSound is raised only around this one Manage call, muting both its mouse-over and click
    // sounds.
    NoSound = 1;
    Manage();
    NoSound = 0;
}

void TButton::ManageDrag() {
    // Releasing the first button ends the drag and frees the shared slot if this button held it.
    if (!Widgets().ButtonHeld(1)) {
        Dragging = 0;
        if (DraggedButton == this) DraggedButton = nullptr;
        return;
    }
    // While another button is dragging, this one keeps its state and does not move.
    if (DraggedButton && DraggedButton != this) return;
    const int mx = Widgets().PointerX(), my = Widgets().PointerY();
    if (Dragging) {
        // The grab offset keeps the same point of the button under the pointer. For example, a
        // grab at x=100 with the mouse at 130 stores 30; the mouse at 200 then puts x at 170.
        MoveTo(static_cast<float>(mx - DragOffsetX), static_cast<float>(my - DragOffsetY));
        MouseOver = 1;
        FixedGlowOnMOActivate();
    } else if (MouseOver) {
        Dragging = 1;
        DraggedButton = this;
        DragOffsetX = static_cast<int>(mx - x);
        DragOffsetY = static_cast<int>(my - y);
    } else {
        Dragging = 0;
        DraggedButton = nullptr;
    }
}

// --- Zoom on mouse-over ---

int TButton::ManageMouseOverScale() {
    // While any button is dragging, no zoom grows, and this one's delay starts over.
    if (DraggedButton) {
        ScaleOnMODelayCounter = 0.0f;
        return 0;
    }
    // For example, with ScaleOnMODelayFrames=30 and a delta of 1, the zoom starts growing on the
    // 30th update over the button.
    if (ScaleOnMODelayFrames > 0 && ScaleOnMODelayCounter < ScaleOnMODelayFrames) {
        ScaleOnMODelayCounter += Widgets().Delta();
        if (ScaleOnMODelayCounter < ScaleOnMODelayFrames) return 0;
    }
    // Returns 1 even with no zoom configured, so Manage does not run the shrink step.
    if (ScaleOnMOMax <= 1.0f) return 1;
    ScaleOnMO = std::min(ScaleOnMOMax, ScaleOnMO + ScaleOnMOUpSpeed * Widgets().Delta());
    return 1;
}

void TButton::ManageScaleOnMO() {
    // Shrinks by the down speed per tick and never goes below 1.
    if (ScaleOnMO > 1.0f) ScaleOnMO = std::max(1.0f, ScaleOnMO - ScaleOnMODownSpeed * Widgets().Delta());
}

float TButton::GetMOScale() const {
    // The larger picture must be drawn smaller than itself. At ScaleOnMO=1 it is drawn at
    // w/ImageScaled->w, and at ScaleOnMOMax at 1. For example, w=100, a 150-wide picture, max 1.5
    // and ScaleOnMO 1.25 give 1 - 0.333*0.5 = 0.833, or about 125 px.
    if (ImageScaled && ImageScaled->w > w && ScaleOnMOMax > 1.0f) {
        const float small = static_cast<float>(w) / ImageScaled->w;
        return 1.0f - (1.0f - small) * (1.0f - (ScaleOnMO - 1.0f) / (ScaleOnMOMax - 1.0f));
    }
    return ScaleOnMO;
}

void TButton::ClampScaledCoords() {
    // The right and bottom edges are checked before the left and top, so a picture larger than the
    // screen ends up pinned at 0.
    const float shownW = w * ScaleOnMO, shownH = h * ScaleOnMO;
    if (x + shownW > ScreenWidth) x = ScreenWidth - shownW;
    if (y + shownH > ScreenHeight) y = ScreenHeight - shownH;
    x = std::max(0.0f, x);
    y = std::max(0.0f, y);
}

// --- Drawing ---

void TButton::DrawPictureWithGlow(const std::shared_ptr<TGameImage>& picture, int pictureFrame, bool glow) {
    // Without a loaded picture nothing is drawn, including its shadow.
    if (!picture || !picture->image) return;
    DrawShadow(picture.get(), pictureFrame, 0);
    DrawImage(picture->image, x, y, pictureFrame);
    if (!glow) return;
    // The glow pass draws the same picture additively; its shadow is already down.
    const int shadow = Shadow, frameBefore = ImageFrame;
    const float animBefore = AnimCounter;
    Shadow = 0;
    ImageFrame = pictureFrame;
    AnimCounter = 0.0f;
    const int useOffset = UseOffset;
    UseOffset = 0;  // the offset is already in the position
    DrawLight(Glow, 1.0f, 1.0f, 1.0f, picture);
    UseOffset = useOffset;
    AnimCounter = animBefore;
    ImageFrame = frameBefore;
    Shadow = shadow;
    SetScale(ScaleX, ScaleY);
    if (UseAlpha) SetAlpha(Alpha);
}

void TButton::Draw() { DrawButton(); }

int TButton::DrawButton() {
    if (!visible || !(Active || AlwaysDraw)) return 0;
    // Offset and zoom change x, y and scale only for this draw; everything is restored before
    // returning.
    const float savedX = x, savedY = y, savedScaleX = ScaleX, savedScaleY = ScaleY;
    SetBlend(ALPHABLEND);
    x += offx;
    y += offy;
    if (UseAlpha) SetAlpha(Alpha);
    if (Caption) {
        Caption->Alpha = Alpha;
        // The label's rounding is saved so DrawCaption can put it back after turning it off for
        // scaled drawing.
        OldRoundedCoords = Caption->RoundCoords;
    }
    const bool zoomed = ScaleOnMO > 1.0f;
    if (zoomed) {
        const float s = GetMOScale();
        // This keeps the zoom centred. For example, w=100 at ScaleOnMO 1.2 shifts x by -10.
        x += w * (1.0f - ScaleOnMO) / 2.0f;
        y += h * (1.0f - ScaleOnMO) / 2.0f;
        if (ScaleOnMORoundCoords) {
            x = std::floor(x + 0.5f);
            y = std::floor(y + 0.5f);
        }
        if (ScaleOnMOStayOnScreen) ClampScaledCoords();
        // While zoomed, the zoom scale replaces the button's own ScaleX and ScaleY for this draw.
        ScaleX = ScaleY = s;
    }
    SetScale(ScaleX, ScaleY);

    // Only the mouse-over and normal pictures use the animation frame; the pressed and disabled
    // pictures always show frame 0.
    const int f = DrawFrame();
    const bool glowOnMO = GlowRunning() && (FixedGlowOnMO || AutoGlowOnMO) && UseGlowOnMO;
    int captionMode;
    if (MouseClickCounter > 0.0f && ImageMouseClick) {
        DrawPictureWithGlow(ImageMouseClick, 0, GlowMode >= 1 && Glow > 0.0f);
        captionMode = CAPTION_DOWN;
    } else if ((MouseOver && ImageMouseOver) || (FixedGlowOnMOUseMO && GlowRunning() && ImageMouseOver)) {
        DrawPictureWithGlow(zoomed && ImageScaled ? ImageScaled : ImageMouseOver, f, glowOnMO);
        captionMode = CAPTION_INVERSE;
    } else if (Disabled && ImageDisabled) {
        DrawPictureWithGlow(ImageDisabled, 0, false);
        captionMode = CAPTION_DISABLED;
    } else {
        DrawPictureWithGlow(zoomed && ImageScaled ? ImageScaled : image, f, GlowRunning());
        captionMode = Disabled ? CAPTION_DISABLED : CAPTION_NORMAL;
    }
    DrawCaption(captionMode);

    x = savedX;
    y = savedY;
    ScaleX = savedScaleX;
    ScaleY = savedScaleY;
    // Alpha, scale and colour are reset to neutral values for whatever is drawn next.
    SetAlpha(1.0f);
    SetScale(1.0f, 1.0f);
    SetColor(255, 255, 255);
    return 1;
}

void TButton::DrawCaption(int colourMode) {
    if (!Caption) return;
    TLabel& label = *Caption;
    const float scaleBefore = label.Scale;
    const bool zoomed = ScaleOnMO > 1.0f;
    // The caption keeps its place; only the picture's zoom and the pressed style move it.
    float px = offx, py = offy;
    const TColor* colour = label.Color.get();
    if (colourMode == CAPTION_DOWN) {
        if (CaptionDownColor) colour = CaptionDownColor.get();
        // In the pressed style, a bitmap-font caption is not zoomed; other captions are scaled by
        // both CaptionDownScale and the zoom.
        label.Scale = scaleBefore * CaptionDownScale * (zoomed && !label.BitmapFont ? ScaleOnMO : 1.0f);
        px += CaptionDownOffsetX * ScaleOnMO;
        py += CaptionDownOffsetY * ScaleOnMO;
        // Rounding is turned off while the caption is scaled or shifted, and restored from
        // OldRoundedCoords at the end.
        label.RoundCoords = 0;
    } else {
        if (colourMode == CAPTION_INVERSE && label.InverseColor) colour = label.InverseColor.get();
        // When both apply, the disabled colour is checked after the inverse colour, so it takes
        // precedence. Without a matching colour, the label's own colour is used.
        if (colourMode == CAPTION_DISABLED && CaptionDisabledColor) colour = CaptionDisabledColor.get();
        if (zoomed) {
            label.Scale = scaleBefore * ScaleOnMO;
            label.RoundCoords = 0;
        }
    }
    // The scale set for the picture is reset so the label draws with its own Scale only.
    SetScale(1.0f, 1.0f);
    label.ApplyCustomColor(colour);
    // The caption fades with the button, and keeps its colour's own alpha while it does.
    const float alphaBefore = label.Alpha;
    // For example, a button at alpha 0.5 with a colour of alpha 0.8 draws the caption at 0.4.
    if (colour) label.Alpha = alphaBefore * colour->Alpha;
    label.Draw(px, py, 0);
    label.Alpha = alphaBefore;
    label.Scale = scaleBefore;
    label.RoundCoords = OldRoundedCoords;
}

void TButton::Kill() {
    // Frees the shared drag slot so other buttons can drag and zoom again.
    if (DraggedButton == this) DraggedButton = nullptr;
    image.reset();
    ImageDisabled.reset();
    ImageMouseClick.reset();
    ImageMouseOver.reset();
    ImageScaled.reset();
    SoundMouseOver.reset();
    SoundClick.reset();
    SoundClick2.reset();
    Caption.reset();
    BoundingBox.reset();
    MouseRepeat.reset();
    // Runs the sprite's own teardown after the button's resources are released.
    TSprite::Kill();
}
