#pragma once
// The deployment settings as the program starts them: the settings files of the asset and data
// folders are read, the --setting values laid over them, and the keys the program itself owns are
// handed to the engine and the game (the HTTP connection settings, the native-utilities class path,
// the scripted-play folder).
#include <string>
#include <vector>

namespace marlowen {

// engine::SettingError when a --setting value is malformed or does not fit its key.
void applyProgramSettings(const std::string& assets, const std::string& data, const std::vector<std::string>& given);

// Puts the settings and everything applyProgramSettings set back to their start state.
void resetProgramSettings();

}  // namespace marlowen
