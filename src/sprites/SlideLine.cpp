/*
 * Moves a text line along legs, one per animation phase: InitLine sets leg 0 and AddPhaseSpecial
 * appends later legs, each timed by the base animation. Manage recomputes the current leg's DX and
 * DY whenever the base Manage returns nonzero, GetX and GetY place the line between the leg's ends
 * by the animation ratio, and once inactive the line rests at the last leg's end. The list gives
 * each line its shared colour and starts, manages and draws them together.
 */
#include "sprites/SlideLine.h"

#include "media/Graphics.h"
#include "resources/Color.h"

TSlideLine::TSlideLine() : Color(TColor::Create(255, 255, 255, 1.0f)) {}

void TSlideLine::InitLine(const std::string& lineText, float sx, float sy, float ex, float ey, int ms) {
    Init(ms, 0, 0, 0, 0);
    text = lineText;
    StartX[0] = sx;
    StartY[0] = sy;
    EndX[0] = ex;
    EndY[0] = ey;
    CalcDistance();
}

void TSlideLine::AddPhaseSpecial(float sx, float sy, float ex, float ey, int ms) {
    // Legs past MAX_PHASES are dropped without notice.
    if (TotalPhases >= MAX_PHASES) return;
    const int leg = TotalPhases;
    StartX[leg] = sx;
    StartY[leg] = sy;
    EndX[leg] = ex;
    EndY[leg] = ey;
    AddPhase(ms);
}

void TSlideLine::CalcDistance() {
    // An out-of-range phase falls back to leg 0.
    const int leg = CurrentPhase >= 0 && CurrentPhase < MAX_PHASES ? CurrentPhase : 0;
    DX = EndX[leg] - StartX[leg];
    DY = EndY[leg] - StartY[leg];
}

float TSlideLine::GetX() const {
    if (!Active) return EndX[TotalPhases - 1];
    // Ratio 1 puts the line at the leg start and ratio 0 at its end; StartX 100, DX 50 and ratio
    // 0.4 give 130.
    return StartX[CurrentPhase] + (1.0f - GetRatio()) * DX;
}

float TSlideLine::GetY() const {
    if (!Active) return EndY[TotalPhases - 1];
    return StartY[CurrentPhase] + (1.0f - GetRatio()) * DY;
}

void TSlideLine::Draw() {
    if (Color) Color->Apply();
    DrawText(text, GetX(), GetY());
    TColor::Restore();
}

void TSlideLine::AttachObject(const std::shared_ptr<void>& object) { AttachedObject = object; }

int TSlideLine::Manage() {
    if (TAnimation::Manage()) CalcDistance();
    return 0;
}

TSlideLineList::TSlideLineList() : Color(TColor::Create(255, 255, 255, 1.0f)) {}

std::shared_ptr<TSlideLine> TSlideLineList::Add(const std::string& text, float sx, float sy, float ex, float ey,
                                                int ms) {
    auto line = std::make_shared<TSlideLine>();
    line->InitLine(text, sx, sy, ex, ey, ms);
    line->Color = Color;
    Lines.push_back(line);
    return line;
}

void TSlideLineList::Start() {
    for (auto& line : Lines) line->Start();
}

void TSlideLineList::Manage() {
    for (auto& line : Lines) line->Manage();
}

void TSlideLineList::Draw() {
    for (auto& line : Lines) line->Draw();
    SetColor(255, 255, 255);
}
