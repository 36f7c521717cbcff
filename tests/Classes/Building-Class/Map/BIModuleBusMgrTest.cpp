/*
 * Checks the fallback answers of the stand-by bus and the rules for exchanging the bus held by the
 * shared manager. The last registration wins, and null leaves the current bus in place.
 */
#include "Building-Class/Map/BIModuleBusMgr.h"

#include <gtest/gtest.h>

#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusFake.h"

namespace {

using building::ModuleBus;
using building::ModuleBusMgr;

TEST(BIModuleBusMgrTest, TheStandByBusAnswersNothing) {
    building::ModuleBusFake fake;
    ModuleBus* bus = &fake;
    EXPECT_EQ(bus->getMaxLevel(), 0);
    EXPECT_EQ(bus->getUserGroup(), 0);
    EXPECT_FALSE(bus->getSoundEnabled());
    EXPECT_FALSE(bus->getMusicEnabled());
    EXPECT_EQ(bus->getLyPopupLevel(), nullptr);
    EXPECT_EQ(bus->getLyExitGame(), nullptr);
    EXPECT_EQ(bus->getLyRate(), nullptr);
    // The setter keeps nothing, so the getter still answers false.
    bus->setSoundEnabled(true);
    EXPECT_FALSE(bus->getSoundEnabled());
}

TEST(BIModuleBusMgrTest, ARegisteredBusReplacesTheCurrentOneAndNullIsRefused) {
    // The manager outlives this test, so its bus is kept to be put back.
    ModuleBus* before = ModuleBusMgr::getInstance()->getModuleBus();
    ASSERT_NE(before, nullptr);
    building::ModuleBusFake first;
    building::ModuleBusFake second;
    ModuleBusMgr::getInstance()->registerModuleBus(&first);
    ModuleBusMgr::getInstance()->registerModuleBus(&second);
    EXPECT_EQ(ModuleBusMgr::getInstance()->getModuleBus(), &second);
    ModuleBusMgr::getInstance()->registerModuleBus(nullptr);
    EXPECT_EQ(ModuleBusMgr::getInstance()->getModuleBus(), &second);
    // Both fakes live on the stack. Without this line the manager would keep a pointer to a
    // destroyed object.
    ModuleBusMgr::getInstance()->registerModuleBus(before);
}

}  // namespace
