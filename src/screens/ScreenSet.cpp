#include "screens/ScreenSet.h"

#include "app/Game.h"
#include "persistence/Profile.h"

TScreenSet::TScreenSet() {
    Play.GameOverScreen = &GameOver;
    Play.GameFinished = &GameFinished;
    // After a won level's results the map shows the way on, through the story book.
    Play.AfterLevelComplete = &Map;
    Map.Book = &Book;
    Map.Play = &Play;
    Book.FinalDestination = &Play;
    // No title yet: Escape on the board, the map or the book saves the run and ends the
    // program, and the end of a run starts the player's saved run again.
    Play.EscapeDestination = nullptr;
    Map.ExitDestination = nullptr;
    Book.EscapeDestination = nullptr;
    GameOver.Next = &Play;
    GameFinished.Next = &Play;
}

TScreen* TScreenSet::First() { return &Play; }

TScreen* TScreenSet::PlayEntrance() {
    const auto profile = Game->StartCurrentProfile();
    if (profile && profile->CurrentLevel > 1) return &Map;
    Book.ShowTornado = 1;
    Book.FinalDestination = &Map;
    return &Book;
}
