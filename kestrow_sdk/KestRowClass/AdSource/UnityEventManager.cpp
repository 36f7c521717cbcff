#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"

#include <new>

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    static UnityEventManager* instance = new (std::nothrow) UnityEventManager();
    return instance;
}
