#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"

#include <new>

namespace ad {

AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    static AdWorthDataUtils* instance = new (std::nothrow) AdWorthDataUtils();
    return instance;
}

}  // namespace ad
