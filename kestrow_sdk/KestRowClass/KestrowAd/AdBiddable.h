#pragma once
// One entry of a page's auction: the price of a ready pool ad (its eCPM) or of a bidder (its bid),
// with the adapter that would show it. Built for one decision and thrown away.
#include <algorithm>
#include <vector>

namespace ad {

class AdAdapter;
class AdBidder;

struct AdBiddable {
    float price = 0.0f;
    AdAdapter* adapter = nullptr;
    bool isBidder = false;
    AdBidder* bidder = nullptr;

    // Highest price first; equal prices keep their order.
    static void sortByPrice(std::vector<AdBiddable>& entries) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const AdBiddable& left, const AdBiddable& right) { return left.price > right.price; });
    }
};

}  // namespace ad
