/*
 * Checks that the paying flag of the shared purchase object starts clear, survives onPause and is
 * cleared again by onResume.
 */
#include "kestrow_sdk/KestRowClass/IAP/IAPUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(IAPUtilsTest, ResumeClearsThePayingFlagAndPauseChangesNothing) {
    iap::IAPUtils* purchases = iap::IAPUtils::getInstance();
    EXPECT_FALSE(purchases->isPaying());
    EXPECT_FALSE(purchases->isLogMode());
    purchases->setPaying(true);
    purchases->onPause();
    EXPECT_TRUE(purchases->isPaying());
    purchases->onResume();
    EXPECT_FALSE(purchases->isPaying());
}

}  // namespace
