// The shipped sample files played through the resource pack, and the effect timings the launch
// reads showing in a played level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/UI/LyGame.h"
#include "PlaySession.h"
#include "ResourcePack.h"

namespace {

namespace fs = std::filesystem;
// Plays sample levels in-process through PlaySession, with the data folder under a temporary
// folder of the test process. One test compares the JSON summaries of the same level played from
// the plain folder and from a pack; the other samples the live scene on each frame until a level
// logs a bomb's shake. The data folder is deleted between runs, so no game starts from the
// progress of the one before.
constexpr int kSampleLevels = 13;
using marlowen::PlayOptions;
using marlowen::PlaySession;

class PackedAssetsPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("marlowen-packed-" + std::to_string(getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "data");
    }
    void TearDown() override { fs::remove_all(base_); }

    PlayOptions optionsFor(int level, const std::string& assets) const {
        PlayOptions options;
        options.level = level;
        options.assets = assets;
        options.data = (base_ / "data").string();
        return options;
    }
    static std::string shipped() { return std::string(MARLOWEN_SOURCE_DIR) + "/assets"; }

    fs::path base_;
};

TEST_F(PackedAssetsPlayTest, APackedCopyOfTheSamplesPlaysTheSameGame) {
    const std::string packed = (base_ / "packed").string();
    testsupport::ResourcePack::packFolder(shipped(), packed, "com.marlowen.pack", {"marlowen.ini"});
    ASSERT_FALSE(fs::exists(base_ / "packed" / "layouts")) << "the layouts are stored under other names";

    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        const std::string plain = marlowen::summaryJson(PlaySession(optionsFor(level, shipped())).run());
        fs::remove_all(base_ / "data");
        PlayOptions options = optionsFor(level, packed);
        // The package name is the one given to packFolder above; the two must stay equal.
        options.settings = {"device.packageName=com.marlowen.pack"};
        const std::string fromPack = marlowen::summaryJson(PlaySession(options).run());
        fs::remove_all(base_ / "data");
        EXPECT_EQ(fromPack, plain);
        // Two games that both broke off early could have equal summaries, so the plain one must
        // also be a win.
        EXPECT_NE(plain.find("\"win\""), std::string::npos) << plain;
    }
}

// The first sample level where the hint bot sets off a bomb: the board moves away from its rest.
TEST_F(PackedAssetsPlayTest, ABombBlastShakesTheBoard) {
    float furthest = 0;
    std::vector<SHAKE_TYPE> shakes;
    marlowen::PlayObserver observer;
    observer.onFrame = [&] {
        LyGame* game = M3GVar::_lyGame;
        // Frames can come before the scene and its two shake nodes exist; those are passed over.
        if (game == nullptr || game->getByName("nd_shake2") == nullptr || game->getByName("nd_shake1") == nullptr) return;
        const engine::Vec2 offset =
            game->getByName("nd_shake2")->getPosition() - game->getByName("nd_shake1")->getPosition();
        // The board comes back to rest after a shake, so the largest distance is kept rather than
        // the last.
        furthest = std::max(furthest, offset.length());
        shakes = game->getShakeLog();
    };
    auto bombShaken = [&] { return std::find(shakes.begin(), shakes.end(), SHAKE_TYPE_CANDY5) != shakes.end(); };
    int level = 1;
    for (; level <= kSampleLevels && !bombShaken(); ++level) {
        // Cleared for each level, so the distance checked at the end belongs to the level whose
        // bomb went off.
        furthest = 0;
        shakes.clear();
        PlaySession(optionsFor(level, shipped())).run(observer);
        fs::remove_all(base_ / "data");
    }
    ASSERT_TRUE(bombShaken()) << "no sample level sets off a bomb";
    // The loop steps level once more before it sees the shake: a blast in level 4 leaves level at
    // 5, hence the minus one.
    EXPECT_GT(furthest, 1.0f) << "level " << level - 1;
}

}  // namespace
