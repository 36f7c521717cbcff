#include "kestrow_sdk/KestRowClass/Conversion/UnityEventManager.h"

#include <new>

#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {
engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
}  // namespace

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    static UnityEventManager* instance = new (std::nothrow) UnityEventManager();
    return instance;
}

UnityEventManager::UnityEventManager()
    : campaignId_(store().getStringForKey(kCampaignIdKey, "")),
      gamerId_(store().getStringForKey(kGamerIdKey, "")),
      gameId_(store().getStringForKey(kGameIdKey, "")) {}

void UnityEventManager::SaveActData(const std::string& campaignId, const std::string& gamerId,
                                    const std::string& gameId) {
    campaignId_ = campaignId;
    gamerId_ = gamerId;
    gameId_ = gameId;
    store().setStringForKey(kCampaignIdKey, campaignId);
    store().setStringForKey(kGamerIdKey, gamerId);
    store().setStringForKey(kGameIdKey, gameId);
}

void UnityEventManager::SendSessionEventByAuto() { KestrowTool::AdLog("unity events: automatic session step"); }
