#pragma once
// A level scene with a board view over a full 9 x 10 board of plain candies in which no three in a
// row or column and no 2x2 block share a colour, so nothing matches by itself. The board update is
// not started: the tests drive the effects and watch the cells frame by frame. Specials and other
// pieces go in with candyAt before start().
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/EfxCandyDieFactory.h"
#include "engine/layout/LayoutReader.h"

namespace game_test {

class EffectFixture : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        engine::LayoutReader::clearCache();
        std::vector<std::string> rows;
        for (int y = 0; y < 10; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += static_cast<char>('1' + (x + 2 * y) % 4);
            rows.push_back(row);
        }
        setBoard(rows);
        putSounds({"sound_die_candy_2.mp3", "sound_die_candy_5.mp3", "sound_die_candy_5_1.mp3",
                   "sound_create_candy_2.mp3", "sound_create_candy_5.mp3"});
    }

    void TearDown() override {
        BoardViewFixture::TearDown();
        engine::LayoutReader::clearCache();
    }

    // The colour the board pattern gives a cell.
    static int patternColor(int x, int y) { return 1 + (x + 2 * y) % 4; }
    void special(int x, int y, int kind, int color) { candyAt(x, y) = encodeCandyWord(kind, color, 0); }

    // The columns of the row whose cell has lost its piece, left to right.
    static std::vector<int> emptyColumns(int y) {
        std::vector<int> columns;
        for (int x = 0; x < 9; ++x) {
            if (candy(x, y) == nullptr) columns.push_back(x);
        }
        return columns;
    }
    static std::vector<int> emptyRows(int x) {
        std::vector<int> rows;
        for (int y = 0; y < 10; ++y) {
            if (candy(x, y) == nullptr) rows.push_back(y);
        }
        return rows;
    }

    // A new effect of the type, configured by the caller before start.
    static EfxCandyDie* effect(EFX_TYPE type) { return EfxCandyDieFactory::create(type); }

    // The effects of that class now on the level scene's main effect layer.
    template <class T>
    std::vector<T*> effectsOn(engine::Node* layer) const {
        std::vector<T*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* e = dynamic_cast<T*>(child)) found.push_back(e);
        }
        return found;
    }

    // A layout file in the resource root with a QCoreLayer root, the named plain members and the
    // timelines given as "name": seconds.
    void putLayout(const std::string& file, const std::vector<std::pair<std::string, float>>& timelines,
                   const std::vector<std::string>& members = {}) const {
        std::string timelineText;
        for (const auto& [name, seconds] : timelines) {
            if (!timelineText.empty()) timelineText += ", ";
            timelineText += R"({"name": ")" + name + R"(", "duration": )" + std::to_string(seconds) + "}";
        }
        std::string children;
        for (const std::string& member : members) {
            if (!children.empty()) children += ", ";
            children += R"({"class": "Node", "member": ")" + member + R"("})";
        }
        putResource(file, R"({"format": "layout", "version": 1, "timelines": [)" + timelineText +
                              R"(], "root": {"class": "QCoreLayer", "children": [)" + children + "]}}");
    }
};

}  // namespace game_test
