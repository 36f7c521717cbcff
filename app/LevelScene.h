#pragma once
// The level scene as the game's loading transition builds and opens it, and how the runner sees
// that a level has ended. The level record must be loaded first (CtlLevelData).
namespace marlowen {

enum class LevelEnd {
    Playing,
    Won,   // the win dialog is open
    Lost,  // the lose popup is open
};

// Runs a new scene and starts the level-bound loading transition in it, which builds the level
// scene; its goal tip then starts the board.
void openLevelScene();
LevelEnd levelEnd();
// The stars the open win dialog shows; 0 when none is open.
int winDialogStars();

}  // namespace marlowen
