/*
 * Counts full-screen ad shows per page and per install day, posts those counts, and separately
 * reports a player with many interstitial clicks. sendAdPositionShow does nothing until enabled_
 * is set; then it raises today's stored count, hands an unsettled earlier day to sendDayShows and
 * posts the page counter. Day counts and the VIP flag are kept through KestrowFile, while the
 * switch and the page counters live in this object. A day or ad-VIP report that is not accepted is
 * sent again by a later call.
 */
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

KestrowAdStatistics* instance = nullptr;

// The ad-VIP report goes out once the player has clicked more interstitials than this.
constexpr int kVipClickThreshold = 9;

std::string packageName() { return UrlEncodeHelper::url_encode(KestrowPlatform::getInstance()->getPackageName()); }

}  // namespace

KestrowAdStatistics* KestrowAdStatistics::getInstance() {
    if (instance == nullptr) instance = new KestrowAdStatistics();
    return instance;
}

void KestrowAdStatistics::destroyInstance() {
    // The reply handlers hold no pointer to this object, so a reply that arrives after the delete
    // still works through KestrowFile.
    delete instance;
    instance = nullptr;
}

void KestrowAdStatistics::sendAdPositionShow(const std::string& pageName) {
    if (!enabled_) return;
    KestrowFile* file = KestrowFile::getInstance();
    const int day = KestrowTool::getInstance()->getIntervalDayForFirstLaunch();
    const int count = file->getAdShowForDay(day) + 1;
    file->setAdShowForDay(day, count);
    const int last = file->getLastSendAdShowDay();
    KestrowTool::AdLog("【AdShow】游戏第%d天,广告展示%d次,上次发送数据第%d天", day, count, last);
    // 0 means no day is settled yet: the first call only marks its day, whose count goes out once
    // a later day begins.
    if (last == 0) {
        KestrowTool::AdLog("不需要发送数据：第一天不发送数据");
        file->setLastSendAdShowDay(day);
    } else if (last == day) {
        KestrowTool::AdLog("不需要发送数据：当前天之发送上一天数据");
    } else {
        // With last 1, today 3 and 7 shows on day 1, this sends times=7 and spareDay=1; acceptance
        // moves the settled day to 3.
        sendDayShows(day);
    }

    // A page new to the map starts at 0, so the third show on "home" is tagged home_3, whatever
    // became of the first two posts.
    const std::string tag = pageName + "_" + std::to_string(++positionCounts_[pageName]);
    KestrowTool::AdLog("【AdShow】发送广告位置%s", tag.c_str());
    KestrowNet::getInstance()->sendHttp(
        NET_ACT_AD_POSITION_SHOW, "packname=" + packageName() + "&pos=" + UrlEncodeHelper::url_encode(tag),
        [tag](const std::string& reply) {
            if (reply == "1") KestrowTool::AdLog("【AdShow】发送广告位置%s成功", tag.c_str());
        },
        1, 5.0f);
}

// Sends the count of the last settled day; an accepted reply settles every day up to this one.
void KestrowAdStatistics::sendDayShows(int day) {
    KestrowFile* file = KestrowFile::getInstance();
    const int last = file->getLastSendAdShowDay();
    const int shows = file->getAdShowForDay(last);
    KestrowTool::AdLog("【AdShow】发送每天广告展示数据,第%d天，广告展示数：%d", last, shows);
    const std::string query =
        "packname=" + packageName() + "&times=" + std::to_string(shows) + "&spareDay=" + std::to_string(last);
    KestrowNet::getInstance()->sendHttp(
        NET_ACT_AD_POSITION_SHOW_DAY, query,
        [last, day](const std::string& reply) {
            if (reply != "1") return;
            KestrowTool::AdLog("【AdShow】每天广告展示数据发送成功,上次发送数据天数变化%d=>%d", last, day);
            KestrowFile::getInstance()->setLastSendAdShowDay(day);
        },
        1, 5.0f);
}

void KestrowAdStatistics::sendAdVipUser() {
    KestrowFile* file = KestrowFile::getInstance();
    // A stored count of 9 still returns here; 10 goes on.
    if (file->getAdVipUserSend() || file->getTotalInterstitialAdClickNum() <= kVipClickThreshold) return;
    const std::string plain =
        json11::Json(json11::Json::object{{"pn", KestrowPlatform::getInstance()->getPackageName()},
                                          {"gghm", file->getDeviceId()}})
            .dump();
    KestrowTool::AdLog("sendAdVipUser_data_decrypt:%s", plain.c_str());
    const std::string scrambled = KestrowTool::getInstance()->encrypt(plain);
    KestrowTool::AdLog("sendAdVipUser_data_encrypt:%s", scrambled.c_str());
    KestrowNet::getInstance()->sendHttp(
        NET_ACT_AD_VIP_USER, scrambled,
        [](const std::string& reply) {
            KestrowTool::AdLog("responseStr:%s", reply.c_str());
            std::string error;
            const json11::Json answer = json11::Json::parse(reply, error);
            // Unparsable text gives a null Json whose status is no number, so the flag stays unset
            // and the next call sends again.
            if (answer["status"].is_number() && answer["status"].number_value() == 1.0)
                KestrowFile::getInstance()->setAdVipUserSend(true);
        },
        1, 5.0f);
}
