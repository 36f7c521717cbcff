#pragma once
// The load order of one pool as a small graph: a root entry and, per entry, the entry to try next
// after a load and after a failure. A walk visits each entry at most once, and ends where an
// entry lacks the needed successor, where a link names no entry, or where a link leads back to an
// entry already visited. Engine thread only.
#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "json/Json.h"

namespace ad {

struct Preload_Strategy_Item {
    std::string adKey;
    std::string name;
    std::string platform;
    bool suc = false;
    bool fail = false;
    std::string suc_next;
    std::string fail_next;
};

class PreloadStrategy : public engine::Ref {
public:
    // Autoreleased; null only when memory runs out.
    static PreloadStrategy* create();

    void init(const json11::Json& strategy) { init(strategy, ""); }
    // Reads "root" and the "strategy" entries, each ad key being the entry name plus the suffix.
    void init(const json11::Json& strategy, const std::string& keySuffix);

    // The root becomes the current entry. Always true.
    bool start();
    // The walk moves on from the current entry; the argument is not consulted.
    void onAdPreloadSuccess(const std::string& adId);
    void onAdPreloadFailed(const std::string& adId);

    bool isRunning() const { return running_; }
    const std::string& getCurrentAdKey() const { return current_.adKey; }
    const std::string& getCurrentPlatform() const { return current_.platform; }
    const std::string& getRoot() const { return root_; }
    const std::map<std::string, Preload_Strategy_Item>& getEntries() const { return entries_; }

private:
    PreloadStrategy() = default;

    // Makes the named entry current, or ends the walk with a log line when it cannot.
    void moveTo(const std::string& name, const char* link);

    std::string root_;
    Preload_Strategy_Item current_;
    bool running_ = false;
    std::map<std::string, Preload_Strategy_Item> entries_;
    std::set<std::string> visited_;
};

}  // namespace ad
