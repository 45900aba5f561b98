#pragma once
#include <memory>
#include <string>

#include "sprites/Sprite.h"
#include "resources/ResourceRegistry.h"

class TBitmapFont;
class TBox;
class TChannel;
class TColor;
class TGameImage;
class TGameSound;
class TImageFont;
class TLabel;
class TMouseRepeat;
class TShadow;

// The clickable picture behind every menu entry, dialog button and on-screen control: up to
// five pictures (normal, mouse-over, pressed, disabled, a larger one for zooming), sounds for
// mouse-over and click, a caption, a hit box, glow and zoom on mouse-over, dragging,
// auto-repeat while held and Enter/Space for OK buttons. Its pictures are handled at the top
// left, so (x, y) is the picture's top-left corner. Managed once per logic update; the owner
// reads Clicked afterwards.
class TButton : public TSprite {
public:
    std::shared_ptr<TGameImage> ImageDisabled, ImageMouseClick, ImageMouseOver, ImageScaled;
    std::shared_ptr<TGameSound> SoundMouseOver, SoundClick, SoundClick2;
    std::shared_ptr<TBox> BoundingBox;  // none: the picture's rectangle
    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TColor> CaptionDisabledColor;
    std::shared_ptr<TMouseRepeat> MouseRepeat;
    int Active = 1;
    int AlwaysDraw = 0;
    int Animated = 0;
    int ClickDisabled = 1;  // a disabled button still reacts to the mouse; it only looks disabled
    int ClickWhenDown = 0;
    int Disabled = 0;
    int Draggable = 0;
    int OKButton = 0;
    int OKButtonUseSpace = 1;
    int StayDown = 0;
    int UseGlowOnMO = 1;
    int UseMenuPath = 0;
    // Veto: when it returns non-zero the mouse counts as not over the button.
    int (*MouseOverUserFunction)(TButton* button) = nullptr;
    int Clicked = 0;
    // Set by the keyboard's focus: the next Manage presses the button as a click would.
    int KeyPress = 0;
    // MouseOver is the sprite's field: 1 while the mouse is over the button.
    int Dragging = 0;
    int AutoGlowOnMO = 0;
    std::shared_ptr<TColor> CaptionDownColor;
    float CaptionDownScale = 1.0f;
    float CaptionDownOffsetX = 0.0f, CaptionDownOffsetY = 0.0f;
    std::shared_ptr<TChannel> ChannelMouseOver, ChannelClick;  // only without the channel pool
    int DragOffsetX = 0, DragOffsetY = 0;
    int FixedGlowOnMO = 0;
    int FixedGlowOnMOUseMO = 0;
    float MouseClickCounter = 0.0f;   // ticks left of the pressed picture
    float MouseClickDuration = 0.0f;  // ticks the pressed picture shows after a click
    int NoSound = 0;
    int OldRoundedCoords = 0;
    float ScaleOnMOMax = 1.0f;
    float ScaleOnMO = 1.0f;
    float ScaleOnMOUpSpeed = 0.03f, ScaleOnMODownSpeed = 0.01f;
    int ScaleOnMORoundCoords = 0;
    int ScaleOnMODelayFrames = 0;
    float ScaleOnMODelayCounter = 0.0f;
    int ScaleOnMOStayOnScreen = 0;

    void CentreX(float newY) override;
    virtual void ClampScaledCoords();
    virtual void ClearClick();
    // 1 when the click is accepted; alternate: the second mouse button.
    virtual int Click(int alternate);
    static std::shared_ptr<TButton> CreateSpecial(const std::string& name, const std::string& moName,
                                                  const std::string& soundMO, const std::string& soundClick);
    virtual void DrawCaption(int colourMode);
    virtual void FixedGlowOnMOActivate();
    virtual float GetMOScale() const;
    // The folder of the button's pictures: the menus' or the general one.
    virtual std::string GetPath() const;
    ResourceKind PictureKind() const { return UseMenuPath ? ResourceKind::Menu : ResourceKind::Picture; }
    virtual void Load(const std::string& name, const std::string& moName, const std::string& soundMO,
                      const std::string& soundClick, int cellW = 0, int cellH = 0, int frames = 1);
    virtual void LoadDisabled(const std::string& name);
    virtual void LoadImages(const std::string& name, const std::string& moName, int cellW, int cellH, int frames);
    virtual void LoadMouseClick(const std::string& name, int ms);
    virtual void Manage();
    virtual void ManageDrag();
    virtual int ManageMouseOverScale();
    virtual void ManageNoSound();
    virtual void ManageScaleOnMO();
    virtual void MoveBy(float moveX, float moveY);
    virtual void MoveTo(float newX, float newY);
    virtual void PlayClick();
    virtual void PlayClick2();
    virtual void PlayMouseOver();
    virtual void Precache();
    virtual void SetFixedGlowOnMO(float glowMax, float glowSpeed, int useMO);
    virtual void SetAutoGlow(float max, float min, float speed, int onMO);
    // corners: (x, y) to (a, b); otherwise at (x, y) with width a and height b.
    virtual void SetBoundingBox(float boxX, float boxY, float a, float b, int corners = 0);
    virtual void SetBoundingBoxAuto(float fx, float fy);
    virtual void SetImages(const std::shared_ptr<TGameImage>& normal, const std::shared_ptr<TGameImage>& mouseOver,
                           const std::shared_ptr<TGameImage>& click);
    virtual void SetImageScaled(const std::shared_ptr<TGameImage>& picture);
    virtual void SetupCaption(const std::string& text, const std::shared_ptr<TImageFont>& imageFont,
                              const std::shared_ptr<TColor>& color = nullptr,
                              const std::shared_ptr<TShadow>& shadow = nullptr,
                              const std::shared_ptr<TBitmapFont>& bitmapFont = nullptr,
                              const std::shared_ptr<TColor>& inverseColor = nullptr);
    virtual void SetupCaptionDown(const std::shared_ptr<TColor>& color, float scale, float offsetX, float offsetY);
    virtual void SetupMouseRepeat(int initialDelayMs, int repeatMs);
    virtual void SetupScaleOnMO(float max, float upSpeed, float downSpeed, int delayMs);
    virtual void SimulateClick();

    void Draw() override;  // use DrawButton for the "drawn" report
    virtual int DrawButton();
    void Init() override;
    void Kill() override;

    // Caption colour modes for DrawCaption.
    enum { CAPTION_NORMAL = 0, CAPTION_INVERSE = 1, CAPTION_DISABLED = 2, CAPTION_DOWN = 3 };

protected:
    int MouseIsOver() const;
    // 0 none, 1 first button, 2 second button pressed (or repeated) in this update.
    int PressReport();
    int GlowRunning() const { return GlowMode > 0 && Glow > 0.0f; }
    // One picture with its shadow and, when asked, the glow pass over it.
    void DrawPictureWithGlow(const std::shared_ptr<TGameImage>& picture, int pictureFrame, bool glow);
    // A variant picture of an animated button is a strip of the same cells when its file is.
    std::shared_ptr<TGameImage> LoadVariant(const std::string& name);
};

// The one button being dragged; none when nothing is.
extern TButton* DraggedButton;
