/*
 * Hands out one shared object, or null if its allocation failed, and answers every ad key with the
 * unknown type.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"

#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

AdWorthStatistic* AdWorthStatistic::getInstance() {
    static AdWorthStatistic* instance = new (std::nothrow) AdWorthStatistic();
    return instance;
}

int AdWorthStatistic::getAdTypeByAdKey(const std::string& adKey) const {
    (void)adKey;
    return AdType_Unknown;
}

}  // namespace ad
