#pragma once
// One app-conversion event: its type, the name it goes under on the wire and, for a purchase,
// its value.
#include <cstdint>
#include <string>

enum S2SEVENT_TYPE : int32_t {
    S2SEVENT_TYPE_None = 0,
    S2SEVENT_TYPE_FirstOpen = 1,
    S2SEVENT_TYPE_InAppPurchase = 2,
    S2SEVENT_TYPE_ViewItemList = 3,
    S2SEVENT_TYPE_ViewItem = 4,
    S2SEVENT_TYPE_AddToCart = 5,
    S2SEVENT_TYPE_SessionStart = 6,
    S2SEVENT_TYPE_ViewSearchResults = 7,
    S2SEVENT_TYPE_EcommercePurchase = 8,
    S2SEVENT_TYPE_Custom = 9,
};

class AdMobRequestEvent {
public:
    AdMobRequestEvent() = default;
    // A null name takes the type's own name (none for types 0 and 9).
    AdMobRequestEvent(S2SEVENT_TYPE type, const char* name);

    // The wire name of types 1 to 8; "" for the others.
    static const char* defaultName(S2SEVENT_TYPE type);

    S2SEVENT_TYPE GetEventType() const { return type_; }
    std::string GetEventName() const { return name_; }
    float GetEventParam1Float() const { return param1_; }
    void SetEventParam1Float(float value) { param1_ = value; }
    // Types 1 to 8 also take their own name; other types keep the name.
    void SetEventType(S2SEVENT_TYPE type);
    // A null name changes nothing.
    void SetEventName(const char* name);

private:
    S2SEVENT_TYPE type_ = S2SEVENT_TYPE_None;
    std::string name_;
    float param1_ = 0.0f;
};
