#include "kestrow_sdk/KestRowClass/Conversion/AdMobRequestEvent.h"

#include <array>

namespace {
constexpr std::array<const char*, 9> kDefaultNames = {
    "",        "first_open",          "in_app_purchase",   "view_item_list", "view_item", "add_to_cart",
    "session_start", "view_search_results", "ecommerce_purchase",
};
}  // namespace

AdMobRequestEvent::AdMobRequestEvent(S2SEVENT_TYPE type, const char* name) : type_(type) {
    name_ = name ? name : defaultName(type);
}

const char* AdMobRequestEvent::defaultName(S2SEVENT_TYPE type) {
    const auto index = static_cast<size_t>(type);
    return index < kDefaultNames.size() ? kDefaultNames[index] : "";
}

void AdMobRequestEvent::SetEventType(S2SEVENT_TYPE type) {
    type_ = type;
    if (type >= S2SEVENT_TYPE_FirstOpen && type <= S2SEVENT_TYPE_EcommercePurchase) name_ = defaultName(type);
}

void AdMobRequestEvent::SetEventName(const char* name) {
    if (name) name_ = name;
}
