/*
 * Turns raw install-referrer texts into a channel name and, for the social network's texts, into
 * campaign fields. The parsers rest on readUrlParam, a plain substring search, and on the prefix
 * built from the deployment settings at each call. No state is kept between calls.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceReferrer.h"

#include <cstdlib>

#include "engine/assets/DeploymentSettings.h"

namespace adsource {

namespace {

// A text shorter than the prefix compares unequal, so no length check is needed first.
bool beginsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

std::string facebookReferrerPrefix() {
    return std::string(kFacebookReferrerScheme) +
           engine::DeploymentSettings::getInstance().getText("attribution", "facebookReferrerHost", "");
}

std::string readUrlParam(const std::string& text, const std::string& name) {
    const std::string key = name + "=";
    if (text.size() < key.size()) return "";
    const size_t found = text.find(key);
    if (found == std::string::npos) return "";
    const std::string rest = text.substr(found + key.size());
    // Without a further "&" the whole rest is taken, so a last parameter works too: "a=1&pid=7"
    // read for "pid" gives "7".
    return rest.substr(0, rest.find('&'));
}

std::string parseGoogleReferrerBoradcast(const std::string& referrer) {
    if (referrer.empty()) return "";
    const std::string source = readUrlParam(referrer, "utm_source");
    // An explicit utm_source wins; the markers below are tried in order and the first match
    // decides.
    if (!source.empty()) return source;
    if (beginsWith(referrer, facebookReferrerPrefix())) return "facebook";
    if (contains(referrer, "mat_click_id")) return "mat_click_id";
    if (contains(referrer, "adsplayload=CAE")) return "adsplayload";
    if (contains(referrer, "campaigntype=a&network=")) return "campaigntype=a";
    if (contains(referrer, "pcampaignid=inline|youtubeads")) return "youtubeads";
    if (beginsWith(referrer, "gclid")) return "gclid";
    return "";
}

std::string parseGoogleReferrerApi(const std::string& referrer) { return parseGoogleReferrerBoradcast(referrer); }

void parseFacebookApiReferrer(const std::string& text, std::string& pid, std::string& video, std::string& country,
                              float& price) {
    const std::string prefix = facebookReferrerPrefix();
    if (text.size() < prefix.size() || !beginsWith(text, prefix)) return;
    pid = readUrlParam(text, "pid");
    video = readUrlParam(text, "video");
    country = readUrlParam(text, "country");
    // A missing or non-numeric price becomes 0 here, since strtod converts nothing.
    price = static_cast<float>(std::strtod(readUrlParam(text, "price").c_str(), nullptr));
}

}  // namespace adsource
