#include "kestrow_sdk/KestRowClass/Conversion/AdMobSenders.h"

#include <string>

#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobNetWork.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"

namespace {

std::string textOf(const char* text) { return text ? text : ""; }

// Builds the event once the advertising id is known and hands it to the network.
void sendWhenIdKnown(const char* devToken, const char* linkId, AdMobReplyHandler handler, S2SEVENT_TYPE type,
                     const char* customName, float value) {
    const std::string appVersion = std::to_string(KestrowUserData::getInstance()->getFirstAppVersion());
    const std::string osVersion = std::to_string(KestrowPlatform::getInstance()->getAndroidAPIVersion());
    const std::string token = textOf(devToken);
    const std::string link = textOf(linkId);
    const bool named = customName != nullptr;
    const std::string name = textOf(customName);
    IDFATool::getInstance()->getIdfa([=](const std::string& idfa) {
        if (idfa.empty()) return;
        AdMobRequestEvent event(type, named ? name.c_str() : nullptr);
        if (type == S2SEVENT_TYPE_InAppPurchase) event.SetEventParam1Float(value);
        AdMobNetWork* network = AdMobNetWork::getInstance(token.c_str(), link.c_str());
        if (network) network->SendAdMobEvent(&event, appVersion, osVersion, idfa, handler);
    });
}

}  // namespace

extern "C" {

void SendFirstOpenEvent(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_FirstOpen, nullptr, 0.0f);
}

void SendGoogleEventInAppPurchase(const char* devToken, const char* linkId, AdMobReplyHandler handler, float value) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_InAppPurchase, nullptr, value);
}

void SendGoogleEventViewItemList(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_ViewItemList, nullptr, 0.0f);
}

void SendGoogleEventViewItems(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_ViewItem, nullptr, 0.0f);
}

void SendGoogleEventAddToCart(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_AddToCart, nullptr, 0.0f);
}

void SendGoogleEventSessionStart(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_SessionStart, nullptr, 0.0f);
}

void SendGoogleEventViewSearchResults(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_ViewSearchResults, nullptr, 0.0f);
}

void SendGoogleEventEcommercePurchase(const char* devToken, const char* linkId, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_EcommercePurchase, nullptr, 0.0f);
}

void SendCustomEvent(const char* devToken, const char* linkId, const char* eventName, AdMobReplyHandler handler) {
    sendWhenIdKnown(devToken, linkId, handler, S2SEVENT_TYPE_Custom, eventName ? eventName : "", 0.0f);
}

}
