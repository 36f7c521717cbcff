#pragma once
// The level scene as the game's loading transition builds and opens it, and how the runner sees
// that a level has ended. The level record must be loaded first (CtlLevelData).
namespace marlowen {

enum class LevelEnd {
    Playing,
    Won,   // the win dialog is open
    Lost,  // the lose popup is open
};

// Runs a new scene holding the level scene (tag 1987, as the loading transition adds it).
void openLevelScene();
// The loading transition's closing timeline has ended: "EVENT_ENTER_GAME", which lets the goal
// tip play and then starts the board.
void finishLoadingTransition();
LevelEnd levelEnd();

}  // namespace marlowen
