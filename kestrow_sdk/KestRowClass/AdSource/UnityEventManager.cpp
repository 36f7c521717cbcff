#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"

namespace {
UnityEventManager* instance = nullptr;
}  // namespace

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    if (instance == nullptr) instance = new UnityEventManager();
    return instance;
}

