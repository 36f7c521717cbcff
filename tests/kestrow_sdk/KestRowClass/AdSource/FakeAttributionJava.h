#pragma once
// The attribution Java class played on a fake back end: each static method is recorded, and the
// social network's answer, the install-referrer texts and the server date, when a test set
// them, come back at once through the native entry points (an unset answer never comes). The
// advertising id is stored where the Java side stores it, the engine's settings store.
#include <optional>
#include <string>

#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourcePlatformUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "platform/FakeJavaBackend.h"

namespace testsupport {

class FakeAttributionJava {
public:
    std::optional<std::string> facebookAnswer;
    std::optional<std::string> referrerApiAnswer;
    std::optional<std::string> referrerBroadcastAnswer;
    std::optional<int> serverDate;

    void install(platform::FakeJavaBackend& backend) {
        backend_ = &backend;
        using Utils = adsource::AdSourcePlatformUtils;
        answerWith("callFacebookApi_engine", [this] {
            if (facebookAnswer) Utils::receiveFacebookApi(*facebookAnswer);
        });
        answerWith("callGoogleReferrerApi", [this] {
            if (referrerApiAnswer) Utils::receiveGoogleReferrerApi(*referrerApiAnswer);
        });
        answerWith("requestGoogleReferrerBroadcast", [this] {
            if (referrerBroadcastAnswer) Utils::receiveGoogleReferrerBroadcast(*referrerBroadcastAnswer);
        });
        answerWith("sendUserRetain", [] {});
        answerWith("requestServerDate", [this] {
            if (serverDate) {
                KestrowPlatform::getInstance()->setLongForKey(adsource::AdSourceUtils::kServerLoginDateKey, *serverDate);
            }
        });
    }

    // The Java side learns the advertising id (both keys hold it).
    static void storeIdfa(const std::string& idfa) {
        engine::UserDefault::getInstance().setStringForKey(IDFATool::kIdfaKey, idfa);
        engine::UserDefault::getInstance().setStringForKey(IDFATool::kIdfaRealKey, idfa);
    }

    size_t callCount(const char* method) const { return backend_->callsTo(method).size(); }

private:
    template <class Answer>
    void answerWith(const char* method, Answer answer) {
        backend_->handle({adsource::AdSourcePlatformUtils::kClassPath, method, "()V"},
                         [answer](const platform::JavaCall&) {
                             answer();
                             return platform::JavaValue{};
                         });
    }

    platform::FakeJavaBackend* backend_ = nullptr;
};

}  // namespace testsupport
