#pragma once
// The board's input lock: a list of named lock keys. Touches on the board, the valid-move check
// and the hint run only while no key is held. Engine thread only.
#include <string>
#include <vector>

inline constexpr const char* INPUT_CONTROL_GAME_FIRST_START = "INPUT_CONTROL_GAME_FIRST_START";
inline constexpr const char* INPUT_CONTROL_GAME_LOSE_MOVELIMIT = "INPUT_CONTROL_GAME_LOSE_MOVELIMIT";
inline constexpr const char* INPUT_CONTROL_GAME_LOSE_REROLL = "INPUT_CONTROL_GAME_LOSE_REROLL";
inline constexpr const char* INPUT_CONTROL_GAME_WIN = "INPUT_CONTROL_GAME_WIN";
inline constexpr const char* INPUT_CONTROL_REROLL = "INPUT_CONTROL_REROLL";
inline constexpr const char* INPUT_CONTROL_TUTORIAL = "INPUT_CONTROL_TUTORIAL";

class CtlGameInput {
public:
    static CtlGameInput* getInstance();

    // enable false holds the key (once, however often it is held); true releases it.
    void enableInput(bool enable, const std::string& key);
    bool canInput() const { return keys_.empty(); }
    // Board scene entry and exit: every key released.
    void init() { keys_.clear(); }
    void exit() { keys_.clear(); }

    const std::vector<std::string>& getKeys() const { return keys_; }

private:
    CtlGameInput() = default;

    std::vector<std::string> keys_;
};
