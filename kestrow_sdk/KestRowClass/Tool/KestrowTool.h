#pragma once
// The utility object of the service layer: the service log, two random generators and random
// texts, the first-launch A/B pick and intervals, named stopwatches, path and file-name helpers,
// a one-level directory listing, the touch blocker of full-screen service layers, zip unpacking
// into the writable directory and four text codecs. Engine thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class KestrowTool {
public:
    // Created on first use (seeding the tool's MINSTD generator and rand() from the clock) and
    // kept for the process.
    static KestrowTool* getInstance();

    // The compact form: zlib, base64 with "-" and "_" for "+" and "/". All bytes, zero bytes too.
    virtual std::string decrypt(std::string text);
    // The scrambled payload form (PayloadScrambler) of the text up to its first zero byte.
    virtual std::string encrypt(std::string text);
    // "" for an empty text or one that does not decode.
    virtual std::string decompress(std::string text);
    virtual std::string compress(std::string text);

    // The service log. Off until switched on; while off, nothing is formatted or written.
    static void SetLogMode(bool on);
    static bool IsLogMode();
    static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void AdLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // a + (rand() modulo (b - a + 1)); a without a draw when b is below a.
    static int randomInt(int a, int b);
    // a + (the next MINSTD state modulo (b - a + 1)); a without a draw when b is below a.
    static int randomIntEx(int a, int b);
    // n characters of "a".."z" followed by "0".."9", each drawn by randomIntEx.
    static std::string randomString(int n);
    // a + (b - a) * rand() / 2147483647.
    static float randomFloat(float a, float b);

    static int getCurTimeSec();
    int getIntervalSecForFirstLaunch();
    int getIntervalMinForFirstLaunch();
    // The install day: 1 during the first 1440 minutes after the first launch, then 2, ...
    int getIntervalDayForFirstLaunch();
    std::string getCurrentLanguageCode();

    // During the first run: draws one of the count choices, stores it under the key in the Java
    // preference store and returns it (again on every call of that run). Later runs read it.
    int getABCTestForFirstLaunchRandom(const std::string& key, const int* choices, int count);
    // The same with a random integer of [low, high] in place of a list entry.
    int getABCTestForFirstLaunchRandomRange(const std::string& key, int low, int high);

    // Named stopwatches in wall-clock seconds and in processor milliseconds (one map for both).
    void setStartTime(const std::string& name);
    void resetStartTime(const std::string& name);
    // 0 for a stopwatch never started or reset; seconds since its start otherwise.
    int getIntervalTimeForStart(const std::string& name);
    void setStartTimeMsec(const std::string& name);
    int getIntervalTimeMsecForStart(const std::string& name);
    // Stops every stopwatch, as in a process that has started none. Makes no tool: a process
    // without one has none running.
    static void resetStopwatches();

    static bool isPath(const std::string& text);
    // What follows the last "/" or "\"; the whole text without either.
    static std::string getFileNameForPath(const std::string& path);
    // Whether a name taken from outside input may name a file directly inside a directory: not
    // empty, ".", or "..", and without a separator or a control character.
    static bool isPlainFileName(const std::string& name);
    // The text before / after the last "."; the whole text when it has none.
    static std::string getFileNameNoSuffix(const std::string& name);
    static std::string getSuffix(const std::string& name);
    // The names of the regular files directly inside the directory, in the order it yields them.
    static std::vector<std::string> getFilePathVector(const std::string& directory);

    // Copies the zip from the application package into the writable directory unless it is
    // there already, then unpacks it beside itself and deletes it.
    bool loadZIP(const std::string& zipName, const std::string& password);
    // Unpacks the archive into its own directory and deletes it. Entries that would land
    // outside that directory (absolute names, "..", backslashes, links) fail the unpacking.
    // The password is never logged.
    bool unCompress(const std::string& zipPath, const std::string& password);

    // Claims and swallows every touch that reaches the node while it is in the scene.
    static void swallowTouches(engine::Node* node);
    // Opens the own ad network's web site in the browser: the address of the deployment setting
    // "services.networkSiteUrl"; empty (the default) opens nothing.
    void openKestrowCpiUrl();

private:
    KestrowTool();

    std::map<std::string, int32_t> stopwatches_;
};
