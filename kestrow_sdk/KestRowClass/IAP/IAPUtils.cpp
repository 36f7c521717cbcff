/*
 * Makes the one purchase facade; a failed allocation stays null.
 */
#include "kestrow_sdk/KestRowClass/IAP/IAPUtils.h"

#include <new>

namespace iap {

IAPUtils* IAPUtils::getInstance() {
    static IAPUtils* instance = new (std::nothrow) IAPUtils();
    return instance;
}

}  // namespace iap
