#pragma once
// Readers of install-referrer texts. Nothing is unescaped; every search is case-sensitive.
#include <string>

namespace adsource {

// The scheme that, followed by the social network's short host (the setting
// attribution.facebookReferrerHost), begins the social network's referrer texts.
inline constexpr const char* kFacebookReferrerScheme = "zelgame://";
std::string facebookReferrerPrefix();

// The text after the first "name=" found anywhere in the text, up to the next "&"; empty when
// the key does not occur.
std::string readUrlParam(const std::string& text, const std::string& name);
// The channel of an install-referrer text, or empty.
std::string parseGoogleReferrerBoradcast(const std::string& referrer);
std::string parseGoogleReferrerApi(const std::string& referrer);
// Fills pid, video, country and price from a text that begins with the social network's
// referrer prefix; leaves them untouched otherwise.
void parseFacebookApiReferrer(const std::string& text, std::string& pid, std::string& video, std::string& country,
                              float& price);

}  // namespace adsource
