#pragma once
// Install-source attribution. For now only what the per-user record asks of it: the held
// source's channel and sub-channel (empty while none is held), its country, and the two nudges,
// which do nothing until attribution stands. Engine thread only.
#include <string>

namespace adsource {

class AdSourceUtils {
public:
    static AdSourceUtils* getInstance();

    void requestAllSource() {}
    void sendLogs() {}
    std::string getCurrentChannel() const { return ""; }
    std::string getCurrentSubChannelFrom() const { return ""; }
    std::string getCountryCode() const { return ""; }

private:
    AdSourceUtils() = default;
};

}  // namespace adsource
