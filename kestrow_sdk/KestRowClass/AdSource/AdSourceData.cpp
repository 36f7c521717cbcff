/*
 * Keeps attribution records, flags and a log as entries of the settings store. A record passes
 * through AdSource's JSON form, under a key ending in its from type or under the one fixed key of
 * the held record. The log is a single growing string, and each entry added to it also clears the
 * synched flag.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceData.h"

#include <new>

#include "engine/assets/UserDefault.h"

namespace adsource {

namespace {

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// With kSourceKey and GoogleS2SApi (4) this gives "asd213_b1_4". The enum's numbers are thus part
// of the stored keys, and renumbering them would lose or mix up saved entries.
std::string keyFor(const char* base, AdSourceFromType fromType) {
    return std::string(base) + "_" + std::to_string(static_cast<int>(fromType));
}

constexpr const char* kEntrySeparator = "@@_@@";
constexpr const char* kDetailSeparator = "@_@";

}  // namespace

AdSourceData* AdSourceData::getInstance() {
    static AdSourceData* instance = new (std::nothrow) AdSourceData();
    return instance;
}

AdSource* AdSourceData::readSource(const std::string& key) {
    AdSource* source = AdSource::create();
    std::string error;
    const json11::Json parsed = json11::Json::parse(store().getStringForKey(key, "{}"), error);
    // The default "{}" parses to an empty object, which initWithJsonObject() ignores, and text
    // that fails to parse is skipped; either way the record stays as create() made it.
    if (source && error.empty()) source->initWithJsonObject(parsed.object_items());
    return source;
}

void AdSourceData::writeSource(const std::string& key, const AdSource* source) {
    if (source) store().setStringForKey(key, source->toJson().dump());
}

void AdSourceData::saveAdSource(const AdSource* source) {
    if (source) writeSource(keyFor(kSourceKey, source->fromType), source);
}

AdSource* AdSourceData::getSource(AdSourceFromType fromType) { return readSource(keyFor(kSourceKey, fromType)); }

void AdSourceData::saveMaxPrioritySource(const AdSource* source) { writeSource(kMaxPrioritySourceKey, source); }

AdSource* AdSourceData::getMaxPrioritySource() { return readSource(kMaxPrioritySourceKey); }

std::string AdSourceData::_key_isSourceReuestFinished(AdSourceFromType fromType) {
    return keyFor(kRequestFinishedKey, fromType);
}

bool AdSourceData::isSourceRequestFinished(AdSourceFromType fromType) {
    return store().getBoolForKey(_key_isSourceReuestFinished(fromType), false);
}

void AdSourceData::setSourceReuestFinished(AdSourceFromType fromType) {
    store().setBoolForKey(_key_isSourceReuestFinished(fromType), true);
}

bool AdSourceData::isIgnoreS2SRequestSent() { return store().getBoolForKey(kIgnoreS2SKey, false); }

void AdSourceData::onIgnoreS2SRequestSent() { store().setBoolForKey(kIgnoreS2SKey, true); }

// Defaults to true: until a first entry is added there is no log to upload.
bool AdSourceData::isLogSynched() { return store().getBoolForKey(kLogSynchedKey, true); }

void AdSourceData::setLogSynched(bool synched) { store().setBoolForKey(kLogSynchedKey, synched); }

std::string AdSourceData::getSourceLogString() { return store().getStringForKey(kLogKey, ""); }

void AdSourceData::addAndSaveLog(const std::string& entry) {
    std::string log = getSourceLogString();
    // Measured before appending, so the last entry may carry the log past the limit: at 1999
    // characters one more is taken, at 2000 none. A refused entry leaves the synched flag as it
    // was.
    if (log.size() >= kLogLimit) return;
    log += kEntrySeparator;
    log += entry;
    store().setStringForKey(kLogKey, log);
    setLogSynched(false);
}

void AdSourceData::addAndSaveLog(const std::string& name, const std::string& detail) {
    std::string entry = name + kDetailSeparator + detail;
    // An entry of 500 characters stays whole; one of 501 becomes 499 plus the 7 of "_cutted", 506
    // in all.
    if (entry.size() > kEntryLimit) entry = entry.substr(0, kEntryCut) + "_cutted";
    addAndSaveLog(entry);
}

}  // namespace adsource
