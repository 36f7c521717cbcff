#pragma once
// The remote configuration: the JSON document {"ad", "parameters"} that steers the service layer.
// At start-up the copy the accounts service sent for this application version in an earlier run
// is loaded, or the shipped "ad.json" on a version's first run; the install's statistics
// samplings are drawn from its parameters once, and a forced update may be demanded. A newer
// document from the service is stored for the next start; its parameters apply at once.
// Engine thread only.
#include <string>

#include "json/Json.h"

class KestrowServerConfig {
public:
    static constexpr const char* kShippedFile = "ad.json";

    static KestrowServerConfig* getInstance();
    // Tests: forget the instance.
    static void destroyInstance();

    // The start-up load, the samplings and the forced-update rule.
    void init();
    // The document loaded at start-up (not one stored later in the run).
    json11::Json getJsonServerConfig() const { return configuration_; }
    std::string getServerConfig();
    void setServerConfig(const std::string& text);
    // The parameter's text; "" when there are no parameters, no such key, or a value not a text.
    std::string getParametersForKey(const std::string& key) const;
    // Takes the parameters of a new document and applies the forced-update rule.
    void updateJsonParameters(const std::string& document);
    // Whether the installed version is below "GV" while the network is available.
    bool isGameUpdatePrompt();
    // Shows the update dialog for "GVPN", or for the own package when it is empty.
    void gameUpdateToStore();

private:
    KestrowServerConfig() = default;

    void readParameters(const json11::Json& document);
    void drawSampling(int state, const char* rateKey, const char* stateLog, const char* drawLog, void (*store)(int));
    void applyForcedUpdate();

    json11::Json configuration_;
    json11::Json parameters_;
};
