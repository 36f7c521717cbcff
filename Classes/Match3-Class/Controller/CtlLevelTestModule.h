#pragma once
// A level test that the launch's level-pack check can run: it reads its part of the remote
// configuration, decides which level set (or variant) the player gets, and applies the decision
// once the pack is unpacked. The two tests are singletons; the check keeps the one chosen for
// the launch. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace json11 {
class Json;
}

inline constexpr const char* EVENT_FINISH_CHECK = "EVENT_FINISH_CHECK";
// User data: the pack's url, a std::string.
inline constexpr const char* EVENT_DOWNLOAD_URL = "EVENT_DOWNLOAD_URL";

class CtlLevelTestModule {
public:
    virtual ~CtlLevelTestModule() = default;

    // Forgets the previous configuration and reads the test's entries from this one.
    virtual void parseCfg(const json11::Json& cfg) = 0;
    // Draws one candidate and asks for its pack, or ends the check when there is nothing to get.
    virtual void checkLevelUpdate() = 0;
    // The chosen pack is unpacked: applies the decision.
    virtual void downloadSuccess() = 0;

    // A configuration field: a decimal integer held in a JSON string; 0 for anything else.
    static int32_t intField(const json11::Json& entry, const std::string& key);
    // The index of one of count candidates: 0 without a draw for a single one.
    static int32_t drawIndex(size_t count);
    // The level test's switch of the player to another level set and group: the match-three
    // side's globals, "CANDY_TEST" in the Java preference store, the statistics record and the
    // retention reports.
    static void switchLevelType(int32_t levelType);

protected:
    // Dispatch "EVENT_FINISH_CHECK" / "EVENT_DOWNLOAD_URL"; the check reacts inside the call.
    static void dispatchFinish();
    static void dispatchDownload(const std::string& url);
    // The chosen candidate's pack: asked for, or the check ends when it has no url.
    static void requestPack(const std::string& url);
};
