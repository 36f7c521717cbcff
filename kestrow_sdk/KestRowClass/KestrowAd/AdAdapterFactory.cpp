/*
 * Keeps adapters in a registry that holds a reference to each, looked up by ad key. A load
 * strategy's entries come in through createAllAdaptersFromStrategy, which turns platform name and
 * show type into an ad type and builds adapters for keys not yet registered. Later lookups return
 * the same object until destroyInstance drops the registry.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"

#include <map>
#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/PreloadStrategy.h"

namespace ad {

namespace {

// Trivially destructible, so lookups stay safe while the process exits.
AdAdapterFactory* instance = nullptr;

// AdType_Unknown in a slot means that no ad type is mapped for the platform in that format.
struct PlatformTypes {
    AdType banner;
    AdType interstitial;
    AdType video;
};

const std::map<std::string, PlatformTypes>& platformTable() {
    static const std::map<std::string, PlatformTypes> table = {
        {"kestrow", {AdType_Native_Kestrow, AdType_Native_Kestrow, AdType_Native_Kestrow}},
        {"facebook", {AdType_Banner_Facebook, AdType_Interstitial_Facebook, AdType_Video_Facebook}},
        {"admob", {AdType_Banner_Admob, AdType_Interstitial_Admob, AdType_Video_Admob}},
        {"admob_open", {AdType_Unknown, AdType_Interstitial_Admob_Open, AdType_Unknown}},
        {"unity", {AdType_Unknown, AdType_Interstitial_Unity, AdType_Video_Unity}},
        {"ironsource", {AdType_Unknown, AdType_Interstitial_IronSource, AdType_Video_IronSource}},
        {"vungle", {AdType_Unknown, AdType_Interstitial_Vungle, AdType_Unknown}},
        {"smaato", {AdType_Banner_Smaato, AdType_Unknown, AdType_Unknown}},
        {"applovin", {AdType_Banner_Applovin, AdType_Unknown, AdType_Unknown}},
    };
    return table;
}

}  // namespace

AdAdapterFactory* AdAdapterFactory::getInstance() {
    if (!instance) instance = new (std::nothrow) AdAdapterFactory();
    return instance;
}

AdAdapterFactory* AdAdapterFactory::existingInstance() { return instance; }

void AdAdapterFactory::destroyInstance() {
    AdAdapterFactory* dropped = instance;
    // Cleared before the release, so that code run while the adapters are destroyed gets null from
    // existingInstance and not a dying registry.
    instance = nullptr;
    if (dropped) dropped->release();
}

// For example, "facebook" with AdShowType_Video gives AdType_Video_Facebook, while "vungle" with
// the same show type gives AdType_Unknown.
AdType AdAdapterFactory::adTypeForPlatform(int showType, const std::string& platform) {
    auto found = platformTable().find(platform);
    if (found == platformTable().end()) return AdType_Unknown;
    switch (showType) {
        case AdShowType_Banner: return found->second.banner;
        case AdShowType_Interstitial: return found->second.interstitial;
        case AdShowType_Video: return found->second.video;
        default: return AdType_Unknown;
    }
}

AdAdapter* AdAdapterFactory::getAdapter(const std::string& adKey) const {
    auto found = registry_.find(adKey);
    return found == registry_.end() ? nullptr : found->second.get();
}

AdAdapter* AdAdapterFactory::getOrCreateAdapter(AdType type, const std::string& adKey, const std::string& adId) {
    if (AdAdapter* registered = getAdapter(adKey)) return registered;
    AdAdapter* adapter = AdAdapter::create(type, adKey, adId);
    // The registry's reference keeps the autoreleased adapter alive. A failed creation is not
    // stored, so the next call for the key tries again.
    if (adapter) registry_[adKey] = adapter;
    return adapter;
}

void AdAdapterFactory::createAllAdaptersFromStrategy(const PreloadStrategy* strategy, int showType) {
    if (!strategy) return;
    const auto entries = strategy->getEntries();  // a copy, ordered by entry name
    for (const auto& [name, entry] : entries) {
        if (getAdapter(entry.adKey)) continue;  // the first section naming a key decides its adapter
        // The entry name becomes the ad id. If entries a and b share a key, the adapter gets a's
        // platform and name.
        getOrCreateAdapter(adTypeForPlatform(showType, entry.platform), entry.adKey, entry.name);
    }
}

}  // namespace ad
