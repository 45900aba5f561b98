#include "board/Bonus.h"

#include <cmath>

#include "resources/LogicClock.h"
#include "resources/LogicalScreen.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"

TBonus::TBonus(TBoard& board, float startX) : x(std::trunc(startX)), board_(board) {
    const auto picture = BoardImage("bonus10activate");
    if (!picture) return;
    Picture = TSprite::Create(picture, x, y);
    const int frames = TGem::BonusActivateFrames[BONUS_TORNADO], ms = TGem::BonusActivateMs[BONUS_TORNADO];
    Picture->SetupAnim(frames > 0 ? frames : 1, ms > 0 ? ms : 500, 0, 0, 0);
}

int TBonus::Manage() {
    // The position moves with the speed at the start of the update, as every sprite does.
    y += dy * LogicClock().Delta;
    dy += ygravity * LogicClock().Delta;
    if (y > ScreenHeight) return 1;
    if (Picture) {
        Picture->x = x;
        Picture->y = y;
        Picture->ManageAnim();
    }
    TGameGrid* grid = board_.Grid.get();
    if (!board_.Gems || !grid) return 0;
    // The tornado and the gems are compared as 50-pixel boxes in their column.
    const float top = y, bottom = y + TGem::h;
    for (const auto& gem : board_.Gems->Items) {
        TGem& g = *gem;
        if (g.GemType <= 0 || g.Swapping || std::lround(g.x) != std::lround(x)) continue;
        if (g.y + TGem::h <= top || g.y >= bottom) continue;
        grid->WuzzetPlaying = 0;
        const int unlocked = grid->DestroyGem(g);
        board_.PlaySound(unlocked ? grid->UnlockSound : grid->MatchNoBrickSound);
        grid->PlayWuzzetSound();
    }
    return 0;
}

void TBonus::Draw() {
    if (Picture) Picture->Draw();
}

TBonus& TBonusList::AddNew(TBoard& board, float x) {
    Items.push_back(std::make_unique<TBonus>(board, x));
    return *Items.back();
}

void TBonusList::Manage() {
    for (std::size_t i = 0; i < Items.size();) {
        if (Items[i]->Manage()) Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

void TBonusList::Draw() {
    for (const auto& bonus : Items) bonus->Draw();
}
