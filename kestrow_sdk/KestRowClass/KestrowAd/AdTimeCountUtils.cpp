#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"

namespace ad {

namespace {
AdTimeCountUtils* instance = nullptr;
}  // namespace

AdTimeCountUtils* AdTimeCountUtils::getInstance() {
    if (instance == nullptr) instance = new AdTimeCountUtils();
    return instance;
}

void AdTimeCountUtils::destroyInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace ad
