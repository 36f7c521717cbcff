#pragma once
// The registry of adapters: exactly one per ad key for the life of the process, whichever
// sections, pools and pages name the unit; and the table that turns a load strategy's platform
// name into an ad type. Engine thread only.
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

class PreloadStrategy;

class AdAdapterFactory : public engine::Ref {
public:
    static AdAdapterFactory* getInstance();
    // The registry when one exists, else null (never creates it).
    static AdAdapterFactory* existingInstance();
    // Tests: drops the registry and its adapters.
    static void destroyInstance();

    // Platform names are compared exactly; an unknown name or show type gives 999.
    static AdType adTypeForPlatform(int showType, const std::string& platform);

    AdAdapter* getAdapter(const std::string& adKey) const;
    // The registered adapter of the ad key (its type is not compared), else a new one.
    AdAdapter* getOrCreateAdapter(AdType type, const std::string& adKey, const std::string& adId);
    // An adapter for every entry of the strategy that has none yet, typed by the show type.
    void createAllAdaptersFromStrategy(const PreloadStrategy* strategy, int showType);

private:
    AdAdapterFactory() = default;

    std::unordered_map<std::string, engine::RefPtr<AdAdapter>> registry_;
};

}  // namespace ad
