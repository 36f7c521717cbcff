#pragma once
// The outcome of one app-conversion send as its reply handler hears it: the attributing
// channel, campaign, customer id, country and price, or a failure with its message. It lives
// only while the handler runs.
#include <cstdint>
#include <string>

enum S2SRESULT_TYPE : int32_t {
    S2SRESULT_TYPE_Attributed = 0,
    S2SRESULT_TYPE_NotAttributed = 1,
    S2SRESULT_TYPE_Failure = 2,
};

class AdMobResponseEvent {
public:
    // A null text leaves its field empty.
    AdMobResponseEvent(const char* channel, const char* subchannel, const char* material, const char* country,
                       float price, S2SRESULT_TYPE resultType);

    // A failure record: empty texts, price 0, result type 2 and the message.
    static AdMobResponseEvent failure(const std::string& message);

    void SetErrorMsg(std::string message) { errorMsg_ = std::move(message); }
    std::string GetChannel() const { return channel_; }
    std::string GetSubchannel() const { return subchannel_; }
    std::string GetMaterial() const { return material_; }
    std::string GetCountry() const { return country_; }
    std::string GetErrorMsg() const { return errorMsg_; }
    float GetPrice() const { return price_; }
    S2SRESULT_TYPE GetResultType() const { return resultType_; }

private:
    std::string channel_;
    std::string subchannel_;
    std::string material_;
    std::string country_;
    float price_ = 0.0f;
    S2SRESULT_TYPE resultType_ = S2SRESULT_TYPE_Failure;
    std::string errorMsg_;
};

// The reply handler of a send: a plain function; null when nobody listens.
using AdMobReplyHandler = void (*)(AdMobResponseEvent* response);
