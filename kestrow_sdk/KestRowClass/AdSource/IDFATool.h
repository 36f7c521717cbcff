#pragma once
// Hands the advertising id that the Java side stores under "adsource_idfa_real" to whoever asks:
// at once when it is there, otherwise from a check once a second, which gives up after its 30th
// failed look (counted over the tool's life). Engine thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class IDFATool : public engine::Ref {
public:
    using Callback = std::function<void(const std::string& idfa)>;

    static constexpr const char* kIdfaKey = "adsource_idfa";
    static constexpr const char* kIdfaRealKey = "adsource_idfa_real";
    static constexpr const char* kCheckKey = "IDFATool_check";
    static constexpr int kMaxFailedChecks = 30;

    static IDFATool* getInstance();
    // Tests: a new process (the check is unscheduled, queued callbacks dropped).
    static void destroyInstance();

    // The stored id, "" until the Java side has stored one.
    std::string getIDFAForUnity() const;
    void getIdfa(const Callback& callback);
    // The poll; the frame time is not used.
    void check(float dt);

    size_t queuedCallbackCount() const { return callbacks_.size(); }
    int failedCheckCount() const { return failedChecks_; }
    bool isChecking() const;

private:
    IDFATool() = default;
    ~IDFATool() override;

    std::vector<Callback> callbacks_;
    int failedChecks_ = 0;
};
