/*
 * Builds a house-side layer whose layout nests a button from a second layout file, then plays a
 * timeline on each. It checks that both count as layers, that they keep separate animation
 * managers, and that playing sends nothing to the Java log method.
 */
#include "Building-Class/Common/Utils/BIQCoreLayer.h"

#include <gtest/gtest.h>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Classes/App-Class/ReportLogCapture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"

class BIQCoreLayerTest : public LayoutFilesTest {};

TEST_F(BIQCoreLayerTest, BuildsHouseLayersThatPlayWithoutTheLogLine) {
    writeFile("biInner.ccbi", layout(R"({"class": "QCoreBtn"})", R"([{"name": "tap", "duration": 0.1}])"));
    writeFile("biMap.ccbi", layout(R"({"class": "QCoreLayer", "children": [
        {"class": "LayoutFile", "member": "btn", "properties": [{"name": "file", "type": "file", "value": "biInner"}]}
      ]})",
                                   R"([{"name": "in", "duration": 0.5}])"));
    // The counter is static and other tests may have moved it, so only the difference is checked:
    // one for the outer layer and one for the nested button.
    const uint32_t before = building::QCoreLayer::_count;
    ReportLogCapture log;

    building::QCoreLayer* layer = building::QCoreLayer::Layer("biMap");
    ASSERT_NE(layer, nullptr);
    scene_->addChild(layer);
    EXPECT_EQ(building::QCoreLayer::_count, before + 2);
    EXPECT_EQ(layer->getLayoutName(), "biMap");

    building::QCoreBtn* button = layer->getCoreBtn("btn");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->getAnimManager(), layer->getAnimManager());
    EXPECT_EQ(layer->getCoreLayer("btn"), button);

    layer->iPlayAnim("in");
    button->iPlayAnim("tap");
    EXPECT_EQ(played(), (std::vector<std::string>{"biMap.ccbi:in", "biInner.ccbi:tap"}));
    EXPECT_TRUE(log.lines.empty());
}
