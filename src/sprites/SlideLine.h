#pragma once
#include <list>
#include <memory>
#include <string>

#include "sprites/Animation.h"

class TColor;

// One line of text that travels leg by leg (one animation phase per leg) and then rests
// at its last end point.
class TSlideLine : public TAnimation {
public:
    float StartX[MAX_PHASES] = {}, StartY[MAX_PHASES] = {};
    float EndX[MAX_PHASES] = {}, EndY[MAX_PHASES] = {};
    float DX = 0.0f, DY = 0.0f;  // the current leg
    std::string text;
    std::shared_ptr<TColor> Color;
    std::shared_ptr<void> AttachedObject;

    TSlideLine();

    virtual void InitLine(const std::string& lineText, float sx, float sy, float ex, float ey, int ms);
    // A leg whose start and end are equal is a pause.
    virtual void AddPhaseSpecial(float sx, float sy, float ex, float ey, int ms);
    virtual void CalcDistance();
    virtual float GetX() const;
    virtual float GetY() const;
    virtual void Draw();
    virtual void AttachObject(const std::shared_ptr<void>& object);
    int Manage() override;
};

// Lines sliding together in one shared colour (result tables).
class TSlideLineList {
public:
    std::list<std::shared_ptr<TSlideLine>> Lines;
    std::shared_ptr<TColor> Color;

    TSlideLineList();

    std::shared_ptr<TSlideLine> Add(const std::string& text, float sx, float sy, float ex, float ey, int ms);
    void Start();
    void Manage();
    void Draw();
};
