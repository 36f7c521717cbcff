/*
 * Checks the player's saved progress, lives, countdown, move rates, drop rate and settings, both
 * in memory and after a restart. PlayerData is a singleton over a key-value store. To test
 * loading, a case writes keys, flushes the store and calls restart() before asking for the data
 * again. To test saving, it changes the data, restarts and compares. Level records and move rates
 * are stored as JSON text, and finished levels feed the move rates, which in turn adapt the drop
 * rate.
 */
#include "Match3-Class/Common/Utils/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameStoreFixture.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "json/Json.h"

namespace {

using json11::Json;

class PlayerDataTest : public game_test::GameStoreFixture {
protected:
    // Fetched anew at each use, so that calls after restart() reach the data of the new run.
    static PlayerData* data() { return PlayerData::getInstance(); }

    // Counts "EVENT_LIFE_CHANGE" while the test runs (the director reset drops the listener).
    int lifeEvents = 0;
    void listenForLifeChanges() {
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "EVENT_LIFE_CHANGE", [this](engine::EventCustom*) { ++lifeEvents; });
    }

    // Starts a run whose store holds these move rates and this drop rate.
    void startWith(const std::vector<float>& rates, float dropRate) {
        Json::array stored;
        for (float r : rates) stored.emplace_back(static_cast<double>(r));
        store().setStringForKey("STORAGE_KEY_LAST10MOVERATES", Json(stored).dump());
        store().setFloatForKey("STORAGE_KEY_DROPRATE", dropRate);
        store().flush();
        restart();
    }
};

TEST_F(PlayerDataTest, AFreshInstallStartsWithTheDefaults) {
    EXPECT_TRUE(data()->getBackgroundMusicEnabled());
    EXPECT_TRUE(data()->getSoundEffectEnabled());
    EXPECT_EQ(data()->getMaxLevel(), 1);
    EXPECT_EQ(data()->getLife(), 1);
    EXPECT_FALSE(data()->isRateGame());
    EXPECT_FLOAT_EQ(data()->getDropRate(), 3.0f);
    EXPECT_TRUE(data()->getLast10MoveRates().empty());
    // Entry 0 is the start time of the life countdown in milliseconds, 0 if none was started.
    // Entry 1 is 1 once the countdown is stopped.
    EXPECT_EQ(data()->getLifeCD()[0], 0);
    EXPECT_EQ(data()->getLifeCD()[1], 0);
    EXPECT_FALSE(data()->getTriggerStatus(0));
}

TEST_F(PlayerDataTest, TheFirstLevelRecordIsOpenAndWrittenAtFirstAccess) {
    // Makes sure the text compared below was written by getLevelMes and was not there before. Its
    // keys are in alphabetical order because json11 keeps objects in a sorted map.
    ASSERT_FALSE(store().hasKey("STORAGE_KEY_GAME_LEVEL1"));
    const PlayLvMes* level1 = data()->getLevelMes(1);
    EXPECT_EQ(level1->id, 1);
    EXPECT_TRUE(level1->open);
    EXPECT_EQ(level1->star, 0);
    EXPECT_EQ(level1->score, 0);
    EXPECT_FALSE(level1->complete);
    EXPECT_EQ(level1->failCounter, 0);
    EXPECT_EQ(store().getStringForKey("STORAGE_KEY_GAME_LEVEL1"),
              R"({"complete": false, "failCounter": 0, "id": 1, "open": true, "score": 0, "star": 0})");
    EXPECT_EQ(data()->getLevelMes(1), level1) << "one record per level, kept";
}

TEST_F(PlayerDataTest, ALevelOpensOnceTheHighestLevelReachesIt) {
    // The record is loaded while still closed, so the test also covers opening one that is already
    // in memory. Raising the highest level from 1 to 2 opens level 2 and leaves 3 closed.
    PlayLvMes* level2 = data()->getLevelMes(2);
    EXPECT_FALSE(level2->open);
    data()->updateMaxLevel();
    EXPECT_TRUE(data()->getLevelMes(2)->open);
    EXPECT_FALSE(data()->getLevelMes(3)->open);
}

TEST_F(PlayerDataTest, ASavedLevelRecordSurvivesARestart) {
    PlayLvMes* level = data()->getLevelMes(12);
    level->star = 3;
    level->score = 5230;
    level->complete = true;
    level->open = true;
    level->failCounter = 2;
    // Changes to the record's fields stay in memory until this call writes them.
    data()->saveLevelMes(12);
    EXPECT_EQ(store().getStringForKey("STORAGE_KEY_GAME_LEVEL12"),
              R"({"complete": true, "failCounter": 2, "id": 12, "open": true, "score": 5230, "star": 3})");

    restart();
    // A new pointer is taken because the earlier one belongs to the run before the restart.
    const PlayLvMes* back = data()->getLevelMes(12);
    EXPECT_EQ(back->id, 12);
    EXPECT_EQ(back->star, 3);
    EXPECT_EQ(back->score, 5230);
    EXPECT_TRUE(back->complete);
    EXPECT_TRUE(back->open);
    EXPECT_EQ(back->failCounter, 2);
}

TEST_F(PlayerDataTest, StoredLevelTextIsReadLeniently) {
    struct Case {
        const char* name;
        std::string stored;
        int star, score, failCounter;
        bool open, complete;
    };
    // Fields of the wrong type read as 0 or false and are not converted: the text "3" gives no
    // stars and the number 1 does not open the level. Text that is no JSON object gives a blank,
    // closed record. The id comes from the level asked for, so a stored 99 becomes 5.
    const Case cases[] = {
        {"stored id is ignored", R"({"id": 99, "star": 2, "score": 10, "open": true})", 2, 10, 0, true, false},
        {"unparsable text", "{not json", 0, 0, 0, false, false},
        {"wrong types", R"({"star": "3", "open": 1, "complete": "true"})", 0, 0, 0, false, false},
        {"array", "[1, 2]", 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setStringForKey("STORAGE_KEY_GAME_LEVEL5", c.stored);
        store().flush();
        restart();
        const PlayLvMes* level = data()->getLevelMes(5);
        EXPECT_EQ(level->id, 5);
        EXPECT_EQ(level->star, c.star);
        EXPECT_EQ(level->score, c.score);
        EXPECT_EQ(level->failCounter, c.failCounter);
        EXPECT_EQ(level->open, c.open);
        EXPECT_EQ(level->complete, c.complete);
        // The record is written straight back in its own form.
        std::string error;
        // int_value() is 0 when parsing fails, so a 5 shows both that the text is valid JSON and
        // that the id was corrected.
        EXPECT_EQ(Json::parse(store().getStringForKey("STORAGE_KEY_GAME_LEVEL5"), error)["id"].int_value(), 5);
    }
}

TEST_F(PlayerDataTest, SavingALevelThatWasNeverLoadedDoesNothing) {
    // No getLevelMes(7) came first, so there is no record in memory to write.
    data()->saveLevelMes(7);
    EXPECT_FALSE(store().hasKey("STORAGE_KEY_GAME_LEVEL7"));
}

TEST_F(PlayerDataTest, TheHighestLevelStopsAt10000) {
    store().setIntegerForKey("STORAGE_KEY_MAXLEVEL", 9999);
    store().flush();
    restart();
    data()->updateMaxLevel();
    EXPECT_EQ(data()->getMaxLevel(), 10000);
    data()->updateMaxLevel();
    EXPECT_EQ(data()->getMaxLevel(), 10000);
    // The limit must hold for the stored value too, not only for the one in memory.
    restart();
    EXPECT_EQ(data()->getMaxLevel(), 10000);
}

TEST_F(PlayerDataTest, AStoredHighestLevelThatIsNoLevelReadsAsTheFirst) {
    // Valid levels run from 1 to 10000, so 0 and 10001 lie just outside the range. The reset to 1
    // must also serve as a base for counting on, which the step to 2 checks.
    for (const char* stored : {"0", "abc", "-5", "10001"}) {
        SCOPED_TRACE(stored);
        store().setStringForKey("STORAGE_KEY_MAXLEVEL", stored);
        store().flush();
        restart();
        EXPECT_EQ(data()->getMaxLevel(), 1);
        // Winning the first level unlocks the second.
        data()->updateMaxLevel();
        EXPECT_EQ(data()->getMaxLevel(), 2);
    }
}

TEST_F(PlayerDataTest, AddingLivesStopsAtFiveAndTellsTheListeners) {
    listenForLifeChanges();
    // A fresh install has 1 life, and 1 + 10 is cut to 5. Listeners get one event per call, not
    // one per life.
    data()->addLife(10);
    EXPECT_EQ(data()->getLife(), 5);
    EXPECT_EQ(lifeEvents, 1);
    EXPECT_EQ(data()->getLifeCD()[0], 0) << "adding lives starts no countdown";
    restart();
    EXPECT_EQ(data()->getLife(), 5);
}

TEST_F(PlayerDataTest, SpendingLivesStopsAtZeroAndStartsTheCountdown) {
    listenForLifeChanges();
    // 1 - 3 is cut to 0. Falling below five lives starts the countdown at the current clock time.
    data()->reduceLife(3);
    EXPECT_EQ(data()->getLife(), 0);
    EXPECT_EQ(lifeEvents, 1);
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis);
    EXPECT_EQ(data()->getLifeCD()[1], 0);
}

// Unlike addLife and reduceLife, setLife neither limits the value nor sends an event.
TEST_F(PlayerDataTest, SettingLivesStoresAnyValueQuietly) {
    listenForLifeChanges();
    data()->setLife(-3);
    EXPECT_EQ(data()->getLife(), -3);
    EXPECT_EQ(lifeEvents, 0);
    restart();
    EXPECT_EQ(data()->getLife(), -3);
}

TEST_F(PlayerDataTest, TheCountdownStartsOnlyWhenLivesAreMissingAndNoneRuns) {
    data()->setLife(5);
    // Spending nothing leaves five lives, so reduceLife looks at the resulting count and not at
    // the mere call.
    data()->reduceLife(0);
    EXPECT_EQ(data()->getLifeCD()[0], 0) << "five lives: nothing to count down";

    data()->reduceLife(1);
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis);

    // Moving the clock makes a wrongly restarted countdown visible: its start would be 60000 ms
    // later.
    engine::Clock::advance(60.0);
    data()->reduceLife(1);
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis) << "a running countdown is left alone";

    // getLifeCD gives access to the live record, and setLifeCD stores it after the change.
    data()->getLifeCD()[1] = 1;  // stopped
    data()->setLifeCD();
    data()->reduceLife(1);
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis + 60000) << "a stopped countdown starts again";
    EXPECT_EQ(data()->getLifeCD()[1], 0);
}

TEST_F(PlayerDataTest, TheCountdownRecordKeepsAllSixtyFourBitsAcrossARestart) {
    // Cut to 32 bits this value would come back as 123. The shift needs the 64-bit 1, because a
    // plain int cannot be shifted by 40.
    data()->getLifeCD()[0] = (int64_t{1} << 40) + 123;  // far beyond 32 bits
    data()->getLifeCD()[1] = 1;
    data()->setLifeCD();
    restart();
    EXPECT_EQ(data()->getLifeCD()[0], (int64_t{1} << 40) + 123);
    EXPECT_EQ(data()->getLifeCD()[1], 1);

    // The record is marked stopped and lives are missing, so a new countdown replaces it.
    // reduceLife stores it without a call to setLifeCD.
    data()->reduceLife(1);
    restart();
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis);
    EXPECT_EQ(data()->getLifeCD()[1], 0);
}

TEST_F(PlayerDataTest, OnlyTheLastTenMoveRatesAreKept) {
    // Eleven rates from 0.01 to 0.11 go in and the oldest, 0.01, drops out, which leaves 0.02 at
    // the front and the newest at the back.
    for (int i = 1; i <= 11; ++i) data()->updateLast10MoveRates(static_cast<float>(i) / 100.0f);
    const std::vector<float>& rates = data()->getLast10MoveRates();
    ASSERT_EQ(rates.size(), 10u);
    EXPECT_FLOAT_EQ(rates.front(), 0.02f);
    EXPECT_FLOAT_EQ(rates.back(), 0.11f);

    std::string error;
    const Json stored = Json::parse(store().getStringForKey("STORAGE_KEY_LAST10MOVERATES"), error);
    ASSERT_TRUE(stored.is_array()) << error;
    ASSERT_EQ(stored.array_items().size(), 10u);
    for (const Json& value : stored.array_items()) EXPECT_TRUE(value.is_number());

    restart();
    // Asked for again, since the reference taken above belongs to the run before the restart.
    ASSERT_EQ(data()->getLast10MoveRates().size(), 10u);
    EXPECT_FLOAT_EQ(data()->getLast10MoveRates().back(), 0.11f);
}

TEST_F(PlayerDataTest, StoredMoveRatesThatAreNotAnArrayReadAsNone) {
    store().setStringForKey("STORAGE_KEY_LAST10MOVERATES", R"({"a": 1})");
    store().flush();
    restart();
    EXPECT_TRUE(data()->getLast10MoveRates().empty());
}

TEST_F(PlayerDataTest, TheDropRateFollowsTheFirstRuleTheMoveRatesMeet) {
    // The parentheses matter: they make n copies of rate, where braces would list two elements.
    const auto times = [](int n, float rate) { return std::vector<float>(n, rate); };
    struct Case {
        const char* name;
        std::vector<float> rates;
        float expected;  // from a drop rate of 1
    };
    // Zeros are judged first: three of them past the first four places give 3, otherwise a zero in
    // the newest place multiplies by 1.5. Next, the rates reaching 0.5, 0.3, 0.2 and 0.1 are
    // counted, with ten, six or four needed for a cut. Ten at 0.29 miss the 0.3 step and meet the
    // 0.2 step, hence 0.85 and not 0.75. Three at a half are too few, so the rate stays at 1.
    const Case cases[] = {
        {"no rates", {}, 1.0f},
        {"three late zeros", {1, 1, 1, 1, 0, 0, 0, 1}, 3.0f},
        {"early zeros only", {0, 0, 0, 0, 1}, 1.0f},
        {"two late zeros and the newest zero", {1, 1, 1, 1, 0, 1, 0}, 1.5f},
        {"newest zero", {0.6f, 0}, 1.5f},
        {"ten at a half", times(10, 0.5f), 0.5f},
        {"six at a half", times(6, 0.5f), 0.75f},
        {"four at a half", times(4, 0.5f), 0.85f},
        {"three at a half", times(3, 0.5f), 1.0f},
        {"ten at 0.3", times(10, 0.3f), 0.75f},
        {"six at 0.3", times(6, 0.3f), 0.85f},
        {"four at 0.3", times(4, 0.3f), 0.95f},
        {"ten just under 0.3", times(10, 0.29f), 0.85f},
        {"six at 0.2", times(6, 0.2f), 0.9f},
        {"four at 0.2", times(4, 0.2f), 0.95f},
        {"ten at 0.1", times(10, 0.1f), 0.9f},
        {"six at 0.1", times(6, 0.1f), 0.95f},
        {"four at 0.1", times(4, 0.1f), 1.0f},
        {"ten under 0.1", times(10, 0.05f), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(c.rates, 1.0f);
        data()->initDropRate();
        EXPECT_FLOAT_EQ(data()->getDropRate(), c.expected);
        // The same value after a restart shows that it was stored and that loading does not scale
        // it a second time.
        restart();
        EXPECT_FLOAT_EQ(data()->getDropRate(), c.expected) << "stored";
    }
}

TEST_F(PlayerDataTest, EachFinishedLevelAdaptsTheDropRate) {
    // Nine good rates are one short of ten, so the first update below completes the set and halves
    // the drop rate. The first zero then gives 0.5 x 1.5 = 0.75.
    startWith(std::vector<float>(9, 0.6f), 1.0f);
    data()->updateLast10MoveRates(0.5f);  // ten wins with half the moves or more left
    EXPECT_FLOAT_EQ(data()->getDropRate(), 0.5f);
    data()->updateLast10MoveRates(0.0f);  // a loss
    EXPECT_FLOAT_EQ(data()->getDropRate(), 0.75f);
    data()->updateLast10MoveRates(0.0f);
    data()->updateLast10MoveRates(0.0f);  // three zeros among the newest six
    EXPECT_FLOAT_EQ(data()->getDropRate(), 3.0f);
}

TEST_F(PlayerDataTest, TheDropRateStaysWithinItsBounds) {
    startWith({}, 1.0f);
    // The scaled value is held between 0.2 and 3: 1 x 0.01 rises to 0.2, and 0.2 x 100 = 20 falls
    // to 3. The repeated calls check that a rate already at a bound stays there.
    data()->dropRateScale(0.01f);
    EXPECT_FLOAT_EQ(data()->getDropRate(), 0.2f);
    data()->dropRateScale(0.5f);
    EXPECT_FLOAT_EQ(data()->getDropRate(), 0.2f);
    data()->dropRateScale(100.0f);
    EXPECT_FLOAT_EQ(data()->getDropRate(), 3.0f);
    data()->dropRateScale(1.5f);
    EXPECT_FLOAT_EQ(data()->getDropRate(), 3.0f);
}

TEST_F(PlayerDataTest, SwitchesTriggersAndTheRatingSurviveARestart) {
    data()->setBackgroundMusicEnabled(false);
    data()->setSoundEffectEnabled(false);
    data()->rateGame();
    data()->setTriggerStatus(0, true);
    EXPECT_TRUE(data()->getTriggerStatus(0));
    EXPECT_TRUE(store().getBoolForKey("STORAGE_KEY_TRIGGER_0"));
    // Without this frame the restart would come before the trigger flag is written.
    engine::Director::getInstance()->mainLoop(1.0f / 60);  // the trigger flag is written at the frame end

    restart();
    EXPECT_FALSE(data()->getBackgroundMusicEnabled());
    EXPECT_FALSE(data()->getSoundEffectEnabled());
    EXPECT_TRUE(data()->isRateGame());
    EXPECT_TRUE(data()->getTriggerStatus(0));
    // Each trigger has a key of its own, so setting number 0 leaves number 1 unset.
    EXPECT_FALSE(data()->getTriggerStatus(1));
}

}  // namespace
