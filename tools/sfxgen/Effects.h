#pragma once
#include "Signal.h"

// One function per sound of the game. Each returns a mono signal at any level: the
// generator levels every sound afterwards.

double Hz(double midiNote);

// Buttons and menus
Signal ButtonClick();
Signal ButtonHover();
Signal ScrollRustle();
Signal MapWhoosh();

// The board
Signal GemClick();
Signal GemClickReverse();
Signal Refusal();
Signal SwapWhoosh();
Signal SwapFailed();
Signal MatchChime();
Signal MatchBrickChime();
Signal LockedClick();
Signal PadlockOpen();
Signal GemsLand();
Signal HintDing();
Signal Alarm();
Signal EchoPop();

// Bonus items
Signal LionRoar();
Signal FireWhoosh();
Signal TornadoRush();
Signal StarTwinkle();
Signal HeavyChop();
Signal AxeChopBrick();
Signal AxeChop();

// Creatures: n = 1..7, each its own voice.
Signal CreatureVoice(int n);

// Game events and jingles
Signal LevelStartFanfare();
Signal LevelEndFanfare();
Signal GaugeFull();
Signal GaugeEmpty();
Signal MakerSplashLoop();
Signal PublisherJingle();
