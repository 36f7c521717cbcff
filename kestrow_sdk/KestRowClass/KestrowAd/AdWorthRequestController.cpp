#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthRequestController.h"

namespace ad {

namespace {
AdWorthRequestController* instance = nullptr;
}  // namespace

AdWorthRequestController* AdWorthRequestController::getInstance() {
    if (instance == nullptr) instance = new AdWorthRequestController();
    return instance;
}

void AdWorthRequestController::destroyInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace ad
