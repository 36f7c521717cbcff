// The particle helpers of the board effects: file and frame names, frame order after a sheet,
// attachment order, one parse per file, and skipped files that give no system.
#include "Match3-Class/Particle/ParticleTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/Particle/ParticleFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Node.h"

namespace {

using json11::Json;
using Quad = QuorParticleSystemQuad;

// Fixture that puts particle files in the resources and reads back, from a node's children, which
// file each system was made from and in what order it was attached.
class ParticleToolTest : public game_test::ParticleFixture {
protected:
    // The files share the same default content, so the tests tell systems apart by file name and
    // not by how they look.
    void put(const std::vector<std::string>& names) const {
        for (const std::string& name : names) putResource(name, Json(file({})).dump());
    }
    static std::vector<std::string> files(engine::Node* node) {
        std::vector<std::string> names;
        // Children that are not particle systems are passed over; the names keep the order of the
        // children, which is what the order checks rely on.
        for (engine::Node* child : node->getChildren())
            if (auto* system = dynamic_cast<Quad*>(child)) names.push_back(system->getJsonFile());
        return names;
    }
    // The index counts all children, not just systems: at() throws past the end, and a child of
    // another type gives null.
    static Quad* child(engine::Node* node, size_t i) { return dynamic_cast<Quad*>(node->getChildren().at(i)); }
};

TEST_F(ParticleToolTest, StripeHeadsGetTheirDotsThenTheirSmoke) {
    put({"pt_candy3dian.json", "pt_candy3_yan.json"});
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    // Two calls for two nodes with two files make eight systems, four to a node, yet s_mapJson
    // ends with two entries: the parse is kept by file and the systems are not shared.
    ParticleTool::playHVParticle(a, b, 3);
    ParticleTool::playHVParticle(a, b, 3);
    EXPECT_EQ(files(a), (std::vector<std::string>{"pt_candy3dian.json", "pt_candy3_yan.json", "pt_candy3dian.json",
                                                  "pt_candy3_yan.json"}));
    EXPECT_EQ(files(b), files(a));
    EXPECT_EQ(QuorParticleSystem::s_mapJson.size(), 2u) << "each file parsed once";
    EXPECT_EQ(child(a, 0)->getSpriteFrameNames(), std::vector<std::string>{"pt_candy_dian.png"});
    const std::vector<std::string>& smoke = child(a, 1)->getSpriteFrameNames();
    // The smoke is a numbered run, 0 to 63, so the last name carries the count less one.
    ASSERT_EQ(smoke.size(), 64u);
    EXPECT_EQ(smoke.front(), "pt_pacticle_0.png");
    EXPECT_EQ(smoke.back(), "pt_pacticle_63.png");
    EXPECT_EQ(child(a, 0)->getPosition(), engine::Vec2::ZERO);
}

TEST_F(ParticleToolTest, AMissingFileIsSkippedAndTheOthersAdded) {
    put({"pt_candy2dian.json"});
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    // The smoke file for 2 was not put, so each node gets the dots alone; a failed load must not
    // attach a null child or stop the second node's turn.
    ParticleTool::playHVParticle(a, b, 2);
    EXPECT_EQ(files(a), std::vector<std::string>{"pt_candy2dian.json"});
    EXPECT_EQ(files(b), std::vector<std::string>{"pt_candy2dian.json"});
    // A null node is skipped on its own: b still gets its system, going from 1 to 2.
    ParticleTool::playHVParticle(nullptr, b, 2);
    EXPECT_EQ(files(b).size(), 2u);
}

TEST_F(ParticleToolTest, TheBigCrossTheXTrailAndTheBonusRibbons) {
    // The number passed need not show in each file name: 3 gives the big cross the candy3 dots but
    // the candy1 smoke, and 5 gives the X trail candy4_1yan.
    put({"pt_candy3dian.json", "pt_candy1_yan.json", "pt_candy4_1yan.json", "pt_caidai_l.json", "pt_caidai_r.json"});
    engine::Node* head = engine::Node::create();
    ParticleTool::playBigHVParticle(head, 3);
    EXPECT_EQ(files(head), (std::vector<std::string>{"pt_candy3dian.json", "pt_candy1_yan.json"}));

    engine::Node* trail = engine::Node::create();
    ParticleTool::playCandyXParticle(trail, 5);
    EXPECT_EQ(files(trail), std::vector<std::string>{"pt_candy4_1yan.json"});
    EXPECT_EQ(child(trail, 0)->getSpriteFrameNames().size(), 64u);

    engine::Node* left = engine::Node::create();
    engine::Node* right = engine::Node::create();
    ParticleTool::playBonusTimeParticle(left, right);
    EXPECT_EQ(files(left), std::vector<std::string>{"pt_caidai_l.json"});
    EXPECT_EQ(files(right), std::vector<std::string>{"pt_caidai_r.json"});
    const std::vector<std::string>& ribbon = child(right, 0)->getSpriteFrameNames();
    // Numbered 0 to 60, so 61 names.
    ASSERT_EQ(ribbon.size(), 61u);
    EXPECT_EQ(ribbon.back(), "pt_1_caidai_60.png");
}

TEST_F(ParticleToolTest, NoNamedFramesLeavesOnlyTheSheetsFrames) {
    // Cut 2 x 1, this gives two cells. The count of 0 below adds no named frame, so two is also
    // the total.
    putPicture("sheet.png", 64, 32);
    QuorParticleSystem::s_mainTexturePathInEditor = "sheet.png";
    putResource("sheet.json", Json(file({{"mainTexture", "sheet.png"}, {"moduleFlag", 2}, {"tileX", 2}, {"tileY", 1},
                                         {"frameCount", 2}}))
                                  .dump());
    Quad* sheet = ParticleTool::getMultiCustomParticle("sheet.json", "pt_pacticle_", 0);
    // Cleared ahead of the assertions because a failed ASSERT leaves the test at once, and the
    // static path would then stay set for the tests after it. The system has been built by now and
    // no longer needs it.
    QuorParticleSystem::s_mainTexturePathInEditor.clear();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getFrames().size(), 2u);
    // A missing file gives null, not an empty system, so callers must check before attaching.
    EXPECT_EQ(ParticleTool::getMultiCustomParticle("nowhere.json", "x", 3), nullptr);
    EXPECT_EQ(ParticleTool::getSingleCustomParticle("nowhere.json", "x.png"), nullptr);
}

TEST_F(ParticleToolTest, OnePrefixAskedWithDifferentCountsGetsExactlyThatManyFrames) {
    put({"multi.json"});
    const std::string prefix = "pt_count_";
    // The counts fall and rise on purpose: 1 after 3 would show a longer list handed out whole,
    // and 5 after 1 a shorter list that was not extended.
    for (const int count : {3, 1, 5, 2}) {
        Quad* system = ParticleTool::getMultiCustomParticle("multi.json", prefix, count);
        ASSERT_NE(system, nullptr);
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) expected.push_back(prefix + std::to_string(i) + ".png");
        EXPECT_EQ(system->getSpriteFrameNames(), expected) << count;
    }
}

TEST_F(ParticleToolTest, APrefixsFramesFollowTheSpriteFrameCache) {
    put({"multi.json"});
    putPicture("sheet.png", 64, 64);
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("sheet.png");
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Registers a 16-point strip of the 64-point sheet under a name. Its left edge becomes x / 64,
    // so 16, 32 and 48 read back as 0.25, 0.5 and 0.75 and tell which strip a system draws.
    auto frame = [&](const std::string& name, float x) {
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, engine::Rect(x, 0, 16, 16)), name);
    };
    auto lefts = [](Quad* system) {
        std::vector<float> at;
        for (const Quad::FrameRecord& record : system->getFrames()) at.push_back(record.topLeft.u);
        return at;
    };
    frame("pt_follow_0.png", 0);
    frame("pt_follow_1.png", 16);
    // The last name is missing: the systems draw two frames until the cache has it.
    EXPECT_EQ(lefts(ParticleTool::getMultiCustomParticle("multi.json", "pt_follow_", 3)),
              (std::vector<float>{0, 0.25f}));
    // Asked again with the cache unchanged: a lookup remembered from the first call must give the
    // same two frames, the missing third included.
    EXPECT_EQ(lefts(ParticleTool::getMultiCustomParticle("multi.json", "pt_follow_", 3)),
              (std::vector<float>{0, 0.25f}));
    // The name that was missing now resolves, so an earlier miss must not be remembered for good.
    frame("pt_follow_2.png", 32);
    EXPECT_EQ(lefts(ParticleTool::getMultiCustomParticle("multi.json", "pt_follow_", 3)),
              (std::vector<float>{0, 0.25f, 0.5f}));
    // A name given another frame is drawn from that frame, and a name gone from the cache draws nothing.
    cache->removeSpriteFrameByName("pt_follow_0.png");
    frame("pt_follow_0.png", 48);
    cache->removeSpriteFrameByName("pt_follow_1.png");
    Quad* later = ParticleTool::getMultiCustomParticle("multi.json", "pt_follow_", 3);
    // Name 0 now has the strip at 48, name 1 has none, and name 2 keeps the strip at 32, hence
    // 0.75 and 0.5.
    EXPECT_EQ(lefts(later), (std::vector<float>{0.75f, 0.5f}));
    // The names list what was asked for and the frames what was found, so the two counts may
    // differ.
    EXPECT_EQ(later->getSpriteFrameNames().size(), 3u);
}

TEST_F(ParticleToolTest, KeptFramesFollowTheSpriteFrameCache) {
    put({"burst.json"});
    putPicture("sheet.png", 64, 64);
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("sheet.png");
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    auto frame = [&](float x) {
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, engine::Rect(x, 0, 16, 16)), "pt_kept.png");
    };
    const std::vector<std::string> names{"pt_kept.png"};
    // Lives outside the lambda, so each call is handed what the one before left in it. The checks
    // alternate between a valid and an outdated content.
    Quad::FoundFrames kept;
    auto left = [&] {
        Quad* system = ParticleTool::getCustomParticle("burst.json", names, kept);
        EXPECT_EQ(system->getSpriteFrameNames(), names);
        std::vector<float> at;
        for (const Quad::FrameRecord& record : system->getFrames()) at.push_back(record.topLeft.u);
        return at;
    };
    frame(16);
    EXPECT_EQ(left(), std::vector<float>{0.25f});
    // The same answer with nothing changed between the calls, the case where the kept frames can
    // serve.
    EXPECT_EQ(left(), std::vector<float>{0.25f});
    // The name given another frame is drawn from that one, not from the frame kept before; without
    // a frame the system draws nothing, as one made by name alone.
    cache->removeSpriteFrameByName("pt_kept.png");
    frame(48);
    EXPECT_EQ(left(), std::vector<float>{0.75f});
    cache->removeSpriteFrameByName("pt_kept.png");
    EXPECT_EQ(left(), std::vector<float>{});
    // After an empty answer the name gets a frame again, so finding nothing must not stick either:
    // 32 / 64 = 0.5.
    frame(32);
    EXPECT_EQ(left(), std::vector<float>{0.5f});
}

}  // namespace
