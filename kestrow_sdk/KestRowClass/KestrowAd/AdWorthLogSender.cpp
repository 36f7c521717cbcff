#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"

#include <new>

namespace ad {

AdWorthLogSender* AdWorthLogSender::getInstance() {
    static AdWorthLogSender* instance = new (std::nothrow) AdWorthLogSender();
    return instance;
}

}  // namespace ad
