#pragma once
// Fixture for the in-house full-screen ad and its strip: the mediation fixture with a running
// scene, the service hosts aimed at a loopback server (so the impression and click reports can be
// read), the strip layouts in the resource root, and helpers that store a placement's ads with
// their creatives unpacked in the writable directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../AdTestFixture.h"
#include "CreativeFixture.h"
#include "LoopbackHosts.h"
#include "LoopbackServer.h"
#include "NetWait.h"
#include "ScopedSettings.h"
#include "ScrambledPayload.h"
#include "ServiceGateways.h"
#include "engine/assets/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/net/HttpClient.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelInterstitialAdLayer.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"

namespace inhousetest {

// What the service delegate heard.
struct HeardDelegate : KestrowDelegate {
    int opened = 0;
    int closed = 0;
    void kestrowInterstitialAdOpen() override { ++opened; }
    void kestrowInterstitialAdClose() override { ++closed; }
};

class InHouseLayerTest : public adtest::AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        testsupport::pointServiceHostsAt(server, settings);
        engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings::fromDeploymentSettings());
        server.route(testsupport::gateways::kNewPush, testsupport::LoopbackRoute::answer(200, R"({"status": 1})"));
        // As the app's start-up does: the in-house layouts are read afresh at every load.
        engine::LayoutReader::setCacheBypass({"ZelInterstitialAd", "KestrowTableViewLayer", "KestrowTableViewCell"});
        testsupport::writeStripLayouts(root_.string());
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchMin();
        KestrowSdk::getInstance()->init(&delegate, 0, 0);
        scene = runScene();
        forgetInHouse();
    }
    void TearDown() override {
        forgetInHouse();
        server.stop();
        testsupport::waitForNetwork();
        engine::LayoutReader::setCacheBypass({});
        AdTest::TearDown();
    }
    static void forgetInHouse() {
        ZelAdLayerController::getInstance()->reset();
        KestrowIconAdController::getInstance()->reset();
        KestrowTableViewAdController::getInstance()->reset();
    }

    static std::string writable() { return engine::FileUtils::getInstance().getWritablePath(); }
    // Stores a list with two copies of each named creative (unpacked, complete) for the placement.
    static void storeAds(const std::string& placementId, const std::vector<std::string>& folders,
                         const testsupport::CreativeParts& parts = {}) {
        json11::Json::array list;
        for (const std::string& folder : folders) {
            const json11::Json entry = json11::Json::array{"com." + folder, "id-" + folder, folder};
            list.push_back(entry);
            list.push_back(entry);
            testsupport::writeCreativeFolder(writable(), folder, parts);
        }
        KestrowFile::getInstance()->setAdDataArrayString(placementId, json11::Json(list).dump());
    }

    // The map-icon placement "271" with these ads: its first icon is picked and that ad opened;
    // the layer is up after the 0.1 s delay.
    static void openMapIconAd(const std::vector<std::string>& folders) {
        storeAds("271", folders);
        KestrowIconAdController::getInstance()->init("271");
        KestrowIconAdController::getInstance()->getNextIconPath();
        layers()->openIconAdLayer();
        runSeconds(0.1);
    }

    // Every report that reached the gateway, decoded, with the given "cmd".
    std::vector<json11::Json> reports(const std::string& command) {
        EXPECT_TRUE(testsupport::waitForNetwork());
        std::vector<json11::Json> found;
        for (const auto& request : server.requests()) {
            const size_t data = request.query.find("data=");
            if (data == std::string::npos) continue;
            const auto text = testing_support::unscramblePayload(request.query.substr(data + 5), 8);
            std::string error;
            const json11::Json payload = text ? json11::Json::parse(*text, error) : json11::Json();
            if (payload["cmd"].string_value() == command) found.push_back(payload);
        }
        return found;
    }

    static ZelInterstitialAdLayer* onScreen() { return ZelInterstitialAdLayer::getInstance(); }
    static ZelAdLayerController* layers() { return ZelAdLayerController::getInstance(); }

    testsupport::LoopbackServer server;
    testsupport::ScopedSettings settings;
    HeardDelegate delegate;
    engine::Scene* scene = nullptr;
};

}  // namespace inhousetest
