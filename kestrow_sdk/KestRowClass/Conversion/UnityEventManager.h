#pragma once
// The conversion events of the install network. For now what attribution hands it: the three
// ids of the own server-to-server answer (stored), the automatic session step (nothing to send
// yet) and the diagnostic lines (discarded). Engine thread only.
#include <string>

class UnityEventManager {
public:
    static constexpr const char* kCampaignIdKey = "UnityEventsSaveKey_CampaignId";
    static constexpr const char* kGamerIdKey = "UnityEventsSaveKey_GameRid";
    static constexpr const char* kGameIdKey = "UnityEventsSaveKey_GameId";
    static constexpr const char* kInstallTimeKey = "UnityEventsSaveKey_InstallTime";

    static UnityEventManager* GetUnityEventManager();

    void SaveActData(const std::string& campaignId, const std::string& gamerId, const std::string& gameId);
    void SendSessionEventByAuto();
    void UnityS2SSendLog(const std::string& line) { (void)line; }

    const std::string& getCampaignId() const { return campaignId_; }
    const std::string& getGamerId() const { return gamerId_; }
    const std::string& getGameId() const { return gameId_; }

private:
    UnityEventManager();

    std::string campaignId_;
    std::string gamerId_;
    std::string gameId_;
};
