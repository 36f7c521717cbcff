#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacy.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacyPromptLayer.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

namespace {

// "IsEUCountryState" values.
constexpr int kEUUndecided = -1;
constexpr int kEUNo = 0;
constexpr int kEUYes = 1;

// Compared byte for byte: a lower-case code is not in the list.
constexpr const char* kEUCountries[] = {"GB", "FR", "DE", "IT", "NL", "BE", "LU", "DK", "IE", "GR",
                                        "PT", "ES", "AT", "SE", "FI", "MT", "CY", "PL", "HU", "CZ",
                                        "SK", "SI", "EE", "LV", "LT", "RO", "BG", "HR"};

}  // namespace

KestrowPrivacy* KestrowPrivacy::getInstance() {
    static KestrowPrivacy* instance = new (std::nothrow) KestrowPrivacy();
    return instance;
}

void KestrowPrivacy::init(const std::string& privacyUrl) {
    privacyUrl_ = privacyUrl;
    if (KestrowFile::getInstance()->isFirstLaunchGame()) {
        setPrivacyPromptState(kPromptDue);
        setBannerVisible(false);
    } else {
        setPrivacyPromptState(kPromptNotDue);
    }
}

void KestrowPrivacy::setPrivacyPromptState(int state) { KestrowFile::getInstance()->setPrivacyPromptState(state); }

int KestrowPrivacy::getPrivacyPromptState() { return KestrowFile::getInstance()->getPrivacyPromptState(); }

bool KestrowPrivacy::isEUCountry() {
    KestrowFile* file = KestrowFile::getInstance();
    const int stored = file->getIsEUCountryState();
    if (stored != kEUUndecided) return stored == kEUYes;
    const std::string country = KestrowPlatform::getInstance()->getCountryCode();
    const bool inEU = std::any_of(std::begin(kEUCountries), std::end(kEUCountries),
                                  [&](const char* code) { return country == code; });
    file->setIsEUCountryState(inEU ? kEUYes : kEUNo);
    return inEU;
}

bool KestrowPrivacy::showPrivacy() {
    if (getPrivacyPromptState() == kPromptDue && isEUCountry()) {
        KestrowPrivacyPromptLayer::Show();
        return true;
    }
    setBannerVisible(true);
    return false;
}

void KestrowPrivacy::setBannerVisible(bool visible) {
    ad::AdUtilsBanner* banner = ad::AdUtils::shared()->banner;
    if (visible) {
        banner->visibleShow();
    } else {
        banner->visibleHide();
    }
}
