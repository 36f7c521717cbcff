/*
 * Runs the level-pack check as a chain of callbacks on one singleton. startCheck sends the
 * configuration request, requestCallback unwraps the answer, and parseLevelCfg picks a test module
 * and hands it the configuration before the module is asked to look for an update. The download
 * step is entered through EVENT_DOWNLOAD_URL, whose empty url means there is no pack to fetch.
 * Paths that end the check set the same finished_ flag, and elapsed_, counted by a scheduler
 * timer, decides whether a result arriving now may still be used.
 */
#include "Match3-Class/Controller/CtlLevelDownload.h"

#include <algorithm>
#include <cstdint>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlABLevelTestModule.h"
#include "Match3-Class/Controller/CtlSingleLevelTestModule.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlCheck.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Net/NetAct.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

constexpr const char* kTag = "CtlLevelDownload";
constexpr int kConfVersion = 3;

CtlLevelDownload* instance_ = nullptr;

engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

std::string packPassword() {
    return engine::DeploymentSettings::getInstance().getText("levels", "packPassword", "");
}

// A configuration text: a parse failure, or anything but an object, is an empty configuration.
json11::Json parseObject(const std::string& text) {
    std::string error;
    // json11 returns a null value on a parse error, so the is_object test below covers failures
    // too and the error text need not be read.
    const json11::Json parsed = json11::Json::parse(text, error);
    return parsed.is_object() ? parsed : json11::Json(json11::Json::object{});
}

// The module that decides for this player.
CtlLevelTestModule* chooseModule(const json11::Json& cfg) {
    // Only a first launch draws by weight. Later launches follow M3GVar::_levelType and ignore the
    // weights; a value other than the single test's kLevelType selects the AB module.
    if (!KestrowFile::getInstance()->isFirstLaunchGame()) {
        if (M3GVar::_levelType == CtlSingleLevelTestModule::kLevelType) return CtlSingleLevelTestModule::getInstance();
        return CtlABLevelTestModule::getInstance();
    }
    const int64_t ab = CtlLevelTestModule::intField(cfg, "ab_level_test_weight");
    const int64_t single = CtlLevelTestModule::intField(cfg, "single_level_test_weight");
    // Without a range to draw from the outcome is the single test's.
    if (ab + single <= 0) return CtlSingleLevelTestModule::getInstance();
    // The weights are added in 64 bits and the sum is capped, because the draw takes an int.
    const int64_t upper = std::min<int64_t>(ab + single, INT32_MAX);
    const int draw = KestrowTool::randomInt(1, static_cast<int>(upper));
    // With weights ab 30 and single 70 the upper bound is 100: a draw of 30 or less selects the AB
    // test, 31 or more the single test. An ab weight of 0 is below every draw from 1 up, so it
    // always gives the single test.
    if (ab < draw) return CtlSingleLevelTestModule::getInstance();
    return CtlABLevelTestModule::getInstance();
}

}  // namespace

CtlLevelDownload* CtlLevelDownload::getInstance() {
    if (instance_ == nullptr) instance_ = new CtlLevelDownload();
    return instance_;
}

void CtlLevelDownload::destoryInstance() {
    delete instance_;
    // Cleared so that the next getInstance builds a new object. Callbacks still pending for the
    // old one hold its own self_, so they do not reach the new one.
    instance_ = nullptr;
}

CtlLevelDownload::CtlLevelDownload() : self_(std::make_shared<CtlLevelDownload*>(this)) {
    finishListener_ = engine::EventListenerCustom::create(EVENT_FINISH_CHECK, [this](engine::EventCustom*) { finishCheck(); });
    downloadListener_ = engine::EventListenerCustom::create(EVENT_DOWNLOAD_URL, [this](engine::EventCustom* event) {
        const auto* url = static_cast<const std::string*>(event->getUserData());
        downloadUrl(url == nullptr ? std::string() : *url);
    });
    dispatcher()->addEventListenerWithFixedPriority(finishListener_.get(), 1);
    dispatcher()->addEventListenerWithFixedPriority(downloadListener_.get(), 1);
}

CtlLevelDownload::~CtlLevelDownload() {
    // The listeners and the timer capture a raw this, so they must be unregistered before the
    // object goes away.
    dispatcher()->removeEventListener(finishListener_.get());
    dispatcher()->removeEventListener(downloadListener_.get());
    engine::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
}

void CtlLevelDownload::startCheck() {
    files().addSearchPath(files().getWritablePath(), false);
    // The count restarts before the request goes out, so the answer is measured from this start.
    // finished_ is not cleared here; resetCtlLevelDownload does that.
    startTimer();
    requestLevelCfg();
}

// Clears only the flag and the count: module_ keeps the last choice, and a running timer goes on
// counting from 0.
void CtlLevelDownload::resetCtlLevelDownload() {
    finished_ = false;
    elapsed_ = 0;
}

void CtlLevelDownload::startTimer() {
    elapsed_ = 0;
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) {
            // The test comes before the addition, so the timer stops one tick after the limit is
            // passed. With ticks of 1 s, a count of 5 is still in time, 6 is late, and the next
            // tick unschedules. elapsed_ then stays above the limit, which keeps withinLimit
            // false.
            if (elapsed_ > kTimeLimit) engine::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
            elapsed_ += dt;
        },
        this, 0, false, kTimerKey);
}

std::string CtlLevelDownload::requestBody() {
    const json11::Json data = json11::Json::object{
        {"confVersion", kConfVersion},
        {"packname", KestrowPlatform::getInstance()->getPackageName()},
        {"testMode", M3GVar::_levelServerTest},
    };
    // The service reads the JSON as it stands, not URL-encoded.
    return "act=501&data=" + data.dump();
}

void CtlLevelDownload::requestLevelCfg() {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(kestrow::NetActTable::baseUrl("adsaccount") + kConfigPath);
    request->setRequestType(engine::net::HttpRequest::Type::POST);
    const std::string body = requestBody();
    request->setRequestData(body.data(), body.size());
    std::weak_ptr<CtlLevelDownload*> self = self_;
    request->setResponseCallback([self](engine::net::HttpClient* client, const engine::net::HttpResponse* response) {
        if (const auto live = self.lock()) (*live)->requestCallback(client, response);
    });
    engine::net::HttpClient::getInstance()->send(request);
}

void CtlLevelDownload::requestCallback(engine::net::HttpClient*, const engine::net::HttpResponse* response) {
    // The null test must stay first, since the later ones dereference the response. A late answer
    // is dropped before parsing, so no module is chosen from it.
    if (response == nullptr || !response->isSucceed() || response->getResponseData().empty() || !withinLimit()) {
        engine::Log::format(engine::LogLevel::Info, kTag, "no level configuration (%s)",
                            response == nullptr ? "not sent" : !withinLimit() ? "too late" : "failed or empty");
        finishCheck();
        return;
    }
    const json11::Json reply = parseObject(response->getResponseDataString());
    // The reply carries the configuration as JSON text inside its "data" string, hence the second
    // parse. A missing or non-string "data" reads as empty text and so becomes an empty
    // configuration.
    parseLevelCfg(parseObject(reply["data"].string_value()));
    // Needs parseLevelCfg to have run first, because that call sets module_, which is null until
    // then.
    module_->checkLevelUpdate();
}

void CtlLevelDownload::parseLevelCfg(const json11::Json& cfg) {
    module_ = chooseModule(cfg);
    module_->parseCfg(cfg);
}

// No timer is started here, so a download that follows is judged by whatever elapsed_ already
// holds. Without the file the check finishes and module_ stays as it was.
void CtlLevelDownload::parseLocalJson() {
    const std::string path = files().fullPathForFilename(kLocalConfigFile);
    if (path.empty()) {
        finishCheck();
        return;
    }
    parseLevelCfg(parseObject(files().getStringFromFile(path)));
    module_->checkLevelUpdate();
}

std::string CtlLevelDownload::getFileNameFromUrl(const std::string& url) {
    // The query is cut before the last slash is sought, since it may contain slashes itself:
    // "packs/a.zip?from=x/y" gives "a.zip", not "y". A path ending in a slash gives an empty name.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CtlLevelDownload::removeLocalRes(const std::string& fileName) {
    // A name with path parts could point outside the writable directory, so it is ignored without
    // a report.
    if (!KestrowTool::isPlainFileName(fileName)) return;
    const std::string path = files().getWritablePath() + fileName;
    if (files().isFileExist(path)) files().removeFile(path);
}

void CtlLevelDownload::downloadUrl(const std::string& url) {
    if (url.empty()) {
        // With nothing to fetch, the module is told of success just as after an unpacked download.
        // module_ may be null, because the event can arrive before a configuration was parsed.
        if (module_ != nullptr) module_->downloadSuccess();
        finishCheck();
        return;
    }
    const std::string archive = getFileNameFromUrl(url);
    if (!engine::net::UrlCheck::isSendable(url) || !KestrowTool::isPlainFileName(archive)) {
        // Nothing is fetched, written or deleted for a name that could leave the writable directory.
        engine::Log::format(engine::LogLevel::Warning, kTag, "level pack refused: not an http(s) URL of a plain file name");
        finishCheck();
        return;
    }
    std::weak_ptr<CtlLevelDownload*> self = self_;
    // The archive name is captured by value because reports can arrive after this call has
    // returned; loadZIP and removeLocalRes later need the plain name, not the full path.
    KestrowNet::getInstance()->downloadFile(url, files().getWritablePath() + archive,
                                            [self, archive](const std::string& report) {
                                                if (const auto live = self.lock()) (*live)->onDownloadReport(archive, report);
                                            },
                                            "");
}

void CtlLevelDownload::onDownloadReport(const std::string& archive, const std::string& report) {
    // The spelling is the downloader's own report text and must match it exactly, or a finished
    // download would pass for a progress report.
    if (report == "DOWNLOAD_SCUESS") {
        if (!withinLimit()) {
            removeLocalRes(archive);
        } else if (KestrowTool::getInstance()->loadZIP(archive, packPassword())) {
            // The module hears of success only once the pack is unpacked in time, and before
            // finishCheck lets the launch go on. A late or unreadable archive is deleted without
            // telling it.
            if (module_ != nullptr) module_->downloadSuccess();
        } else {
            engine::Log::format(engine::LogLevel::Warning, kTag, "level pack %s could not be unpacked", archive.c_str());
            removeLocalRes(archive);
        }
        finishCheck();
    } else if (report == "DOWNLOAD_FAIL" || !withinLimit()) {
        finishCheck();
    }
}
