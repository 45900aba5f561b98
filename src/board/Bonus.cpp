/*
 * Shows tornadoes. Each TBonus holds a sprite running the tornado's activation strip, and Manage
 * moves it to the x, y the rules last gave and advances its animation. TBonusList keeps the
 * pictures in creation order, which is the order the board pairs them with the rules' tornadoes.
 */
#include "board/Bonus.h"

#include <cmath>

#include "board/BoardAssets.h"
#include "board/BonusAnimation.h"
#include "rules/RulesLimits.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"

// x is truncated to a whole pixel. Without the picture, Picture stays null and Manage and Draw do
// nothing.
TBonus::TBonus(TBoard& /*board*/, float startX) : x(std::trunc(startX)) {
    const auto picture = BoardImage("bonus10activate");
    if (!picture) return;
    Picture = TSprite::Create(picture, x, y);
    const auto tornado = BonusAnimation(BONUS_TORNADO);
    Picture->SetupAnim(tornado.ActivateFrames, tornado.ActivateMs, 0, 0, 0);
}

void TBonus::Manage() {
    if (!Picture) return;
    Picture->x = x;
    Picture->y = y;
    Picture->ManageAnim();
}

void TBonus::Draw() {
    if (Picture) Picture->Draw();
}

TBonus& TBonusList::AddNew(TBoard& board, float x) {
    Items.push_back(std::make_unique<TBonus>(board, x));
    return *Items.back();
}

void TBonusList::Manage() {
    for (const auto& bonus : Items) bonus->Manage();
}

void TBonusList::Draw() {
    for (const auto& bonus : Items) bonus->Draw();
}
