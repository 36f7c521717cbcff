#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"

namespace ad {

namespace {
AdWorthEventUtils* instance = nullptr;
}  // namespace

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    if (instance == nullptr) instance = new AdWorthEventUtils();
    return instance;
}

void AdWorthEventUtils::destroyInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace ad
