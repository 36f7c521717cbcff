/*
 * Exercises the shared texture cache end to end: a test writes small pictures through the fixture,
 * asks the cache for them by name, and compares the returned pointers, sizes and paths. Pointer
 * equality is the main tool, since the same pointer means a cached texture and a new size means a
 * fresh load from the file. Names pass through the file lookup and the optional name fallback
 * before loading, and a synchronous load that still fails goes to the missing-image hook.
 * Asynchronous loads answer only when the director steps a frame.
 */
#include "engine/assets/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TempAssets.h"
#include "engine/base/Log.h"
#include "engine/assets/Image.h"
#include "engine/core/Scheduler.h"

using engine::Texture2D;
using engine::TextureCache;
using TextureCacheTest = TempAssets;

namespace {
TextureCache* cache() { return TextureCache::getInstance(); }
}  // namespace

TEST_F(TextureCacheTest, LoadsSizeAndPremultipliedFlagOncePerFile) {
    writePng("pics/alpha.png", 6, 9, true);
    writePng("pics/solid.png", 12, 3, false);

    Texture2D* alpha = cache()->addImage("pics/alpha.png");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->getPixelsWide(), 6);
    EXPECT_EQ(alpha->getPixelsHigh(), 9);
    EXPECT_EQ(alpha->getContentSize().width, 6.0f);
    EXPECT_TRUE(alpha->hasPremultipliedAlpha());
    EXPECT_EQ(alpha->getPath(), fullPath("pics/alpha.png"));
    // The relative name and the full path lead to one entry, so neither call creates a second
    // texture.
    EXPECT_EQ(cache()->addImage("pics/alpha.png"), alpha);
    EXPECT_EQ(cache()->addImage(fullPath("pics/alpha.png")), alpha);

    Texture2D* solid = cache()->addImage("pics/solid.png");
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->hasPremultipliedAlpha());
    EXPECT_NE(solid->getName(), alpha->getName());

    // The switch is shared by image loads and takes effect when a file is decoded. The cached
    // texture has to be removed first, or the next call would return the one already
    // premultiplied. It is switched back on below because later tests decode pictures too.
    engine::Image::setPNGPremultipliedAlphaEnabled(false);
    cache()->removeTextureForKey("pics/alpha.png");
    EXPECT_FALSE(cache()->addImage("pics/alpha.png")->hasPremultipliedAlpha());
    engine::Image::setPNGPremultipliedAlphaEnabled(true);
}

TEST_F(TextureCacheTest, AMissingPictureTakesTheHooksAnswer) {
    writePng("default.png", 3, 3);
    writeFile("broken.png", "not a picture");
    // Without a hook a missing file simply gives null.
    EXPECT_EQ(cache()->addImage("gone.png"), nullptr);

    std::vector<std::string> asked;
    // The hook calls back into the cache, so the cache must allow being entered again while it is
    // still answering the outer request.
    cache()->setMissingImageHook([&](const std::string& name) -> Texture2D* {
        asked.push_back(name);
        if (name == "(null).tiff") return nullptr;
        return cache()->addImage("default.png");
    });
    Texture2D* fallback = cache()->addImage("gone.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getPath(), fullPath("default.png"));
    // A file that exists but cannot be decoded counts as missing too and reaches the hook.
    EXPECT_EQ(cache()->addImage("broken.png"), fallback);
    EXPECT_EQ(cache()->addImage("(null).tiff"), nullptr);
    // default.png is not in the list: it loads normally inside the hook, so nothing is asked about
    // it.
    EXPECT_EQ(asked, (std::vector<std::string>{"gone.png", "broken.png", "(null).tiff"}));

    // A hook that misses again inside itself is not asked a second time.
    asked.clear();
    cache()->setMissingImageHook([&](const std::string& name) -> Texture2D* {
        asked.push_back(name);
        return cache()->addImage("also-gone.png");
    });
    EXPECT_EQ(cache()->addImage("gone.png"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"gone.png"}));
}

TEST_F(TextureCacheTest, TheNameFallbackServesSynchronousAndAsynchronousLoads) {
    writePng("guide.webp", 9, 6);
    // Only guide.webp exists. For guide.png the last dot is at index 5, so the fallback keeps
    // "guide" and returns "guide.webp".
    cache()->setNameFallback([](const std::string& name) {
        const auto dot = name.find_last_of('.');
        return dot == std::string::npos ? std::string() : name.substr(0, dot) + ".webp";
    });
    Texture2D* sync = cache()->addImage("guide.png");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->getPixelsWide(), 9);

    Texture2D* async = nullptr;
    cache()->addImageAsync("guide.png", [&](Texture2D* texture) { async = texture; });
    engine::Director::getInstance()->stepFrames(1);
    // Getting the same pointer shows that the asynchronous path applies the fallback as well and
    // finds the texture the first load cached.
    EXPECT_EQ(async, sync);
}

TEST_F(TextureCacheTest, AsynchronousLoadsCallBackOnALaterFrame) {
    writePng("bg.png", 30, 60);
    bool missingHookAsked = false;
    // An asynchronous miss is reported as null to its own callback. This hook only records whether
    // it was consulted, which must not happen.
    cache()->setMissingImageHook([&](const std::string&) -> Texture2D* {
        missingHookAsked = true;
        return nullptr;
    });

    std::vector<std::pair<std::string, Texture2D*>> arrived;
    cache()->addImageAsync("bg.png", [&](Texture2D* texture) { arrived.emplace_back("bg", texture); });
    cache()->addImageAsync("nothing.png", [&](Texture2D* texture) { arrived.emplace_back("nothing", texture); });
    // Neither callback may run inside addImageAsync, and the cache gains no entry before a frame
    // is stepped.
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(cache()->getTextureForKey("bg.png"), nullptr);

    auto* director = engine::Director::getInstance();
    director->stepFrames(1);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].first, "bg");
    ASSERT_NE(arrived[0].second, nullptr);
    EXPECT_EQ(arrived[0].second->getPixelsHigh(), 60);
    EXPECT_EQ(arrived[0].second, cache()->getTextureForKey("bg.png"));
    EXPECT_EQ(arrived[1].second, nullptr);

    // Asked inside a frame, the answer comes in the next one, even for a cached picture.
    uint64_t askedIn = 0, answeredIn = 0;
    // Only the address matters: it identifies the owner of the scheduled call.
    int target = 0;
    director->getScheduler()->scheduleOnce(
        [&](float) {
            askedIn = director->getTotalFrames();
            cache()->addImageAsync("bg.png", [&](Texture2D*) { answeredIn = director->getTotalFrames(); });
        },
        &target, 0.0f, false, "ask");
    // Three frames leave room for the scheduled call to run and for its answer one frame later. A
    // request made in frame N must be answered in N + 1.
    director->stepFrames(3);
    EXPECT_NE(askedIn, 0u);
    EXPECT_EQ(answeredIn, askedIn + 1);
    EXPECT_FALSE(missingHookAsked);
}

TEST_F(TextureCacheTest, RemovingByKeyDropsTheCacheReferenceOnly) {
    writePng("a.png", 3, 3);
    Texture2D* texture = cache()->addImage("a.png");
    // This extra reference keeps the object readable after the cache has let go, so the count of 1
    // below is the test's own.
    texture->retain();
    cache()->removeTextureForKey(fullPath("a.png"));
    EXPECT_EQ(cache()->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_NE(cache()->addImage("a.png"), nullptr);
    cache()->removeTextureForKey("a.png");
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    texture->release();
}

TEST_F(TextureCacheTest, ANameLoadsWhatItResolvesToAfterTheLookupsOrTheCacheMove) {
    writePng("a.png", 3, 3);
    writePng("hd/a.png", 6, 6);
    Texture2D* plain = cache()->addImage("a.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(cache()->addImage("a.png"), plain);

    // New search paths resolve the name elsewhere.
    engine::FileUtils::getInstance().addSearchPath("hd", true);
    // The hd directory is now searched first, so a.png means hd/a.png and comes back 6 wide.
    // Remembering the earlier answer by name alone would return the 3 wide texture.
    Texture2D* hd = cache()->addImage("a.png");
    ASSERT_NE(hd, nullptr);
    EXPECT_EQ(hd->getPixelsWide(), 6);
    EXPECT_EQ(cache()->addImage("a.png"), hd);

    // A texture that left the cache is loaded afresh from its file.
    writePng("hd/a.png", 9, 9);
    // Nobody retains the hd texture, so it counts as unused. Without this call the cached 6 wide
    // texture would hide the rewritten file.
    cache()->removeUnusedTextures();
    Texture2D* again = cache()->addImage("a.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 9);
    writePng("hd/a.png", 12, 12);
    // Removal by pointer must also forget the name that led to the texture, or the 9 wide one
    // would be found again.
    cache()->removeTexture(again);
    EXPECT_EQ(cache()->addImage("a.png")->getPixelsWide(), 12);
}
