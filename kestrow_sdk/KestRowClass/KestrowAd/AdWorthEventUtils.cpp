/*
 * Turns ad worth, in-game time, interstitial counts and login days into analytics, conversion and
 * platform events. _init loads the stored state and, if the version gate allows it, schedules
 * tick, which takes one Moment and runs the steps in a fixed order. Each step compares that
 * snapshot with marks and flags kept in the settings store. Platform events wait in eventQueue_,
 * with the values for index 8 in valueQueue_, and a tick sends at most one. Between ticks,
 * AdWorthDataUtils feeds the six accumulators and triggers the interstitial check.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"

#include <cstdlib>
#include <new>
#include <sstream>

#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobSenders.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

constexpr int kDay = 86400;
constexpr const char* kLogTag = "AdWorthEventUtils";

// Stored names of the six accumulators, the time marks, the one-shot flags and the login days.
constexpr std::array<const char*, 6> kWorthKeys = {"adwdu_213_oldTotal",  "adwdu_213_oldTotal2",
                                                   "adwdu_213_oldTotal3", "adwdu_213_oldTotal4",
                                                   "adwdu_213_oldTotal5", "adwdu_213_oldTotal6"};
// The time marks hold in-game seconds. The first two advance by 300 per event, while the third and
// fourth jump to the current total when their accumulator is reported.
constexpr const char* kMark1 = "oldInGameTotalTimeName";
constexpr const char* kMark2 = "oldInGameTotalTimeName2";
constexpr const char* kMark3 = "oldInGameTotalTimeName3";
constexpr const char* kMark4 = "oldInGameTotalTimeName4";
// Holds 1 rather than 2: it remembers that the first day reached 20 minutes of play, for
// stepRetention to read on later days.
constexpr const char* kFirstDay20 = "isHaveEventRecordForFirstDay20Mins";
constexpr const char* kInter20 = "isHaveEventRecordForDay020T150Inter20";
constexpr const char* kInter20High = "isHaveEventRecordForDay020T150Int20x83";
constexpr const char* kInter20HighMiddle = "isHaveEventRecordForDay020T150Int20x33";
constexpr const char* kTime300Inter60 = "isHaveEventRecordForTotalTime300Int60";
constexpr const char* kTime600Inter100 = "isHaveEventRecordForTotalTime600Int100";
constexpr const char* kFirstVideo = "isHaveEventRecordForDay020T150Only";
constexpr const char* kCountryWorth = "isHaveEventRecordForFirstGet001Worth";
constexpr const char* kAfter24Hours = "isHaveEventRecordForTotalTime30m200m20i";
constexpr const char* kAfter48Hours = "isHaveEventRecordForTotalTime40m300m20i";
constexpr const char* kLogin5Days20 = "isHaveEventRecordForLogin5Days20Mins20Inter";
constexpr const char* kLogin5Days30 = "isHaveEventNameLogin5daysAndIngame30mins";
constexpr const char* kWeek3000 = "isHaveEventSend7days3000s30intr";
constexpr const char* kWeek3Days = "isHaveEventSend7daysLogin3days";
// State of the five-day run: the day being timed, its seconds so far, whether it has been counted,
// the last counted day and the length of the run.
constexpr const char* kDay5Index = "oldDaysIndex5LoginSaveKeyFor5Days30";
constexpr const char* kDay5Seconds = "login5DaysingametimeSaveKeyFor5Days";
constexpr const char* kDay5Counted = "login5DaysTodayisoverSaveKeyFor5Days";
constexpr const char* kDay5LastCounted = "oldDaysInGame30minslasttimeSaveKeyFor5Days";
constexpr const char* kDay5Run = "login5DaysDaysNumSaveKeyFor5Days";
// State of the first week: the day last seen, the in-game total when that day began, and the
// number of distinct days seen.
constexpr const char* kWeekDayIndex = "oldDaysIndexSaveKeyInGameFor7Days";
constexpr const char* kWeekDayStart = "oldDaysStartTimeInGameSaveKeyFor7Days";
constexpr const char* kWeekDays = "loginDaysNumSaveKeyFor7Days";

// Compared with the user's total worth divided by 1000, so the JP entry of 1.35 is reached at a
// total of 1350.
constexpr std::pair<const char*, float> kCountryThresholds[] = {
    {"JP", 1.35f},
    {"US", 1.2f},
    {"CH", 1.05f},
    {"AU", 1.02f},
    {"CA", 0.96f},
    {"DE", 0.81f},
    {"AT", 0.81f},
    {"GB", 0.77f},
    {"HK", 0.75f},
    {"NZ", 0.72f},
    {"NO", 0.67f},
    {"SG", 0.63f},
    {"DK", 0.61f},
    {"KR", 0.6f},
    {"SE", 0.56f},
    {"FR", 0.54f},
    {"BE", 0.47f},
    {"TW", 0.46f},
    {"ZA", 0.46f},
    {"NL", 0.43f},
    {"IL", 0.4f},
    {"FI", 0.37f},
    {"ES", 0.36f},
    {"CZ", 0.34f},
    {"IT", 0.33f},
    {"PL", 0.32f},
    {"MO", 0.3f},
    {"IE", 0.29f},
    {"LU", 0.29f},
    {"AE", 0.29f},
    {"SK", 0.27f},
    {"PR", 0.26f},
    {"MT", 0.25f},
    {"PT", 0.25f},
    {"MY", 0.23f},
    {"KW", 0.22f},
    {"GR", 0.21f},
    {"HU", 0.19f},
    {"ID", 0.18f},
    {"RU", 0.18f},
    {"PA", 0.17f},
    {"TH", 0.17f},
    {"SA", 0.17f},
    {"SI", 0.16f},
    {"LV", 0.16f},
    {"MX", 0.16f},
    {"EE", 0.16f},
    {"UY", 0.15f},
    {"CY", 0.15f},
    {"AR", 0.15f},
    {"CL", 0.15f},
    {"QA", 0.15f},
    {"CR", 0.14f},
    {"BR", 0.13f},
    {"RO", 0.13f},
    {"BG", 0.13f},
    {"CO", 0.12f},
    {"PH", 0.12f},
    {"LT", 0.12f},
    {"OM", 0.12f},
    {"PE", 0.12f},
    {"BH", 0.11f},
    {"TR", 0.1f},
    {"NG", 0.1f},
    {"PY", 0.09f},
    {"IN", 0.08f},
    {"GT", 0.08f},
    {"KE", 0.08f},
    {"GH", 0.08f},
    {"VN", 0.08f},
    {"MM", 0.07f},
    {"GE", 0.07f},
    {"EC", 0.07f},
    {"JO", 0.06f},
    {"DO", 0.06f},
    {"ET", 0.06f},
    {"LK", 0.06f},
    {"MA", 0.06f},
    {"LB", 0.06f},
    {"UA", 0.06f},
    {"UZ", 0.06f},
    {"SV", 0.06f},
    {"MD", 0.06f},
    {"KZ", 0.05f},
    {"AM", 0.05f},
    {"PK", 0.05f},
    {"BY", 0.05f},
    {"HN", 0.05f},
    {"BD", 0.05f},
    {"EG", 0.05f},
    {"BO", 0.05f},
    {"DZ", 0.04f},
    {"AZ", 0.04f},
    {"KH", 0.04f},
    {"VE", 0.04f},
    {"IQ", 0.04f},
    {"KG", 0.04f},
    {"TN", 0.03f},
};

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
int readInt(const char* key, int fallback = 0) { return store().getIntegerForKey(key, fallback); }
void writeInt(const char* key, int value) { store().setIntegerForKey(key, value); }
// A flag counts as done from 2 upwards; a missing key reads as 0 and is still open.
bool isDone(const char* key) { return readInt(key) >= 2; }
// A one-shot milestone is met: stored and flushed at once.
void markDone(const char* key) {
    writeInt(key, 2);
    store().flush();
}

void sendAnalytics(int eventId) {
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onZelAnalyticsEventNoParam(
        static_cast<zelAnalytics::ANA_LOG_EVENT_TYPE>(eventId));
}

// The conversion senders always carry the configured token and link id and no handler.
template <class Sender, class... Extra>
void sendConversion(Sender sender, Extra... extra) {
    KestrowAppConfig* config = KestrowAppConfig::getInstance();
    // Named strings keep the character pointers valid until the sender returns.
    const std::string token = config->getGoogleS2SDeviceToken();
    const std::string linkId = config->getGoogleS2SLinkId();
    sender(token.c_str(), linkId.c_str(), extra...);
}

void sendCustom(const char* name) {
    KestrowAppConfig* config = KestrowAppConfig::getInstance();
    const std::string token = config->getGoogleS2SDeviceToken();
    const std::string linkId = config->getGoogleS2SLinkId();
    SendCustomEvent(token.c_str(), linkId.c_str(), name, nullptr);
}

// The classic locale keeps the decimal separator a point whatever the global locale is. The
// stream's default precision keeps six significant digits, so 12.3456789 becomes 12.3457.
std::string floatText(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

}  // namespace

// What one tick sees: the seconds since the first launch, the install day, the in-game total
// and the interstitial shows.
struct AdWorthEventUtils::Moment {
    int sinceFirstLaunch = 0;
    // Counts whole 24-hour periods since the first launch, not calendar days: 100000 seconds gives
    // day 1.
    int day = 0;
    int inGameTotal = 0;
    int interstitials = 0;
    bool firstDay() const { return sinceFirstLaunch < kDay; }
    // Twenty minutes of play is enough during the first 24 hours; after that it takes more than
    // 150. A total of 1500 seconds therefore meets the mark at hour 23 and no longer does at hour
    // 25.
    bool timeMarkMet() const {
        return (firstDay() && inGameTotal >= 1200) || (!firstDay() && inGameTotal > 9000);
    }
};

AdWorthEventUtils* AdWorthEventUtils::_AdWorthEventUtils = nullptr;

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    // Construction loads no stored sums. _init does that, and has to run before worth is added,
    // because the accumulators are written back as whole values.
    if (!_AdWorthEventUtils) _AdWorthEventUtils = new (std::nothrow) AdWorthEventUtils();
    return _AdWorthEventUtils;
}

void AdWorthEventUtils::destroyInstance() {
    if (!_AdWorthEventUtils) return;
    // The scheduled function holds a plain this pointer, so it must be removed before the object
    // can go away.
    scheduler()->unscheduleAllForTarget(_AdWorthEventUtils);
    _AdWorthEventUtils->release();
    _AdWorthEventUtils = nullptr;
}

AdWorthEventUtils::AdWorthEventUtils() {
    for (const auto& [code, threshold] : kCountryThresholds) countryThresholds_[code] = threshold;
    if (_20210510_isSendFirebaseCommonEvents()) {
        eventInterval_ = KestrowAppConfig::getInstance()->getEventConfig_InGameTimeIntervalForEvent3_Minute();
    }
}

AdWorthEventUtils::~AdWorthEventUtils() { scheduler()->unscheduleAllForTarget(this); }

bool AdWorthEventUtils::_20210510_isSendFirebaseCommonEvents() {
    return KestrowAppConfig::getInstance()->isTestOpen("brennic_android_events");
}

bool AdWorthEventUtils::_20210629_isSend48H5DaysLoginEvents() {
    return KestrowAppConfig::getInstance()->isEventOpen("event_48h5dayslogin_open");
}

bool AdWorthEventUtils::_20210716_isSendOnlyDay0Mins20Events() {
    return KestrowAppConfig::getInstance()->isTestOpen("event_OnlyDay0Mins20_open");
}

// An unlisted country gives -1, which stepCountry takes as having no threshold.
float AdWorthEventUtils::countryThreshold(const std::string& country) const {
    const auto found = countryThresholds_.find(country);
    return found == countryThresholds_.end() ? -1.0f : found->second;
}

bool AdWorthEventUtils::isTicking() const { return scheduler()->isScheduled(kTickKey, this); }

// The index is zero-based, so 0 pairs worth_[0] with the first stored name. This write is flushed
// at once, unlike the additions in AddUserOldTotalAdWorthNum.
void AdWorthEventUtils::setWorth(int index, float value) {
    worth_[static_cast<size_t>(index)] = value;
    store().setFloatForKey(kWorthKeys[static_cast<size_t>(index)], value);
    store().flush();
}

// Everything is loaded before the tick is scheduled, so the first tick already compares against
// the stored state.
void AdWorthEventUtils::_init() {
    interCheck_ = readInt(kInterCheckKey);
    login5Days_ = readInt(kLogin5DaysKey);
    for (size_t i = 0; i < worth_.size(); ++i) worth_[i] = store().getFloatForKey(kWorthKeys[i], 0.0f);
    setScheduleForEventAboutTime();
}

void AdWorthEventUtils::setScheduleForEventAboutTime() {
    const int firstVersion = KestrowFile::getInstance()->getFirstVersionCode();
    const int eventVersion = KestrowAppConfig::getInstance()->getAdSourceStartUseEventAppVersion();
    // The gate uses the version first installed, not the running one: with an event version of
    // 101, a first version of 100 gets no tick and 101 does.
    if (firstVersion < eventVersion) {
        engine::Log::format(engine::LogLevel::Info, kLogTag, "adworth get first version %d,event version %d,close",
                            firstVersion, eventVersion);
        return;
    }
    engine::Log::format(engine::LogLevel::Info, kLogTag, "adworth get first version %d,event version %d,start",
                        firstVersion, eventVersion);
    readEventIndexVector();
    // Removing the earlier schedule first keeps a repeated _init from leaving two ticks running.
    scheduler()->unschedule(kTickKey, this);
    scheduler()->schedule([this](float dt) { tick(dt); }, this, kTickInterval, false, kTickKey);
}

// Leaves interstitials at 0; tick fills it in before the steps run, and the other caller needs the
// in-game total alone.
AdWorthEventUtils::Moment AdWorthEventUtils::moment() const {
    Moment m;
    m.sinceFirstLaunch = KestrowTool::getCurTimeSec() - KestrowFile::getInstance()->getFirstLaunchSec();
    m.day = m.sinceFirstLaunch / kDay;
    m.inGameTotal = KestrowFile::getInstance()->getGameTotalTimeSec() +
                    KestrowTool::getInstance()->getIntervalTimeForStart("GameTotalTime");
    return m;
}

void AdWorthEventUtils::tick(float) {
    // An offline tick does nothing at all: marks stay put, login-day seconds do not grow and
    // queued events remain.
    if (!KestrowPlatform::getInstance()->isNetworkAvailable()) return;
    Moment m = moment();
    // Set before the steps because stepRetention reads it in this same tick.
    if (m.firstDay() && m.inGameTotal >= 1200 && readInt(kFirstDay20) < 1) writeInt(kFirstDay20, 1);
    m.interstitials = AdWorthStatistic::getInstance()->adShowExceptKestrow(AdShowType_Interstitial);
    stepTimeAndInterstitials(m);
    stepTimeMarks(m);
    stepWorth(m);
    stepIntervalReports(m);
    stepLoginDays(m);
    stepFirstVideo(m);
    stepFirstDays(m);
    stepCountry();
    stepRetention(m);
    stepWorthPurchases();
    // Runs after the steps, so an event queued in this tick can leave at once if nothing was
    // waiting ahead of it.
    sendFirstQueued();
}

// Steps 3 to 7: in-game time together with interstitial counts.
void AdWorthEventUtils::stepTimeAndInterstitials(const Moment& m) {
    const bool common = _20210510_isSendFirebaseCommonEvents();
    // Shared by the first three milestones. On the first day 1300 seconds with 20 interstitials
    // meets it; on a later day the same shows need at least 9001 seconds.
    const bool twentyAfterMark = m.timeMarkMet() && m.interstitials >= 20;
    if (!isDone(kInter20) && twentyAfterMark) {
        // The flag is flushed before anything is sent, so a process that dies in between may lose
        // the event but will not repeat it. The milestones below keep the same order.
        markDone(kInter20);
        sendConversion(SendGoogleEventViewItemList, nullptr);
        queue(1);
        if (common) sendAnalytics(42);
    }
    // The extra key is written by countAdshowNumForEvent, so this milestone stays closed until
    // that check has found enough high-level interstitials.
    if (!isDone(kInter20High) && readInt(kInterHighKey) >= 2 && twentyAfterMark) {
        markDone(kInter20High);
        sendConversion(SendGoogleEventViewItems, nullptr);
        queue(2);
        if (common) sendAnalytics(44);
    }
    if (!isDone(kInter20HighMiddle) && readInt(kInterHighMiddleKey) >= 2 && twentyAfterMark) {
        markDone(kInter20HighMiddle);
        sendConversion(SendGoogleEventAddToCart, nullptr);
        queue(3);
        if (common) sendAnalytics(43);
    }
    // In whole seconds, 18001 means just over 300 minutes; the next milestone likewise needs more
    // than 600 minutes. Neither depends on the install day.
    if (m.inGameTotal >= 18001 && !isDone(kTime300Inter60) && m.interstitials >= 60) {
        markDone(kTime300Inter60);
        sendConversion(SendGoogleEventViewSearchResults, nullptr);
        queue(4);
        if (common) sendAnalytics(45);
    }
    if (m.inGameTotal > 36000 && !isDone(kTime600Inter100) && m.interstitials >= 100) {
        markDone(kTime600Inter100);
        sendConversion(SendGoogleEventEcommercePurchase, nullptr);
        queue(5);
        if (common) sendAnalytics(46);
    }
}

// Step 8: every 300 in-game seconds, one step per tick.
void AdWorthEventUtils::stepTimeMarks(const Moment& m) {
    const int mark = readInt(kMark1);
    if (m.inGameTotal - mark < 300) return;
    // Advances the mark by one step instead of jumping to the total, so missed steps are caught
    // up. With a mark of 600 and a total of 1250, two ticks move it to 900 and 1200, and the
    // remaining 50 seconds wait.
    writeInt(kMark1, mark + 300);
    store().flush();
    sendConversion(SendGoogleEventSessionStart, nullptr);
    queue(6);
    if (_20210510_isSendFirebaseCommonEvents()) sendAnalytics(48);
}

// Step 9: every 5.0 of worth, one step per tick.
void AdWorthEventUtils::stepWorth(const Moment& m) {
    if (worth_[0] < 5.0f) return;
    // Takes off 5.0 and carries the rest over: 12.0 becomes 7.0 and then 2.0 on the next tick,
    // giving two events.
    setUserOldTotalAdWorth(worth_[0] - 5.0f);
    sendCustom("Every005Worth");
    // The platform events belong to the first 24 hours; the conversion and analytics sends around
    // them have no such limit.
    if (m.firstDay()) {
        queue(7);
        if (_20210629_isSend48H5DaysLoginEvents()) queue(17);
    }
    // 0.005 is the 5.0 just taken off, divided by 1000 as in stepWorthPurchases.
    sendConversion(SendGoogleEventInAppPurchase, nullptr, 0.005f);
    sendAnalytics(47);
}

// The value is read before the possible reset, so 25.0 is reported as 2.5 either way. Whether the
// accumulator restarts from zero or keeps growing is a configuration choice.
void AdWorthEventUtils::reportAccumulator3(int inGameTotal) {
    writeInt(kMark3, inGameTotal);
    const float value = worth_[2] / 10.0f;
    if (KestrowAppConfig::getInstance()->isSet0_TotalAdWorth3()) setUserOldTotalAdWorth3(0.0f);
    // The index and its value go in together, because sendFirstQueued pairs the first 8 in one
    // queue with the first entry of the other.
    queue(8);
    valueQueue_.push_back(value);
}

// Sends directly instead of queueing, so the value has to be copied before the accumulator is
// zeroed.
void AdWorthEventUtils::reportAccumulator4(int inGameTotal) {
    writeInt(kMark4, inGameTotal);
    const float value = worth_[3];
    setUserOldTotalAdWorth4(0.0f);
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onZelAnalyticsEventPurchase(value / 10.0f);
}

// Steps 10 and 11.
void AdWorthEventUtils::stepIntervalReports(const Moment& m) {
    const bool common = _20210510_isSendFirebaseCommonEvents();
    // With the common events off, only the interval and a positive sum matter; with them on, the
    // time mark and 20 interstitials are needed too.
    const bool gated = !common || (m.timeMarkMet() && m.interstitials >= 20);
    if (m.inGameTotal - readInt(kMark3) >= eventInterval_ && worth_[2] > 0.0f && gated) {
        reportAccumulator3(m.inGameTotal);
    }
    if (common && m.inGameTotal - readInt(kMark4) >= 300 && worth_[3] > 0.0f) reportAccumulator4(m.inGameTotal);
}

// Step 12: five days of more than 30 minutes, and the first week.
void AdWorthEventUtils::stepLoginDays(const Moment& m) {
    // Indexes 11, 13 and 14 are also queued by stepFirstDays and stepRetention, but there they
    // depend on the switch that stops this step, so the two uses do not mix under one setting.
    if (!_20210510_isSendFirebaseCommonEvents() || _20210629_isSend48H5DaysLoginEvents()) return;
    // From day 31 the three milestones are closed without sending anything.
    if (m.day >= 31) {
        for (const char* key : {kLogin5Days30, kWeek3000, kWeek3Days}) writeInt(key, 2);
        return;
    }
    if (!isDone(kLogin5Days30)) {
        // The fallback of -1 makes the very first tick count as a new day, even on day 0.
        if (m.day != readInt(kDay5Index, -1)) {
            writeInt(kDay5Seconds, 0);
            writeInt(kDay5Index, m.day);
            store().setBoolForKey(kDay5Counted, false);
        }
        // Each online tick adds 3, so the 601st tick of a day reaches 1803 and is the first to
        // pass 1800.
        const int seconds = readInt(kDay5Seconds) + 3;
        writeInt(kDay5Seconds, seconds);
        if (seconds > 1800 && !store().getBoolForKey(kDay5Counted, false)) {
            // The run grows only when the day right before was counted too: days 3, 4 and 6 give
            // runs of 1, 2 and 1. Day 0 follows the fallback of -1 and starts a run at 1.
            const bool nextDay = m.day == readInt(kDay5LastCounted, -1) + 1;
            writeInt(kDay5Run, nextDay ? readInt(kDay5Run) + 1 : 1);
            writeInt(kDay5LastCounted, m.day);
            store().setBoolForKey(kDay5Counted, true);
        }
        if (readInt(kDay5Run) >= 5) {
            writeInt(kLogin5Days30, 2);
            queue(11);
        }
    }
    if (m.day >= 7) {
        writeInt(kWeek3000, 2);
        writeInt(kWeek3Days, 2);
        return;
    }
    if (m.day != readInt(kWeekDayIndex, -1)) {
        writeInt(kWeekDayIndex, m.day);
        // Keeps the in-game total at the start of the day, so the day's play is a difference: 5000
        // at the start and 8100 now gives 3100, which passes 3000.
        writeInt(kWeekDayStart, m.inGameTotal);
        writeInt(kWeekDays, readInt(kWeekDays) + 1);
    }
    const int today = m.inGameTotal - readInt(kWeekDayStart);
    // The interstitial count is the overall one, not today's; only the seconds are measured per
    // day.
    if (!isDone(kWeek3000) && m.interstitials > 30 && today > 3000) {
        markDone(kWeek3000);
        queue(13);
    }
    if (!isDone(kWeek3Days) && m.interstitials > 30 && today > 3000 && readInt(kWeekDays) >= 3) {
        markDone(kWeek3Days);
        queue(14);
    }
}

// Step 13.
void AdWorthEventUtils::stepFirstVideo(const Moment& m) {
    // The time mark is judged at this tick, so after the first 24 hours it takes more than 9000
    // in-game seconds.
    if (!_20210716_isSendOnlyDay0Mins20Events() || isDone(kFirstVideo) || !m.timeMarkMet()) return;
    if (AdWorthStatistic::getInstance()->adShow(AdShowType_Video) < 1) return;
    markDone(kFirstVideo);
    queue(9);
}

// Steps 14 and 15.
void AdWorthEventUtils::stepFirstDays(const Moment& m) {
    const bool login = _20210629_isSend48H5DaysLoginEvents();
    if (login && m.firstDay()) {
        const int mark = readInt(kMark2);
        if (m.inGameTotal - mark >= 300) {
            // Moves one 300-second step per tick, like stepTimeMarks, but on a mark of its own and
            // during the first day.
            writeInt(kMark2, mark + 300);
            store().flush();
            queue(10);
        }
    }
    if (worth_[1] >= 5.0f && m.sinceFirstLaunch < 2 * kDay) {
        // The 5.0 is taken off whether or not the login switch is on; the switch decides only
        // about the two events. After 48 hours the accumulator is no longer drawn on here.
        setUserOldTotalAdWorth2(worth_[1] - 5.0f);
        if (login) {
            queue(11);
            queue(16);
        }
    }
}

// Step 16.
void AdWorthEventUtils::stepCountry() {
    if (isDone(kCountryWorth)) return;
    const float threshold = countryThreshold(AdWorthUtils::getInstance()->country);
    // An unlisted country returns without setting the flag, so the check runs again on later ticks
    // in case the country changes.
    if (threshold < 0.0f) return;
    // For JP a total worth of 1349 gives 1.349 and falls short of 1.35; 1350 meets it.
    if (!(threshold <= AdWorthDataUtils::getInstance()->getUserTotalAdWorth() / 1000.0f)) return;
    markDone(kCountryWorth);
    sendCustom("CountryWorthBack");
    queue(12);
    if (_20210510_isSendFirebaseCommonEvents()) sendAnalytics(49);
}

// Steps 17 to 19.
void AdWorthEventUtils::stepRetention(const Moment& m) {
    // The remembered first-day flag stands in for the 9000 seconds, so a user with 20 minutes on
    // day one still qualifies days later, given 20 interstitials.
    const bool played = (m.inGameTotal > 9000 || readInt(kFirstDay20) >= 1) && m.interstitials >= 20;
    if (_20210629_isSend48H5DaysLoginEvents()) {
        // The retain flags are refreshed by setUserRetainInHoursByLevelOver, so passing 24 or 48
        // hours has no effect here until that has run.
        if (!isDone(kAfter24Hours) && played && retain24Hours_) {
            markDone(kAfter24Hours);
            queue(13);
        }
        if (!isDone(kAfter48Hours) && played && retain48Hours_) {
            markDone(kAfter48Hours);
            queue(14);
            sendCustom("Day020Mins48HLogin");
        }
    }
    if (!isDone(kLogin5Days20) && played && login5Days_ >= 1) {
        markDone(kLogin5Days20);
        queue(15);
        sendCustom("Day020Mins5DaysLogin");
    }
}

// Steps 20 and 21.
void AdWorthEventUtils::stepWorthPurchases() {
    auto* analytics = zelAnalytics::ZelGoogleAnalytics::getInstance();
    if (worth_[4] >= 10.0f) {
        // The whole sum is sent and the accumulator restarts from zero, with no remainder carried
        // as in stepWorth: 12.5 is reported as 0.0125.
        const float value = worth_[4];
        setUserOldTotalAdWorth5(0.0f);
        analytics->onZelAnalyticsEventPurchase001(value / 1000.0f);
    }
    if (worth_[5] >= 100.0f) {
        const float value = worth_[5];
        setUserOldTotalAdWorth6(0.0f);
        analytics->onZelAnalyticsEventPurchase01(value / 1000.0f);
    }
}

// Step 22: one index leaves per tick.
void AdWorthEventUtils::sendFirstQueued() {
    if (eventQueue_.empty()) return;
    const int index = eventQueue_.front();
    float value = 0.0f;
    // Index 8 alone carries a value; the others go out with 0, as does an 8 that finds the value
    // queue empty.
    if (index == 8 && !valueQueue_.empty()) {
        value = valueQueue_.front();
        valueQueue_.erase(valueQueue_.begin());
    }
    KestrowPlatform::getInstance()->UserAdWorthEventAllIn1(index, value);
    // The entry is removed and the queue saved after the platform call, so a process ending in
    // between finds it still stored at the next start.
    eventQueue_.erase(eventQueue_.begin());
    saveEventIndexVector();
}

void AdWorthEventUtils::sendTotalWorthForEventByGame() {
    // A closed version gate loaded nothing; take the stored queues first so they are not lost.
    if (!queuesLoaded_) readEventIndexVector();
    const bool online = KestrowPlatform::getInstance()->isNetworkAvailable();
    const int inGameTotal = moment().inGameTotal;
    // Reports any positive sum at once, without waiting for the interval or the time mark that
    // stepIntervalReports asks for.
    if (worth_[2] > 0.0f && online) {
        reportAccumulator3(inGameTotal);
        // Sends the oldest entry, which need not be the one just added: with 4 already waiting, 4
        // leaves and the new 8 stays queued.
        sendFirstQueued();
        saveEventIndexVector();
    }
    if (_20210510_isSendFirebaseCommonEvents() && worth_[3] > 0.0f && online) reportAccumulator4(inGameTotal);
}

// All six accumulators receive the same worth and are drained separately, so one show can count
// towards several events. The sums are written without a flush.
void AdWorthEventUtils::AddUserOldTotalAdWorthNum(float worth) {
    for (size_t i = 0; i < worth_.size(); ++i) {
        worth_[i] += worth;
        store().setFloatForKey(kWorthKeys[i], worth_[i]);
    }
}

void AdWorthEventUtils::countAdshowNumForEvent() {
    if (interCheck_ > 1) return;
    AdWorthStatistic* statistic = AdWorthStatistic::getInstance();
    // The split by level is taken once, when the count reads exactly 19; interCheck_ and its
    // stored copy then block further checks.
    if (statistic->adShowExceptKestrow(AdShowType_Interstitial) != 19) return;
    interCheck_ = 2;
    writeInt(kInterCheckKey, 2);
    const int high = statistic->adInterstitialShowNum(AdWorthLevel_High);
    if (high > 9) writeInt(kInterHighKey, 2);
    const int middle = statistic->adInterstitialShowNum(AdWorthLevel_Middle);
    // Ten high and middle shows together are enough: 4 high and 6 middle set this key but not the
    // high one, while 10 high set both.
    if (high + middle >= 10) writeInt(kInterHighMiddleKey, 2);
}

void AdWorthEventUtils::setUserRetainInHoursByLevelOver() {
    const int sinceFirstLaunch = KestrowTool::getCurTimeSec() - KestrowFile::getInstance()->getFirstLaunchSec();
    retain24Hours_ = sinceFirstLaunch >= kDay;
    retain48Hours_ = sinceFirstLaunch >= 2 * kDay;
    // The five-day check runs from 96 to 144 hours after the first launch, and stops once it has
    // succeeded.
    if (sinceFirstLaunch < 4 * kDay || sinceFirstLaunch > 6 * kDay || login5Days_ > 0) return;
    int days = 0;
    for (int day = 0; day < 5; ++day) {
        if (gtuser2::GTUser::getInstance()->isOneDayUserLoginAndPlay(day)) ++days;
    }
    // All of days 0 to 4 must count; four out of five store 0, and a later call inside the window
    // tries again.
    login5Days_ = days == 5 ? 1 : 0;
    writeInt(kLogin5DaysKey, login5Days_);
}

void AdWorthEventUtils::readEventIndexVector() {
    queuesLoaded_ = true;
    // Clears both queues first, so reading again replaces their contents instead of doubling them.
    eventQueue_.clear();
    valueQueue_.clear();
    const auto pieces = [](const std::string& text) {
        std::vector<std::string> found;
        size_t start = 0;
        // Each piece ends at a star, and the star closing the text adds no empty piece: "1*8*"
        // gives 1 and 8.
        while (start < text.size()) {
            size_t end = text.find('*', start);
            if (end == std::string::npos) end = text.size();
            found.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return found;
    };
    for (const std::string& piece : pieces(store().getStringForKey(kEventQueueKey, ""))) {
        eventQueue_.push_back(std::atoi(piece.c_str()));
    }
    for (const std::string& piece : pieces(store().getStringForKey(kValueQueueKey, ""))) {
        valueQueue_.push_back(std::strtof(piece.c_str(), nullptr));
    }
}

// Both queues are written together, so each stored index 8 stays in step with its value. A star
// follows every entry, which is the form readEventIndexVector splits, and empty queues are stored
// as empty texts.
void AdWorthEventUtils::saveEventIndexVector() {
    std::string indexes;
    for (int index : eventQueue_) indexes += std::to_string(index) + "*";
    std::string values;
    for (float value : valueQueue_) values += floatText(value) + "*";
    store().setStringForKey(kEventQueueKey, indexes);
    store().setStringForKey(kValueQueueKey, values);
}

}  // namespace ad
