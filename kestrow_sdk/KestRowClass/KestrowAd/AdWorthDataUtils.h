#pragma once
// The user's accumulated ad worth over the life of the install: shows and worth (the sum of the
// eCPM values credited for shown ads) per ad key and in total, kept in the settings store. Every
// counted show is passed on to the milestone counters and the conversion-event sums. The totals
// are stored on their own and never recomputed from the per-key maps. Engine thread only.
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace ad {

class AdWorthDataUtils : public engine::Ref {
public:
    static constexpr const char* kWorthByKeyKey = "adwdu_213_adType";
    static constexpr const char* kTotalWorthKey = "adwdu_213_total";
    static constexpr const char* kShowsByKeyKey = "adwdu_213_adType_adShow";
    static constexpr const char* kTotalShowsKey = "adwdu_213_total_adShow";

    // Created and loaded on first use; kept for the process.
    static AdWorthDataUtils* getInstance();
    // Tests: a new process reads the store again.
    static void destroyInstance();

    float getUserTotalAdWorth() const { return totalWorth_; }
    int getUserTotalAdShow() const { return totalShows_; }
    float getUserTotalAdWorthForAdKey(const std::string& adKey) const;
    int getUserTotalAdShowForKey(const std::string& adKey) const;

    // Counts one show of the key with the worth (taken as it is, 0 included); the store is
    // written but not flushed.
    void addUserTotalAdWorthForAdType(const std::string& adKey, float worth);

    // Tests: told the name of each step of a counted show as it is taken.
    void setStepRecorder(std::function<void(const char* step)> recorder) { stepRecorder_ = std::move(recorder); }

private:
    AdWorthDataUtils() = default;
    ~AdWorthDataUtils() override = default;

    void _readLocalData();
    void step(const char* name) const {
        if (stepRecorder_) stepRecorder_(name);
    }

    static AdWorthDataUtils* instance_;

    float totalWorth_ = 0.0f;
    std::map<std::string, float> worthByKey_;
    int totalShows_ = 0;
    std::map<std::string, int> showsByKey_;
    std::function<void(const char*)> stepRecorder_;
};

}  // namespace ad
