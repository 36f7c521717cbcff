/*
 * Builds the objects of one ad format from its JSON section. read comes first and yields pools,
 * sorted items, preloaders and bidders; readPages and readAdPages then resolve the names on each
 * page against that result, so pages share the pools and bidders instead of owning copies.
 * Problems in the input are logged and read as empty or skipped. strategyPoolByAdKey_ is kept
 * between read calls, which lets one reader notice an ad key that strategies in different sections
 * both name.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"

#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/PreloadStrategy.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

// Only logs, despite the name: the caller carries on, and json11 then gives an empty map for the
// value.
void requireObject(const json11::Json& section, const char* key) {
    const json11::Json& value = section[key];
    if (value.is_null()) {
        KestrowTool::AdLog("AdSectionReader: the section has no \"%s\"", key);
    } else if (!value.is_object()) {
        KestrowTool::AdLog("AdSectionReader: \"%s\" is not an object", key);
    }
}

}  // namespace

AdSection AdSectionReader::read(const json11::Json& section, int showType) {
    AdSection read;
    if (!section.is_object()) KestrowTool::AdLog("AdSectionReader: the section is not an object");
    requireObject(section, "pools");
    for (auto& pool : AdPool::readPools(section["pools"])) read.pools[pool->getName()] = pool;
    // Taken from the map, so items follow pool-name order; sortByWeight works on a copy and relies
    // on this order to settle equal weights.
    std::vector<engine::RefPtr<AdPool>> ordered;
    for (const auto& [name, pool] : read.pools) ordered.push_back(pool);
    read.allItems = AdPool::allItems(ordered);
    read.sortedItems = AdPoolItem::sortByWeight(read.allItems);

    requireObject(section, "pools_load_strategy");
    readStrategies(section["pools_load_strategy"], showType, read);

    if (!section["bidders"].is_null() && !section["bidders"].is_object()) {
        KestrowTool::AdLog("AdSectionReader: \"bidders\" is not an object");
    }
    for (const auto& [bidderName, adKey] : section["bidders"].object_items()) {
        if (!adKey.is_string()) {
            KestrowTool::AdLog("AdSectionReader: bidder %s names no ad key; skipped", bidderName.c_str());
            continue;
        }
        AdBidder* bidder = AdBidderFactory::getInstance()->getOrCreateAdapter(showType, bidderName, adKey.string_value());
        if (bidder) read.bidders[bidderName] = bidder;
    }
    return read;
}

std::vector<AdPageEntry> AdSectionReader::readPages(const json11::Json& section, const AdSection& read,
                                                   int showType) const {
    std::vector<AdPageEntry> pages;
    requireObject(section, "pages");
    const bool skipInHouse = showType == AdShowType_Interstitial && !AdUtils::shared()->isInterstitialAdActivate();
    for (const auto& [pageName, page] : section["pages"].object_items()) {
        AdPageEntry entry;
        entry.name = pageName;
        if (!page["pools"].is_array()) KestrowTool::AdLog("AdSectionReader: page %s has no \"pools\" list", pageName.c_str());
        for (const auto& poolName : page["pools"].array_items()) {
            const std::string& name = poolName.string_value();
            if (skipInHouse && name == "kestrow") continue;
            // Both lookups run, because one name may stand for a pool and a bidder; a name that is
            // neither is passed over without a log line.
            if (auto pool = read.pools.find(name); pool != read.pools.end()) entry.pools[name] = pool->second;
            if (auto bidder = read.bidders.find(name); bidder != read.bidders.end()) entry.bidders[name] = bidder->second;
        }
        entry.chain = AdCheckChain::create();
        // A page without a chain is left out entirely, so each entry returned has one.
        if (!entry.chain) continue;
        const json11::Json& ctrl = page["ctrl"];
        if (showType == AdShowType_Banner) {
            entry.chain->initForBannerPage(ctrl);
        } else if (showType == AdShowType_Interstitial) {
            entry.chain->initForIntersitialPage(ctrl);
        } else {
            // Any show type other than banner and interstitial lands here as video.
            entry.chain->initForVideoPage(ctrl);
        }
        pages.push_back(std::move(entry));
    }
    return pages;
}

void AdSectionReader::readStrategies(const json11::Json& strategies, int showType, AdSection& read) {
    for (const auto& [poolName, strategyJson] : strategies.object_items()) {
        auto pool = read.pools.find(poolName);
        if (pool == read.pools.end()) {
            KestrowTool::AdLog("AdSectionReader: a load strategy names the pool %s, which \"pools\" lacks; skipped",
                               poolName.c_str());
            continue;
        }
        engine::RefPtr<PreloadStrategy> strategy = PreloadStrategy::create();
        if (!strategy) continue;
        strategy->init(strategyJson);
        noteStrategyKeys(*strategy, poolName);
        // The preloader can be made before the adapters because its constructor only stores the
        // strategy; the adapters must exist by the time start runs, or the walk counts the unit as
        // failed.
        pool->second->setPreloader(AdPreloader::create(strategy.get()));
        AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(strategy.get(), showType);
    }
}

void AdSectionReader::noteStrategyKeys(const PreloadStrategy& strategy, const std::string& poolName) {
    for (const auto& [name, entry] : strategy.getEntries()) {
        // emplace keeps the first pool, so that is the one each later clash is reported against:
        // if A, B and C all name one key, the log pairs A with B, then A with C. A reader used
        // twice on the same section would report every key of its strategies, so take a new one
        // per configuration.
        auto [first, inserted] = strategyPoolByAdKey_.emplace(entry.adKey, poolName);
        if (!inserted) {
            KestrowTool::AdLog(
                "AdSectionReader: the strategies of the pools %s and %s both name %s; its load answers reach only "
                "the pool that asked last",
                first->second.c_str(), poolName.c_str(), entry.adKey.c_str());
        }
    }
}

std::map<std::string, engine::RefPtr<AdPage>> AdSectionReader::readAdPages(const json11::Json& section,
                                                                          const AdSection& read, int showType) const {
    std::map<std::string, engine::RefPtr<AdPage>> pages;
    for (const AdPageEntry& entry : readPages(section, read, showType)) {
        AdPage* page = AdPage::create();
        if (!page) continue;
        page->init(entry.name, entry.chain.get(), entry.pools, entry.bidders);
        // Holding the page here keeps it alive beyond the autorelease in create.
        pages[entry.name] = page;
    }
    return pages;
}

}  // namespace ad
