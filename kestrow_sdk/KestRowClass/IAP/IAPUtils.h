#pragma once
// The purchase facade: its log switch and the app's lifecycle hooks. This game sells nothing, so
// the facade only keeps whether a purchase is under way. Engine thread only.
namespace iap {

class IAPUtils {
public:
    // Created on first use, not paying, log off; never destroyed.
    static IAPUtils* getInstance();

    void setLogMode(bool on) { logMode_ = on; }
    bool isLogMode() const { return logMode_; }

    void setPaying(bool paying) { paying_ = paying; }
    bool isPaying() const { return paying_; }

    // Nothing to do when the app goes to the background.
    void onPause() {}
    // Back in the foreground no purchase is under way any more.
    void onResume() { paying_ = false; }

private:
    IAPUtils() = default;

    bool paying_ = false;
    bool logMode_ = false;
};

}  // namespace iap
