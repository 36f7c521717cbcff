/*
 * Walks preload strategies, which are graphs of ad units joined by success and failure links, and
 * checks which units load and when a run ends. A strategy is parsed, adapters are made for its
 * entries, and the preloader then asks one unit after another while the fake ad network answers on
 * virtual time. Scripts decide whether a unit loads, fails, stays silent or answers late, and must
 * be in place before the run starts. The finish callback receives the loaded adapters in walk
 * order.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/PreloadStrategy.h"

namespace {

using ad::AdPreloader;
using ad::PreloadStrategy;

class AdPreloaderTest : public adtest::AdTest {
protected:
    // A preloader over the strategy text, with an interstitial adapter for every entry.
    engine::RefPtr<AdPreloader> preloader(const std::string& text) {
        engine::RefPtr<PreloadStrategy> strategy = PreloadStrategy::create();
        strategy->init(parse(text));
        adapters()->createAllAdaptersFromStrategy(strategy.get(), ad::AdShowType_Interstitial);
        return AdPreloader::create(strategy.get());
    }
    // The unit still answers its load, but with a failure; a unit that never answers needs
    // answersLoad set to false instead.
    void failing(const std::string& adKey) {
        adfake::AdScript script;
        script.loads = false;
        network().script(adKey, script);
    }
    // Runs the preloader until its run ends and gives the ad keys it loaded.
    std::vector<std::string> run(AdPreloader* loader, int* perLoad = nullptr) {
        std::vector<std::string> loaded;
        bool finished = false;
        // Both callbacks refer to this function's locals, so run() suits only scripts whose
        // answers all come within the ten virtual seconds below.
        loader->start(
            [&](const AdPreloader::LoadedList& list) {
                finished = true;
                for (const auto& adapter : list) loaded.push_back(adapter->getAdKey());
            },
            [perLoad] {
                if (perLoad) ++*perLoad;
            });
        runSeconds(10.0);
        EXPECT_TRUE(finished);
        return loaded;
    }

    // Both of A's links lead to B, so B is tried whatever A answers. B has no links, so the walk
    // ends there.
    static constexpr const char* kAtoB = R"({"root": "A", "strategy": {
        "A": {"platform": "admob", "suc": 1, "suc_next": "B", "fail": 1, "fail_next": "B"},
        "B": {"platform": "facebook"}}})";
};

TEST_F(AdPreloaderTest, TheWalkFollowsTheSuccessAndFailureLinks) {
    EXPECT_EQ(run(preloader(kAtoB).get()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(AdPreloaderTest, AFailedRootPassesToItsFailureSuccessor) {
    failing("A");
    EXPECT_EQ(run(preloader(kAtoB).get()), (std::vector<std::string>{"B"}));
}

TEST_F(AdPreloaderTest, WhenEveryUnitFailsTheRunEndsEmpty) {
    failing("A");
    failing("B");
    EXPECT_TRUE(run(preloader(kAtoB).get()).empty());
}

TEST_F(AdPreloaderTest, TheFlagsMustBeOneAndASuccessorWithoutItsFlagIsIgnored) {
    engine::RefPtr<PreloadStrategy> strategy = PreloadStrategy::create();
    strategy->init(parse(R"({"root": "A", "strategy": {
        "A": {"platform": "admob", "suc": 2, "suc_next": "B"},
        "B": {"platform": "admob", "suc_next": "C", "fail": 1, "fail_next": "C"},
        "C": {"platform": 7, "fail": "1"}}})"));
    // A's flag of 2 reads as false, yet its successor name is kept because "suc" is present. B
    // lacks "suc", so its "suc_next" is dropped. C's "fail" is a string, not the number 1, and
    // reads as false.
    const auto& entries = strategy->getEntries();
    EXPECT_FALSE(entries.at("A").suc);
    EXPECT_EQ(entries.at("A").suc_next, "B");
    EXPECT_FALSE(entries.at("B").suc);
    EXPECT_EQ(entries.at("B").suc_next, "") << "read only with \"suc\"";
    EXPECT_TRUE(entries.at("B").fail);
    EXPECT_EQ(entries.at("C").platform, "") << "a wrong-typed value reads empty";
    EXPECT_FALSE(entries.at("C").fail);
    strategy->start();
    EXPECT_EQ(strategy->getCurrentAdKey(), "A");
    // A names B as successor, but its flag is false, so the success follows no link and the run
    // stops.
    strategy->onAdPreloadSuccess("A");
    EXPECT_FALSE(strategy->isRunning());
    EXPECT_EQ(strategy->getCurrentAdKey(), "A") << "the current entry stays";
}

TEST_F(AdPreloaderTest, ASecondStartDuringARunIsRefusedButReplacesThePerLoadCallback) {
    engine::RefPtr<AdPreloader> loader = preloader(kAtoB);
    std::vector<std::string> perLoad;
    int finishes = 0;
    loader->start([&](const AdPreloader::LoadedList&) { ++finishes; }, [&] { perLoad.push_back("first"); });
    loader->start([&](const AdPreloader::LoadedList&) { finishes += 100; }, [&] { perLoad.push_back("second"); });
    // The message says that the previous request has not ended yet and the call cannot be carried
    // out.
    EXPECT_TRUE(log.contains("AdPreloader::上次请求尚未结束，不可执行"));
    runSeconds(10.0);
    EXPECT_EQ(finishes, 1) << "the refused start's finish callback is dropped";
    // Neither unit had answered when the second start came, so the loads of both A and B report to
    // the new callback.
    EXPECT_EQ(perLoad, (std::vector<std::string>{"second", "second"}));
}

TEST_F(AdPreloaderTest, WithEveryUnitLoadedTheRunEndsBeforeStartReturns) {
    engine::RefPtr<AdPreloader> loader = preloader(kAtoB);
    // Reporting the loads straight to the adapters makes both units ready before the run, so no
    // request to Java is needed.
    adapters()->getAdapter("A")->sdkCallbackOnAdLoaded();
    adapters()->getAdapter("B")->sdkCallbackOnAdLoaded();
    std::vector<std::string> loaded;
    int perLoad = 0;
    loader->start(
        [&](const AdPreloader::LoadedList& list) {
            for (const auto& adapter : list) loaded.push_back(adapter->getAdKey());
        },
        [&] { ++perLoad; });
    // No frame is stepped between the start and these checks; the whole walk has to happen inside
    // start().
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(perLoad, 2);
    EXPECT_FALSE(loader->isRunning());
    EXPECT_TRUE(java.callsTo("preload").empty());
}

TEST_F(AdPreloaderTest, AUnitThatMayNotLoadCountsAsAFailureAtOnce) {
    network().setDefaultScript([] {
        adfake::AdScript failing;
        failing.loads = false;
        return failing;
    }());
    engine::RefPtr<AdPreloader> loader = preloader(R"({"root": "F", "strategy": {
        "F": {"platform": "facebook", "fail": 1, "fail_next": "G"}, "G": {"platform": "admob"}}})");
    // The first run makes F fail, which begins its cooling down. Its calls are cleared so that
    // only the second run's requests are counted: F is passed over without one and the failure
    // link leads to G.
    run(loader.get());
    java.clearCalls();
    run(loader.get());
    const auto preloads = java.callsTo("preload");
    ASSERT_EQ(preloads.size(), 1u) << "the social network's unit is cooling down";
    EXPECT_EQ(preloads[0].arguments[0].asText(), "G");
}

TEST_F(AdPreloaderTest, ALoopOfLoadedUnitsEndsItsRun) {
    engine::RefPtr<AdPreloader> loader = preloader(R"({"root": "A", "strategy": {
        "A": {"platform": "admob", "suc": 1, "suc_next": "B"},
        "B": {"platform": "admob", "suc": 1, "suc_next": "A"}}})");
    // With both units loaded the links lead from A to B and back to A. The walk would never end by
    // itself, so the second visit to A has to stop it, and A is listed once.
    adapters()->getAdapter("A")->sdkCallbackOnAdLoaded();
    adapters()->getAdapter("B")->sdkCallbackOnAdLoaded();
    EXPECT_EQ(run(loader.get()), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(log.contains("\"A\" was visited in this walk"));
}

TEST_F(AdPreloaderTest, ALinkOrRootNamingNoEntryEndsTheRun) {
    // A loads and stays in the list although its success link leads nowhere; a root that names no
    // entry gives an empty list.
    EXPECT_EQ(run(preloader(R"({"root": "A", "strategy": {
        "A": {"platform": "admob", "suc": 1, "suc_next": "missing"}}})").get()),
              (std::vector<std::string>{"A"}));
    EXPECT_TRUE(log.contains("suc_next \"missing\" names no entry"));
    EXPECT_TRUE(run(preloader(R"({"root": "nowhere", "strategy": {}})").get()).empty());
    EXPECT_TRUE(run(preloader("null").get()).empty()) << "no strategy at all";
}

TEST_F(AdPreloaderTest, ALateAnswerAfterTheTimeOutJoinsTheListAndEndsTheRunAgain) {
    // The load is answered between the two checks, which fall at 45 and 55 virtual seconds. By the
    // first the time-out has ended the run with nothing loaded; by the second the late answer has
    // added A and called the finish callback again. A finish callback must therefore bear being
    // called more than once.
    adfake::AdScript late;
    late.startDelay = 0.5f;
    late.loadDelay = 50.0f;
    network().script("A", late);
    engine::RefPtr<AdPreloader> loader = preloader(R"({"root": "A", "strategy": {"A": {"platform": "admob"}}})");
    int finishes = 0;
    // 99 is a size no list here can have, so the 0 expected below proves that the callback ran
    // with an empty list.
    size_t lastSize = 99;
    loader->start(
        [&](const AdPreloader::LoadedList& list) {
            ++finishes;
            lastSize = list.size();
        },
        nullptr);
    runSeconds(45.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(lastSize, 0u);
    runSeconds(10.0);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(lastSize, 1u);
}

TEST_F(AdPreloaderTest, ADroppedPreloaderIsForgottenByItsAdapters) {
    adfake::AdScript silent;
    silent.answersLoad = false;
    network().setDefaultScript(silent);
    engine::RefPtr<AdPreloader> loader = preloader(kAtoB);
    loader->start(nullptr, nullptr);
    loader = nullptr;
    // One frame lets the released preloader go, and its adapters must then hold no listener
    // pointing to it.
    runSeconds(1.0 / 60);
    EXPECT_EQ(adapters()->getAdapter("A")->getPreloadListener(), nullptr);
    runSeconds(50.0);  // the time-out finds no preloader to tell
}

}  // namespace
