#pragma once
// Reads the parts of a format section ("banners", "interstitials", "videos") that every format
// shares: the pools with their items in reading order and sorted by weight, one load strategy
// and preloader per pool with an adapter for each unit, and the header bidders. The managers read
// the pages over the result. One reader reads all three sections of a configuration, so that it
// can report an ad key that the strategies of two pools both name.
//
// The section comes from the accounts service: a missing member or one of the wrong kind reads
// by the JSON rules (empty object, "", 0) with a log line, and a strategy for a pool that
// "pools" lacks is skipped with a log line. Engine thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdCheckChain.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPool.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"

namespace ad {

struct AdSection {
    std::map<std::string, engine::RefPtr<AdPool>> pools;
    std::vector<engine::RefPtr<AdPoolItem>> allItems;
    std::vector<engine::RefPtr<AdPoolItem>> sortedItems;
    // Bidder name to bidder; a later entry of one name replaces an earlier one.
    std::map<std::string, engine::RefPtr<AdBidder>> bidders;
};

// One page of "pages" as read: its name, the check chain of its format built from "ctrl", and
// the pools and bidders its "pools" list names (a name may stand for both, or for neither).
struct AdPageEntry {
    std::string name;
    engine::RefPtr<AdCheckChain> chain;
    std::map<std::string, engine::RefPtr<AdPool>> pools;
    std::map<std::string, engine::RefPtr<AdBidder>> bidders;
};

class AdSectionReader {
public:
    // Reads the section with the show type of its format (0 banner, 1 interstitial, 2 video).
    AdSection read(const json11::Json& section, int showType);
    // The section's pages in ascending name order, over what read() gave. An interstitial
    // section leaves out the entry "kestrow" while the facade's interstitials are not active.
    std::vector<AdPageEntry> readPages(const json11::Json& section, const AdSection& read, int showType) const;
    // The interstitial and video pages of the section, by name, each initialised over its entry.
    std::map<std::string, engine::RefPtr<AdPage>> readAdPages(const json11::Json& section, const AdSection& read,
                                                              int showType) const;

private:
    void readStrategies(const json11::Json& strategies, int showType, AdSection& read);
    void noteStrategyKeys(const PreloadStrategy& strategy, const std::string& poolName);

    // Ad key to the pool whose strategy named it first.
    std::map<std::string, std::string> strategyPoolByAdKey_;
};

}  // namespace ad
