/*
 * Loads a JSON configuration, from the local store or else the shipped file, and serves the string
 * parameters nested in it. init() must run before the lookups mean anything: it fills the
 * parameters, then uses them for two one-time sampling draws and the forced-update check. A later
 * document passed to updateJsonParameters replaces the parameters in memory and repeats that
 * check, but is not stored and draws nothing.
 */
#include "kestrow_sdk/KestRowClass/Config/KestrowServerConfig.h"

#include <new>

#include "engine/assets/FileUtils.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

namespace {

KestrowServerConfig* instance = nullptr;

}  // namespace

KestrowServerConfig* KestrowServerConfig::getInstance() {
    if (instance == nullptr) instance = new (std::nothrow) KestrowServerConfig();
    return instance;
}

void KestrowServerConfig::destroyInstance() {
    delete instance;
    instance = nullptr;
}

std::string KestrowServerConfig::getServerConfig() { return KestrowFile::getInstance()->getServerConfig(); }

void KestrowServerConfig::setServerConfig(const std::string& text) { KestrowFile::getInstance()->setServerConfig(text); }

void KestrowServerConfig::init() {
    std::string text = getServerConfig();
    const bool stored = !text.empty();
    if (stored) {
        KestrowTool::AdLog("读取本地存储配置文件");
    } else {
        KestrowTool::AdLog("本地无数据，读取程序内置数据ad.json");
        text = engine::FileUtils::getInstance().getStringFromFile(kShippedFile);
    }
    KestrowTool::AdLog("读取到配置文件:\n %s", text.c_str());
    std::string error;
    const json11::Json document = json11::Json::parse(text, error);
    if (error.empty()) {
        configuration_ = document;
        // Stored only after it parsed, so a broken shipped text is never kept; later starts then
        // read the stored copy first.
        if (!stored) setServerConfig(text);
    } else {
        KestrowTool::AdLog("no default cfg data or parse error!");
    }
    // Must come before the draws and the update check, which take their rates and switches from
    // these parameters.
    readParameters(configuration_);

    KestrowFile* file = KestrowFile::getInstance();
    drawSampling(file->getLevelStatisticsUserState(), "LSR", "关卡统计用户状态:%d", "随机关卡统计用户状态:%d,%d",
                 [](int state) { KestrowFile::getInstance()->setLevelStatisticsUser(state); });
    drawSampling(file->getGTStatisticsUserState(), "GTSR", "GT统计用户状态:%d", "随机GT统计用户状态:%d,%d",
                 [](int state) { KestrowFile::getInstance()->setGTStatisticsUser(state); });
    applyForcedUpdate();
}

// The "parameters" value is itself JSON text inside a string, hence the second parse. If it is
// absent, not a string or malformed, the previous parameters stay in force.
void KestrowServerConfig::readParameters(const json11::Json& document) {
    if (!document.is_object() || !document.object_items().count("parameters")) return;
    std::string error;
    const json11::Json parameters = json11::Json::parse(document["parameters"].string_value(), error);
    if (error.empty()) parameters_ = parameters;
}

// An install is sampled with probability rate / 1000, once: only while the state is undecided.
void KestrowServerConfig::drawSampling(int state, const char* rateKey, const char* stateLog, const char* drawLog,
                                       void (*store)(int)) {
    KestrowTool::AdLog(stateLog, state);
    if (state != -1) return;
    const int draw = KestrowTool::randomInt(1, 1000);
    const int rate = string2Int(getParametersForKey(rateKey));
    KestrowTool::AdLog(drawLog, rate, draw);
    // With rate 50, a draw of 50 stores 1 and a draw of 51 stores 0. Either result ends the
    // undecided state -1, so a later rate change does not affect this install.
    store(rate < draw ? 0 : 1);
}

// Only string values count: "5" is returned, while a bare number 5 reads as empty, just like an
// absent key.
std::string KestrowServerConfig::getParametersForKey(const std::string& key) const {
    if (!parameters_.is_object()) return "";
    const json11::Json& value = parameters_[key];
    return value.is_string() ? value.string_value() : "";
}

void KestrowServerConfig::applyForcedUpdate() {
    const std::string packageName = getParametersForKey("FUTPN");
    if (getParametersForKey("IFU") == "1" && !packageName.empty()) {
        KestrowPlatform::getInstance()->forceUpdateGame(packageName);
    }
}

void KestrowServerConfig::updateJsonParameters(const std::string& document) {
    std::string error;
    const json11::Json parsed = json11::Json::parse(document, error);
    if (!error.empty()) {
        KestrowTool::Log("更新失败，数据为nil");
        return;
    }
    readParameters(parsed);
    applyForcedUpdate();
}

// The comparison is strict: version 57 with GV 57 gives no prompt, with GV 58 it does if the
// network is available.
bool KestrowServerConfig::isGameUpdatePrompt() {
    return KestrowPlatform::getInstance()->getAppVersion() < string2Int(getParametersForKey("GV")) &&
           KestrowPlatform::getInstance()->isNetworkAvailable();
}

void KestrowServerConfig::gameUpdateToStore() {
    std::string packageName = getParametersForKey("GVPN");
    if (packageName.empty()) packageName = KestrowPlatform::getInstance()->getPackageName();
    KestrowPlatform::getInstance()->showUpdateGameDialog(packageName);
}
