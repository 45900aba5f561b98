// The board as the view of its rules: what the rules report becomes sprites, particles,
// sounds and calls on the host, in the order it happened (so the effects' generator draws
// in the same order whatever the rules do), and the rules' state is shown.
#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "board/SoundPitch.h"
#include "resources/ChannelArray.h"
#include "resources/LogicClock.h"

namespace {
// Flags of an item's use.
constexpr int USED_UNLOCKED = 1, USED_LAYERS = 2;
}  // namespace

// Hands each event the rules reported to OnRulesEvent in order, then clears the list and copies
// the rules' state onto the view. A call made from inside a handler returns at once. Events that a
// handler's command adds are appended to the same list, and the loop re-reads its size on every
// pass, so they are taken in this same round. With alwaysShow false and nothing reported, even the
// state copy is skipped.
void TBoard::TakeRulesEvents(bool alwaysShow) {
    // A handler may give the rules a command (the host ends the board): its events join
    // the ones being taken.
    if (takingEvents_) return;
    if (!alwaysShow && Rules.Events().empty()) return;
    takingEvents_ = true;
    for (std::size_t i = 0; i < Rules.Events().size(); ++i) {
        // A copy, not a reference: a handler's command can append to the list and move its
        // storage.
        const TRulesEvent e = Rules.Events()[i];
        OnRulesEvent(e);
    }
    // Cleared only after every event has been handled, including those added during the loop.
    Rules.ClearEvents();
    takingEvents_ = false;
    // The state is shown once, after all events, so sprites made by GemMade exist before the
    // records and cells point at them.
    ShowRulesState();
}

void TBoard::PlayCreatureCall(int colour) {
    // Colour 0 or anything above GEM_COLOURS plays nothing. A valid colour indexes WuzzetSounds
    // directly, so that array needs GEM_COLOURS + 1 entries.
    if (colour > 0 && colour <= GEM_COLOURS) PlaySound(Art.WuzzetSounds[colour]);
}

// Turns one rules event into view work, chosen by its kind. gem is the sprite of the event's gem
// id, or null when the id is 0, so the cases that use it check it first. Nothing happens without a
// grid.
void TBoard::OnRulesEvent(const TRulesEvent& e) {
    TGameGrid* grid = Grid.get();
    if (!grid) return;
    TGem* gem = e.gem ? SpriteOf(e.gem) : nullptr;
    switch (e.kind) {
    case TRulesEventKind::Refilled:
        // The whole sprite table is dropped; the GemMade events that follow rebuild it by id.
        sprites_.clear();
        if (Gems) Gems->Items.clear();
        break;
    case TRulesEventKind::GemMade: {
        auto sprite = TGem::Make(*this, e.x, e.y, e.b, e.a);
        sprite->RulesId = e.gem;
        // sprites_ is indexed by the rules' gem id and grows to fit. For example, id 7 with 5
        // slots resizes to 8 and leaves slots 5 and 6 empty.
        if (e.gem >= static_cast<int>(sprites_.size())) sprites_.resize(static_cast<std::size_t>(e.gem) + 1);
        sprites_[static_cast<std::size_t>(e.gem)] = std::move(sprite);
        break;
    }
    case TRulesEventKind::CreatureAdded:
        if (gem) gem->CreateWuzzet();
        break;
    case TRulesEventKind::GemExploded:
        if (gem) gem->ExplodeEffects(e.a, e.fx, e.fy);
        break;
    case TRulesEventKind::GemBroken:
        // fx, fy is the gem's top-left corner; adding 25 centres the effect on the 50-pixel cell,
        // and the other effect cases use the same offset.
        MatchRing(e.fx + 25, e.fy + 25, 4);
        break;
    case TRulesEventKind::GemUnlocked:
        ChainBurst(e.fx + 25, e.fy + 25, 20);
        ChainLinks(e.fx + 25, e.fy + 25, 20);
        PadlockDrop(e.fx, e.fy);
        break;
    case TRulesEventKind::GemActivated:
        break;
    case TRulesEventKind::GemGone:
        if (gem && Gems) Gems->Remove(gem);
        // Slot 0 is never reset here, because ShowRulesState looks it up for every cell that holds
        // no gem.
        if (e.gem > 0 && e.gem < static_cast<int>(sprites_.size())) sprites_[static_cast<std::size_t>(e.gem)].reset();
        break;
    case TRulesEventKind::GemsSwapped:
        PlaySound(Art.SwapSound);
        break;
    case TRulesEventKind::SwapRefused:
        PlaySound(Art.FailedSound);
        break;
    case TRulesEventKind::SwapEnded:
        break;
    case TRulesEventKind::CreatureFreed:
        WuzzetFall(e.fx + 25, e.fy + 25, e.a);
        Host->WuzzetFreed();
        // The gauge streak is left out while the host's outro runs.
        if (!Host->OutroRunning()) Host->GaugeStreak(e.fx + 25, e.fy + 25, 20);
        break;
    case TRulesEventKind::Scored:
        Host->ScoreAdd(e.a);
        // e.a is added to the score, and e.b goes to a popup drawn 25 pixels across and 10 down
        // from the cell's corner.
        ScorePopup(static_cast<float>(GridToScreenX(e.x) + 25), static_cast<float>(GridToScreenY(e.y) + 10), e.b);
        break;
    case TRulesEventKind::LayerBroken:
        if (const TCell* cell = CellAt(e.x, e.y)) {
            // A nonzero e.a picks armour debris, zero picks brick debris, both at the cell's
            // centre.
            if (e.a) ArmourDebris(cell->sx + 25, cell->sy + 25);
            else BrickDebris(cell->sx + 25, cell->sy + 25);
        }
        break;
    case TRulesEventKind::Cleared: {
        // e.b packs the unlock flag in bit 0 and passes the rest to ClearingPitch. For example,
        // e.b = 5 means unlocked, and 2 goes to the pitch.
        const bool brick = e.a != 0, unlock = (e.b & 1) != 0;
        // The layers left after the clearing, for the host's hints.
        grid->Gold = e.layersLeft;
        Host->ClearingDone(brick ? 1 : 0);
        PlaySound(brick ? Art.MatchSound : Art.MatchNoBrickSound,
                  ClearingPitch(e.b >> 1, EffectsRandom.Rnd(-0.1, 0.1)));
        if (unlock) PlaySound(Art.UnlockSound);
        PlayCreatureCall(e.creature);
        break;
    }
    case TRulesEventKind::Kills:
        Host->KillsAdd(e.a);
        break;
    case TRulesEventKind::Landed:
        PlayLandSound();
        break;
    case TRulesEventKind::Selected:
        PlaySound(Art.ClickSound);
        // Only the star, axe and key turn the pointer into the bonus picture.
        if (e.a == BONUS_STAR || e.a == BONUS_AXE || e.a == BONUS_KEY) grid->SetBonusPointer(e.a, 0);
        break;
    case TRulesEventKind::Deselected:
        // e.a 1 plays the reverse click, and any nonzero e.a restores the pointer, so e.a 0 does
        // neither.
        if (e.a == 1) PlaySound(Art.ClickReverseSound);
        if (e.a != 0) grid->RestorePointer();
        break;
    case TRulesEventKind::Refused:
        // e.a 0 plays the invalid sound, 1 the locked sound, and any other value the reverse
        // click.
        PlaySound(e.a == 0 ? Art.InvalidSound : e.a == 1 ? Art.LockedSound : Art.ClickReverseSound);
        break;
    case TRulesEventKind::BonusUsed:
        OnItemUsed(e);
        break;
    case TRulesEventKind::BonusWasted:
        PlaySound(Art.InvalidSound);
        // A star with nothing to aim at goes back on the board.
        if (e.a == BONUS_STAR) grid->RestorePointer();
        break;
    case TRulesEventKind::TornadoStarted:
        StartTornado(static_cast<float>(e.x));
        break;
    case TRulesEventKind::TornadoHit:
        PlaySound(e.a ? Art.UnlockSound : Art.MatchNoBrickSound);
        PlayCreatureCall(e.creature);
        break;
    case TRulesEventKind::TornadoGone:
        // e.a is the tornado's index in Bonuses. ShowRulesState and ManageTornadoes pair pictures
        // with Rules.tornadoes by index, so erasing here keeps the later pictures lined up with
        // the rules' list.
        if (e.a >= 0 && e.a < Bonuses.Count()) Bonuses.Items.erase(Bonuses.Items.begin() + e.a);
        break;
    case TRulesEventKind::HintShown:
        PlaySound(Art.HintSound);
        grid->HintCounter = Rules.hintCounter;
        grid->HintX = e.x, grid->HintY = e.y, grid->HintX2 = e.x2, grid->HintY2 = e.y2;
        // Pass 0 takes the first hinted cell and pass 1 the second; each wobbles only if it holds
        // a gem.
        for (int x : {0, 1}) {
            const TCell* c = CellAt(x ? e.x2 : e.x, x ? e.y2 : e.y);
            if (c && c->Gem) c->Gem->SetHintWobble(1);
        }
        break;
    case TRulesEventKind::HintEnded:
        // e.gem and e.b are the ids of the two hinted gems; an id of 0 is skipped.
        for (int id : {e.gem, e.b})
            if (TGem* hinted = id ? SpriteOf(id) : nullptr) hinted->SetHintWobble(0);
        break;
    case TRulesEventKind::GaugePoint:
        break;
    case TRulesEventKind::GaugeFull:
        // The gauge is copied now, before the end-of-round state copy, so the host's GaugeFull
        // sees the new values.
        grid->DiagonalGauge = Rules.diagonalGauge;
        grid->DiagonalMoves = Rules.diagonalMoves;
        Host->GaugeFull();
        break;
    case TRulesEventKind::GaugeReminder:
        // A diagonal swap left unused for a minute is announced again.
        grid->DiagonalTextCounter = static_cast<float>(grid->DiagonalTextLength);
        PlaySound(Art.SoundGaugeFull);
        break;
    case TRulesEventKind::GaugeEmptied:
        PlaySound(Art.SoundGaugeEmpty);
        Host->GaugeEmptied();
        break;
    case TRulesEventKind::LevelWon:
        Host->NextLevel();
        grid->RestorePointer();
        // The board empties without rings: every gem just bursts.
        for (auto& sprite : sprites_)
            if (sprite) sprite->ExplosionShow = 0;
        break;
    case TRulesEventKind::CreaturesLoose:
        PlayCreatureCall(e.creature);
        break;
    case TRulesEventKind::DeadBoard:
        // The host makes the player lose, which starts the dead-board sequence.
        Host->Quit();
        break;
    case TRulesEventKind::DeadBoardBurst:
        // The sound plays only when both the sound and the channel pool exist.
        if (Art.SoundExplode && GemChannels) GemChannels->PlayGameSound(*Art.SoundExplode, ExplodeChannel, 1.0f, 0.0f);
        // A nonzero Exploded makes ShowRulesState stop placing sprites and rebuilding the gem
        // list, so the spread gems fly on their own.
        grid->Exploded = 1;
        // The shake is stopped so the burst starts from the board's resting place.
        grid->JiggleOffset = 0;
        grid->JiggleDirection = 0;
        if (Gems) Gems->SpreadAll();
        break;
    case TRulesEventKind::DeadBoardOver:
        // The board's last flight still moves this update; the restart follows.
        deadBoardOver_ = true;
        break;
    }
}

// Plays the sounds and effects of a used bonus, chosen by its type in e.a. e.b carries the USED_
// flags, e.x, e.y give the item's cell, and e.x2, e.y2 give the star's target. After the switch,
// every type shares the same ending: the unlock sound, the layer count, the host's ClearingDone
// and the creature call. Grid is dereferenced unchecked, because OnRulesEvent has already returned
// when it is null.
void TBoard::OnItemUsed(const TRulesEvent& e) {
    TGameGrid& grid = *Grid;
    // For example, e.b = 3 sets both flags: something was unlocked and layers broke.
    const bool unlocked = (e.b & USED_UNLOCKED) != 0, layers = (e.b & USED_LAYERS) != 0;
    const float left = static_cast<float>(GridToScreenX(e.x)), top = static_cast<float>(GridToScreenY(e.y));
    switch (e.a) {
    case BONUS_BLAST:
        PlaySound(Art.ExplodeSound);
        break;
    case BONUS_ROW:
        RowBlast(left, top);
        PlaySound(Art.HornSound);
        break;
    case BONUS_TORNADO:
        PlaySound(Art.TornadoSound);
        break;
    case BONUS_PAINT:
        PaintSplash(left, top);
        PlaySound(Art.PaintpotSound);
        // A paint pot that broke layers adds the match sound at pitch 1.
        if (layers) PlaySound(Art.MatchSound, 1.0f);
        break;
    case BONUS_STAR: {
        PlaySound(Art.StarSound);
        if (const TCell* target = CellAt(e.x2, e.y2)) StarBurst(target->sx + TGem::w2, target->sy + TGem::h2, 60);
        // The star plays its own unlock or plain sound, so the shared ending leaves it out.
        PlaySound(unlocked ? Art.UnlockSound : Art.MatchNoBrickSound);
        grid.RestorePointer();
        break;
    }
    case BONUS_AXE:
    case BONUS_KEY:
        if (e.a == BONUS_AXE) PlaySound(layers ? Art.BrushSound : Art.BrushInvalidSound);
        else if (unlocked) PlaySound(Art.UnlockSound);
        // The spent axe or key plays its swing once on the pointer.
        grid.SetBonusPointer(e.a, 0);
        grid.PointerAnimated = 0;
        grid.InitPointerAnim();
        grid.SetPointerFrame();
        break;
    default:
        break;
    }
    // Star, axe and key are excluded here, so an unlock sound never plays twice; the axe plays
    // none even when something was unlocked.
    if (e.a != BONUS_STAR && e.a != BONUS_AXE && e.a != BONUS_KEY && unlocked) PlaySound(Art.UnlockSound);
    grid.Gold = e.layersLeft;
    Host->ClearingDone(layers ? 1 : 0);
    PlayCreatureCall(e.creature);
}

// Copies the rules' state onto the view. Each gem record is copied onto its sprite, then each
// cell's layers and gem, then the grid's counters and the tornado positions. Gems->Items is
// rebuilt in r.gems order on every call, so the draw order follows the rules' gem list.
void TBoard::ShowRulesState() {
    TGameGrid* grid = Grid.get();
    if (!grid || !Gems) return;
    const TBoardRules& r = Rules;
    const bool flying = grid->Exploded != 0;  // the burst board's sprites fly on their own
    // Once the board has burst, the gem list and positions are left alone, and only the records'
    // other fields are copied.
    if (!flying) Gems->Items.clear();
    for (const auto& record : r.gems) {
        const std::shared_ptr<TGem>& sprite = SpriteRef(record->id);
        // A record whose sprite was never made is skipped.
        if (!sprite) continue;
        TGem& g = *sprite;
        if (!flying) {
            g.x = record->x;
            g.y = record->y;
            g.dx = record->dx;
            g.dy = record->dy;
            Gems->Items.push_back(sprite);
        }
        g.gx = record->gx;
        g.gy = record->gy;
        g.GemType = record->type;
        g.OrigGemType = record->origType;
        g.Swapping = record->swapping;
        g.locked = record->locked;
        g.Wuzzet = record->creature;
        g.AnimActive = record->activating;
        g.ExplosionCounter = record->explosionCounter;
        g.ExplosionLength = record->explosionLength;
    }
    for (int x = 0; x < grid->levelwidth; ++x)
        for (int y = 0; y < grid->levelheight; ++y) {
            TCell* cell = CellAt(x, y);
            if (!cell) continue;
            // r.cells is indexed [x][y], like the loops, and must cover levelwidth by levelheight.
            const TRulesCell& rc = r.cells[x][y];
            cell->gold = rc.gold;
            cell->armour = rc.armour;
            const std::shared_ptr<TGem>& sprite = rc.gem ? SpriteRef(rc.gem->id) : SpriteRef(0);
            // Assigned only on a change, which avoids touching the shared count of every unchanged
            // cell.
            if (cell->Gem != sprite) cell->Gem = sprite;
        }
    auto spriteOf = [this](const std::shared_ptr<TRulesGem>& record) -> std::shared_ptr<TGem> {
        if (!record) return nullptr;
        return SpriteRef(record->id);
    };
    grid->SwapSource = spriteOf(r.swapSource);
    grid->SwapDest = spriteOf(r.swapDest);
    grid->cx = r.cx;
    grid->cy = r.cy;
    grid->dx = r.dx;
    grid->dy = r.dy;
    grid->Mode = r.mode;
    grid->BlockInput = r.blockInput;
    grid->SwapCounter = r.swapCounter;
    grid->Gold = r.gold;
    grid->Locked = r.locked;
    grid->TargetMet = r.targetMet;
    grid->NoMore = r.noMore;
    grid->NoMoreCounter = r.noMoreCounter;
    grid->HintCounter = r.hintCounter;
    grid->HintX = r.hintX;
    grid->HintY = r.hintY;
    grid->HintX2 = r.hintX2;
    grid->HintY2 = r.hintY2;
    grid->DiagonalMoves = r.diagonalMoves;
    grid->DiagonalGauge = r.diagonalGauge;
    grid->DiagonalGaugeMax = static_cast<float>(r.diagonalGaugeMax);
    // Pictures pair with the rules' tornadoes by index; if the counts differ, only the shorter
    // count is updated.
    for (std::size_t i = 0; i < r.tornadoes.size() && i < Bonuses.Items.size(); ++i) {
        TBonus& picture = *Bonuses.Items[i];
        picture.x = r.tornadoes[i].x;
        picture.y = r.tornadoes[i].y;
        picture.dy = r.tornadoes[i].dy;
    }
}

// Advances the rules' gauge by this update's ticks and shows what it reported. It does nothing
// without a grid.
void TBoard::ManageGauge() {
    if (!Grid) return;
    Rules.StepGauge(LogicClock().Delta);
    TakeRulesEvents(false);
}

// Moves the tornadoes in the rules and takes their events, which may add or remove pictures. It
// then copies the positions and runs every picture's animation, even when there is no grid.
void TBoard::ManageTornadoes() {
    if (Grid) {
        Rules.StepTornadoes(LogicClock().Delta);
        TakeRulesEvents(false);
        // TakeRulesEvents(false) shows the state only when events came, so this copy keeps the
        // pictures following every step.
        for (std::size_t i = 0; i < Rules.tornadoes.size() && i < Bonuses.Items.size(); ++i) {
            TBonus& picture = *Bonuses.Items[i];
            picture.x = Rules.tornadoes[i].x;
            picture.y = Rules.tornadoes[i].y;
            picture.dy = Rules.tornadoes[i].dy;
        }
    }
    Bonuses.Manage();
}
