#pragma once
#include <memory>
#include <string>
#include <vector>

class TButton;
class TGameSound;

// The buttons of one screen or dialog, laid out, managed and drawn together. Buttons are
// created from picture names and stacked downwards as they are added; the owner asks by
// name (upper case) whether a button was clicked or is under the pointer.
class TMenu {
public:
    virtual ~TMenu() = default;

    std::vector<std::shared_ptr<TButton>> Buttons;  // in the order they were added
    float x = 0.0f, y = 0.0f;
    float OX = 0.0f, OY = 0.0f;
    int w = 0, h = 0;
    std::string MouseOverName, ClickedName;
    std::shared_ptr<TGameSound> SoundMouseOver, SoundClick;
    int NextY = 0;
    int Gap = 0;
    int AddGap = 0;
    int NoSound = 0;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int ClearClickedName = 1;
    int ClearMouseOverName = 0;
    int AcceptInput = 1;

    // soundMO, soundClick: effect names in the sound folder ("" for none).
    static std::shared_ptr<TMenu> Create(const std::string& soundMO, const std::string& soundClick, float x, float y,
                                         int gap);
    virtual void Init(const std::string& soundMO, const std::string& soundClick, float x, float y, int gap);
    virtual void Kill();

    virtual void SetButtonCaptionRoundCoords(int round, int roundX, int roundY);
    virtual void SetShadow(int on, float sx, float sy, float alpha);
    virtual void ChangeShadow(int on, float sx, float sy, float alpha);
    virtual void SetAlpha(float alpha);
    virtual void ResetShadow(int on, float sx, float sy, float alpha);

    // Picture names: N is the picture, N + "MO" the mouse-over one (N itself when missing).
    virtual std::shared_ptr<TButton> AddNew(const std::string& name, const std::string& moName,
                                            const std::string& altName, int cellW = 0, int cellH = 0, int frames = 1);
    virtual std::shared_ptr<TButton> DoAddNew(const std::string& name, const std::string& moName,
                                              const std::string& altName, int cellW = 0, int cellH = 0,
                                              int frames = 1);
    virtual void RemoveButton(const std::string& name);
    virtual void IncreaseHeight(const TButton& button);
    virtual std::shared_ptr<TButton> AddQuick(const std::string& name, const std::string& altName = "");
    // AddQuick, plus N + "_disabled" as the disabled and N + "_down" as the pressed picture
    // (shown for 200 ms) when those files exist.
    virtual std::shared_ptr<TButton> AddQuickAuto(const std::string& name, const std::string& altName = "");
    virtual void AddPair(const std::string& name1, const std::string& name2, int gap, const std::string& prefix);
    // Appends a button made elsewhere and stacks it like an added one.
    virtual void AddButton(const std::shared_ptr<TButton>& button);
    virtual std::shared_ptr<TButton> FindButton(const std::string& name) const;

    virtual void StoreOriginalCoords();
    virtual void SetX(float nx);
    virtual void SetY(float ny);
    virtual void SetPairX(const std::string& name1, const std::string& name2, float nx);
    virtual void ScaleMenu(float sx, float sy);
    virtual void CalcCoords();
    virtual void CalcLeft();
    virtual void CalcTop();
    virtual int CalcWidth();
    virtual int CalcHeight();
    virtual void CentreHoriz();
    virtual void CentreVert();
    virtual void Centre();
    virtual void MakeColumn(int gap);
    virtual void MakeRow(int gap);

    virtual void ClearStates();
    virtual void ClearScale();
    virtual void ClearGlow();
    virtual void ClearMouseClick();
    virtual void ClearMouseOver();
    // 1 when the button of that name (any case) was clicked in the last Manage.
    virtual int Clicked(const std::string& name);
    virtual int MouseOver(const std::string& name);

    virtual void ManageNoSound(float offx, float offy);
    virtual void Precache();
    // Once per logic update: 1 when the buttons took the pointer, 0 while the screen fades,
    // input is off or the pointer is hidden (the names then stay as they were).
    virtual int Manage(float offx, float offy);
    virtual void ManageFixedGlowOnly();
    virtual void ManageScaleOnMO();
    virtual void Draw(float offx, float offy);
};
