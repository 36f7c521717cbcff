#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"

#include <new>

namespace adsource {

AdSourceUtils* AdSourceUtils::getInstance() {
    static AdSourceUtils* instance = new (std::nothrow) AdSourceUtils();
    return instance;
}

}  // namespace adsource
