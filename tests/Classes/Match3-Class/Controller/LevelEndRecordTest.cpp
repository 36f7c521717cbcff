/*
 * Checks what a level-end report receives from the level recording. Each case sets the two
 * switches, a registered recorder and the statistics user state, records a short level and asks
 * for the report text. Either switch alone yields the scrambled record; with neither the text is
 * empty, yet the recording is stopped in every case.
 */
#include "Match3-Class/Controller/LevelEndRecord.h"

#include <gtest/gtest.h>

#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "ScrambledPayload.h"
#include "ServiceTest.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

namespace {

class LevelEndRecordTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        CtlLevelRecord::destroyInstance();
    }
    void TearDown() override {
        // The singleton holds a plain pointer to this fixture's recorder_, so it must be cleared
        // before the fixture is destroyed.
        KestrowLevelStatistics::getInstance()->setRecorder(nullptr);
        CtlLevelRecord::destroyInstance();
        ServiceTest::TearDown();
    }

    // A level recorded for two frames of a one-candy board.
    static CtlLevelRecord* recordedLevel() {
        // A report stops the recording, so each case needs a new instance instead of the stopped
        // one from the case before.
        CtlLevelRecord::destroyInstance();
        CtlLevelRecord* record = CtlLevelRecord::getInstance();
        record->setBoardReader([] {
            s_record_board board;
            s_record_cell cell;
            cell.index = 4;
            cell.hasCandy = true;
            cell.candyType = 1;
            cell.candyColor = 3;
            board.cells = {cell};
            board.goals = {{3, 6}};
            return board;
        });
        record->init(7);
        record->recordLevel();
        record->recordLevel();
        return record;
    }

    KestrowLevelStatistics::Recorder recorder_;
};

TEST_F(LevelEndRecordTest, OnlyAReadReportGetsTheEncryptedRecordAndEveryReportStopsTheRecording) {
    struct Case {
        const char* name;
        bool recorder;
        int statisticsUserState;  // -1: never sampled
        bool encrypted;
    };
    const Case cases[] = {
        {"never sampled", false, -1, false},
        {"not sampled", false, 0, false},
        {"a statistics user", false, 1, true},
        {"a recorder", true, -1, true},
        {"a recorder and a statistics user", true, 1, true},
    };
    for (const Case& c : cases) {
        KestrowLevelStatistics::getInstance()->setRecorder(c.recorder ? &recorder_ : nullptr);
        // Written in every case, -1 included, so that no state carries over from the previous row.
        KestrowFile::getInstance()->setLevelStatisticsUser(c.statisticsUserState);
        CtlLevelRecord* record = recordedLevel();

        const std::string text = LevelEndRecord::forReports();
        EXPECT_TRUE(record->isStopped()) << c.name;
        // Shows that something was recorded, so an empty text below means the record was withheld
        // and not that there was nothing to send.
        ASSERT_FALSE(record->getDocument().empty()) << c.name;
        if (c.encrypted) {
            // Unscrambling with the same period must give back exactly the stopped record's
            // document.
            EXPECT_EQ(testing_support::unscramblePayload(text, RaveVeriNet::kScramblePeriod), record->getDocument())
                << c.name;
        } else {
            EXPECT_EQ(text, "") << c.name;
        }
    }
}

}  // namespace
