#pragma once
// JSON particle systems made from text written into a fresh resource root, with the parse cache
// emptied around every test and rand seeded. Systems are stepped by hand (update(dt)) unless a
// test puts them into the running scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "json/Json.h"

namespace game_test {

class ParticleFixture : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        QuorParticleSystem::s_mapJson.clear();
        engine::ParticleSystem::setTotalParticleCountFactor(1);
        std::srand(11);
    }
    void TearDown() override {
        QuorParticleSystem::s_mapJson.clear();
        engine::ParticleSystem::setTotalParticleCountFactor(1);
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        GameStoreFixture::TearDown();
    }

    // A neutral emitter (one-second life, endless, gravity mode, nothing moving) with the
    // members given on top.
    static json11::Json::object file(json11::Json::object members) {
        json11::Json::object base{{"maxParticles", 40},       {"particleLifespan", 1.0}, {"duration", -1.0},
                                  {"startParticleSizeWidth", 10.0}, {"startParticleSizeHeight", 20.0},
                                  {"finishParticleSizeWidth", -1.0}, {"finishParticleSizeHeight", -1.0},
                                  {"rotationEnd", -1.0},      {"startColorAlpha", 1.0},  {"finishColorAlpha", 1.0},
                                  {"frameRate", 0}};
        for (auto& [key, value] : members) base[key] = value;
        return base;
    }
    static QuorParticleSystemQuad* make(const json11::Json::object& members) {
        return QuorParticleSystemQuad::createWithJsonString(json11::Json(file(members)).dump());
    }
    void putPicture(const std::string& name, int width, int height) const {
        ASSERT_TRUE(testing_support::writePng((resourceRoot() / name).string(), width, height));
    }
};

}  // namespace game_test
