#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"

#include <new>

namespace ad {

AdWorthStatistic* AdWorthStatistic::getInstance() {
    static AdWorthStatistic* instance = new (std::nothrow) AdWorthStatistic();
    return instance;
}

}  // namespace ad
