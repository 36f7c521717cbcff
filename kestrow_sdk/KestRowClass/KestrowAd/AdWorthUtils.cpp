#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"

#include <new>

namespace ad {

AdWorthUtils* AdWorthUtils::getInstance() {
    static AdWorthUtils* instance = new (std::nothrow) AdWorthUtils();
    return instance;
}

}  // namespace ad
