#include "kestrow_sdk/KestRowClass/Conversion/AdMobResponseEvent.h"

namespace {
std::string textOf(const char* text) { return text ? text : ""; }
}  // namespace

AdMobResponseEvent::AdMobResponseEvent(const char* channel, const char* subchannel, const char* material,
                                       const char* country, float price, S2SRESULT_TYPE resultType)
    : channel_(textOf(channel)),
      subchannel_(textOf(subchannel)),
      material_(textOf(material)),
      country_(textOf(country)),
      price_(price),
      resultType_(resultType) {}

AdMobResponseEvent AdMobResponseEvent::failure(const std::string& message) {
    AdMobResponseEvent record(nullptr, nullptr, nullptr, nullptr, 0.0f, S2SRESULT_TYPE_Failure);
    record.SetErrorMsg(message);
    return record;
}
