#pragma once
// The privacy-consent states and the privacy-policy address. The prompt state is rewritten at
// every start (1 through the first run, 0 later, 2 once the player confirms); the EU decision is
// made once per install, at the first isEUCountry, and kept. Both live in the service preference
// store. Engine thread only.
#include <string>

class KestrowPrivacy {
public:
    // "PrivacyPromptState" values.
    static constexpr int kPromptNeverSet = -1;
    static constexpr int kPromptNotDue = 0;
    static constexpr int kPromptDue = 1;
    static constexpr int kPromptConfirmed = 2;

    static KestrowPrivacy* getInstance();

    // Keeps the address and writes this start's prompt state; the first run also hides the banner.
    void init(const std::string& privacyUrl);
    const std::string& getPrivacyURL() const { return privacyUrl_; }

    void setPrivacyPromptState(int state);
    int getPrivacyPromptState();

    // Whether the install's country is in the EU list, decided once from the country code.
    bool isEUCountry();
    // Shows the prompt when it is due in an EU country (true); otherwise shows the banner (false).
    bool showPrivacy();

    // Makes the banner visible or hides it through the ad facade.
    static void setBannerVisible(bool visible);

private:
    KestrowPrivacy() = default;

    std::string privacyUrl_;
};
