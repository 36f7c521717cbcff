/*
 * Puts the process-wide fake ad network on fixed delays and counts shows from the back end's
 * recorded calls.
 */
#include "ScriptedAds.h"

#include "kestrow_sdk/fakes/FakeJavaAdNetwork.h"

namespace marlowen {

void ScriptedAds::install(platform::FakeJavaBackend& java) {
    adfake::FakeJavaAdNetwork& network = adfake::FakeJavaAdNetwork::shared();
    network.reset();
    adfake::AdScript script;
    script.startDelay = 0.0f;
    script.loadDelay = kLoadSeconds;
    script.showDelay = 0.0f;
    script.closeDelay = kShowSeconds;
    network.setDefaultScript(script);
    network.install(java);
}

void ScriptedAds::reset() { adfake::FakeJavaAdNetwork::shared().reset(); }

// The call list is read but not cleared: two recorded shows add 2, and a second update before the
// caller clears them adds 2 more.
void ScriptedAds::update(const platform::FakeJavaBackend& java) {
    for (const auto& call : java.calls()) {
        if (call.method.classPath == adfake::FakeJavaAdNetwork::kClassPath && call.method.name == "show") ++shown_;
    }
}

}  // namespace marlowen
