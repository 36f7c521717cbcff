#pragma once
// The packed level files on disk: reading one level of the current level set into the level
// record, and writing a whole set from level records.
#include <cstdint>
#include <string>

// "levels" + level set + ".png" and "levelsIndex" + level set + ".png"; the writer's names (and
// the reader's fall-back) are "levels.png" and "levelsIndex.png".
std::string levelDataFileName(int32_t levelType);
std::string levelIndexFileName(int32_t levelType);
extern const char* const LEVEL_DATA_FILE_DEFAULT;
extern const char* const LEVEL_INDEX_FILE_DEFAULT;

// Reads level lvId of the level set M3GVar::_levelType into CtlLevelData. When either file of the
// set is missing, both fall-back files are read. A level that cannot be read leaves the record
// empty (id -1) with a log line. Always returns 0.
int level_decode_process(int32_t lvId);

// Writes levels 1 to 1600 into "levels.png" and "levelsIndex.png" of the directory named by the
// setting "gameResourcesPath" (+ "/levelszip/"), or of the writable path when it is empty.
// Returns 0, or -1 when a file cannot be written.
int level_encode_process();

// Writes levels 1 to lastLevel, each loaded with CtlLevelData::initLvMesById, into the two files.
// Both files are written beside their final names and renamed over them only when every level was
// written, so a failed run leaves the previous files as they were. Returns 0 or -1.
int level_encode_files(const std::string& dataPath, const std::string& indexPath, int32_t lastLevel);
