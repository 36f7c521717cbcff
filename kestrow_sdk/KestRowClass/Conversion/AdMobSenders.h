#pragma once
// The app-conversion senders, exported under these very names. Each takes the developer token
// and link id (from "app.txt"), notes the first installed app version and the API level now,
// and sends once the advertising id is known (never, when it stays unknown). The handler may be
// null.
#include "kestrow_sdk/KestRowClass/Conversion/AdMobResponseEvent.h"

extern "C" {
void SendFirstOpenEvent(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendGoogleEventInAppPurchase(const char* devToken, const char* linkId, AdMobReplyHandler handler, float value);
void SendGoogleEventViewItemList(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendGoogleEventViewItems(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendGoogleEventAddToCart(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendGoogleEventSessionStart(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendGoogleEventViewSearchResults(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendGoogleEventEcommercePurchase(const char* devToken, const char* linkId, AdMobReplyHandler handler);
void SendCustomEvent(const char* devToken, const char* linkId, const char* eventName, AdMobReplyHandler handler);
}
