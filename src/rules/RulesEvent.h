#pragma once

// What the rules tell whoever shows the board, in the order it happened. A view turns these
// into sprites, particles and sounds; a player that only needs the outcome reads a few.
enum class TRulesEventKind : int {
    Refilled,        // every gem went: the opening is filled anew
    GemMade,         // gem: a new gem (a = 1 when it drops in from above its segment)
    CreatureAdded,   // gem: a creature was trapped in it
    GemExploded,     // gem: it bursts (a = 1 big, 0 small); it stops counting at once
    GemBroken,       // gem: a locked gem destroyed by an item (its chain goes too, GemUnlocked follows)
    GemUnlocked,     // gem: its chain and padlock fall away
    GemActivated,    // gem: a triggered bonus item starts playing out
    GemGone,         // gem: its explosion ended and it left the board
    GemsSwapped,     // x, y -> x2, y2: a swap started (a = 1 when it is a diagonal)
    SwapRefused,     // the swap made no run and slides back
    SwapEnded,       // a swap came to rest (a = 1 when it was a refused one)
    CreatureFreed,   // gem: its creature runs off (a = its colour)
    Scored,          // x, y: points a at the cell (b: the score picture)
    LayerBroken,     // x, y: a layer went (a = 1 for armour, 0 for the brick)
    Cleared,         // a clearing of runs ended (a = 1 when a layer went; b: 1 when a lock opened,
                     // plus twice the clearings since the player's last move)
    Kills,           // a gems were cleared by a clearing (the player's statistics)
    Landed,          // falling gems came to rest
    Selected,        // x, y: a gem or item was selected (a = its type)
    Deselected,      // the selection was let go (a: 0 quietly, 1 by the player, 2 taken from under it)
    Refused,         // x, y: a click that did nothing (a: 0 no gem, 1 locked, 2 too far)
    BonusUsed,       // x, y: an item acted (a = its type; x2, y2 its target for the star, axe,
                     // key; b: 1 a lock opened, 2 a layer went)
    BonusWasted,     // x, y: a star aimed at nothing, or an axe or key spent for nothing (a = type)
    TornadoStarted,  // x: its column's left edge in pixels
    TornadoHit,      // gem: a gem the twister took on its way (a = 1 when it was locked)
    TornadoGone,     // a: the tornado's place in the list
    HintShown,       // x, y (and x2, y2 its partner, -1 for an item)
    HintEnded,       // gem and b: the ids of the gems the hint pointed at (0 none)
    GaugePoint,      // a = the gauge's points now
    GaugeFull,       // the diagonal swap is granted
    GaugeReminder,   // the unused diagonal swap is announced again
    GaugeEmptied,    // a diagonal swap used it up
    LevelWon,        // the last layer is gone and the board rests: the level ends
    CreaturesLoose,  // at the level's end every trapped creature has run free
    DeadBoard,       // the board at rest has no move left
    DeadBoardBurst,  // the dead board bursts apart
    DeadBoardOver,   // the dead-board sequence ended: the level starts again
};

struct TRulesEvent {
    TRulesEventKind kind{};
    int gem = 0;             // the gem's id, 0 for none
    float fx = 0, fy = 0;    // where the gem was, in pixels, when it happened
    int x = -1, y = -1, x2 = -1, y2 = -1;
    int a = 0, b = 0;
    int layersLeft = 0;  // Cleared, BonusUsed: the brick layers left once it was done
    int creature = 0;  // Cleared, BonusUsed, TornadoHit, CreaturesLoose: the colour of the first
                       // creature it freed, whose call follows; 0 none
};
