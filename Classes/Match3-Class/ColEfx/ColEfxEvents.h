#pragma once
// The custom event the penguin and lolly-head flights raise when they start: the user data points
// to the collected piece's cell (two floats, column and row).
class GameCandy;

inline constexpr const char* EVENT_CANDY11_DROP = "EVENT_CANDY11_DROP";

void dispatchCandyDrop(GameCandy* candy);
