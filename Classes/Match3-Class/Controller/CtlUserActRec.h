#pragma once
// The replay record of one play of a level (levels 1 to 100): the starting board, the pieces
// dropped in, every swap and boost with its cell and timing, and the random draws of reshuffles
// and of some pieces, kept in memory in compact queues (ReplayRecord). saveFile turns it into a
// text of decimal numbers (ReplayText); a text of that form, from a file or from a list of
// scripted plays, can be read back into the queues, from which a replaying game pops the same
// decisions in the same order.
//
// Entry forms: a cell byte is (row << 4) | (column & 0xF); an outside boost word is
// (kind & 0xF) << 8 | (min(row, 9) & 0xF) << 4 | (min(column, 8) & 0xF); a timing word carries the
// action kind in bits 28-31 and the milliseconds of processor time since the previous recorded
// action in bits 0-27; a candy word is kind & 0x3F | (colour << 6) & 0x1FF | data << 9.
//
// Recording and replay are on only for the level started last, when its id is at most 100.
// Texts and files are outside input: one that does not parse, has more numbers than the record
// buffer, or whose counts the data does not hold is refused (-1) and the loaded state stays.
// Engine thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Match3-Class/Controller/ReplayRecord.h"
#include "engine/base/Geometry.h"

class GameCandy;

class CtlUserActRec {
public:
    static constexpr int kLastRecordedLevel = 100;
    static constexpr uint32_t kActSwapNoMatch = 0x10000000;
    static constexpr uint32_t kActSwapMatch = 0x20000000;
    static constexpr uint32_t kActInBoost = 0x30000000;
    static constexpr int kNoInBoost = 97;  // getOneInBoost and popRainBowSpeData on an empty queue

    static CtlUserActRec* getInstance();

    // The folder of the scripted-play lists "gameVideo_level_<id>.plist"; empty (the default)
    // looks the list up through the file utilities' search paths like every other file.
    static void setScriptFolder(const std::string& folder);
    static const std::string& getScriptFolder();

    static uint8_t cellByte(const engine::Vec2& cell);
    static engine::Vec2 cellFromByte(uint8_t cell);
    static uint32_t conversionCandy(GameCandy* candy);

    // --- Recording (each does nothing while recording is off) ----------------------------------
    // Recording on for levels up to 100 (off above): an empty board, every queue a single 0, the
    // clock of the last action set to now, buffers and text cleared.
    void levelStart();
    void RecordOneTileCandy(GameCandy* candy, const engine::Vec2& cell);
    // n is the drop queue 0..8; others are ignored.
    void recordOneDropCandy(GameCandy* candy, int n);
    void recordCandyOkAction(const engine::Vec2& from, const engine::Vec2& to);
    void recordCandyUnlessAction(const engine::Vec2& from, const engine::Vec2& to);
    void recordOneInBoostAction(const engine::Vec2& cell);
    // Appends a timing word of the kind and counts the action into the current round; the first
    // action of a level opens the first round.
    void recordMoveTime(uint32_t kind);
    // A new round.
    void recordLoopEndActNum();
    void recordOneOutBoost(uint8_t kind, const engine::Vec2& cell);
    void recordOneInBoost(uint8_t kind);
    void recordRainBowNormal(uint8_t value);
    void recordRainBowSpeData(uint8_t value);
    void recordRainBowSpePos(const engine::Vec2& cell);
    void recordIceEatPos(const engine::Vec2& cell);
    // Each keeps the low byte.
    void recordOneReroll(int index);
    void recordGingerRandomNum(int value);
    void recordLevelState(int value);
    void recordLevelType(int value);
    void recordLevelMoves(int value);
    // Assembles the binary record in the write buffer and appends its text form to the text.
    void saveFile();
    std::string getSavedStr() const { return text_; }
    void setLevelMode(bool scripted) { scriptMode_ = scripted; }

    // --- Replay ----------------------------------------------------------------------------------
    // levelStart, then the record of the level: in script mode the next entry (from 1) of the
    // scripted-play list, otherwise the file "recTxt_<id>.txt". 0 when read; -1 for "#" (no
    // record), a missing entry or a refused text.
    int readFile();
    // The record in the text, without levelStart: 0, or -1 when refused.
    int readDataFromString(const std::string& text);
    // The numbers of the text into the parse area: the number of words, or -1 when refused.
    int parseStrToIntArray(const std::string& text);
    // The binary record in the bytes (the level-type byte goes to M3GVar::_levelType): 0, or -1
    // when refused.
    int readDataFromData(const uint8_t* bytes, size_t size);

    // Pops take the front element, which after a load is the queue's count; each gives the
    // default shown while replay is off or the queue is empty.
    uint32_t popDropCandy(int n);                      // 0
    engine::Vec2 popCandyOkAction();                   // (-1, -1)
    engine::Vec2 popCandyUnlessAction();               // (-1, -1)
    engine::Vec2 getOneInBoostAction();                // (-1, -1)
    // A cell, then the next byte of the same queue as the kind; (-1, -1) unless both are there.
    engine::Vec2 popBoostAction(int& kind);
    engine::Vec2 popRainBowSpePos();                   // (-1, -1), whether replay is on or not
    engine::Vec2 popIceEatPos();                       // (-1, -1), whether replay is on or not
    int getOneInBoost();                               // 97
    int popRainBowSpeData();                           // 97
    int popRainBowNormal();                            // 0
    int popOneReroll();                                // 0
    int popGingerRandomNum();                          // 0
    int popLoopEndActNum();                            // 0
    // 1 with the front timing word in `word`, 0 when off or empty.
    int popMoveTime(uint32_t& word);

    uint32_t getTileCandy(const engine::Vec2& cell) const;  // 0 when off or off the board
    std::vector<uint32_t> getOutBoost() const;               // count first
    int getLevelState() const;
    int getLevelType() const;
    int getLevelMoves() const;

    // For tests and tools.
    bool isRecording() const { return recording_; }
    const ReplayRecord& getRecord() const { return record_; }
    const uint8_t* getWriteBuffer() const { return writeBuffer_.data(); }
    size_t getWritePosition() const { return writePosition_; }
    int getScriptIndex() const { return scriptIndex_; }

private:
    CtlUserActRec() = default;

    // The text of the record readFile takes, or false when there is none.
    bool readRecordText(std::string& text);
    void appendByte(ReplayRecord::ByteQueue& queue, uint8_t value, const char* name);
    void appendSwap(ReplayRecord::ByteQueue& queue, const engine::Vec2& from, const engine::Vec2& to,
                    const char* name);
    void appendWord(ReplayRecord::WordQueue& queue, uint32_t value, const char* name);
    void logFull(const char* name);
    static bool popByte(ReplayRecord::ByteQueue& queue, uint8_t& out);
    engine::Vec2 popCell(ReplayRecord::ByteQueue& queue, bool needsReplay);
    int popByteOr(ReplayRecord::ByteQueue& queue, int fallback);

    int64_t lastClock_ = 0;
    ReplayRecord record_;
    std::array<uint32_t, ReplayRecord::kBufferSize / 4> parseArea_{};
    size_t parsedWords_ = 0;
    std::array<uint8_t, ReplayRecord::kBufferSize> writeBuffer_{};
    std::string text_;
    size_t writePosition_ = 0;
    bool recording_ = false;
    int scriptIndex_ = 0;
    bool scriptMode_ = false;
    // A full queue is logged once per level.
    bool fullLogged_ = false;
};
