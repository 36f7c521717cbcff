/*
 * Copies the custom properties of a layout into static members, one call of the property hook per
 * name and value. The loader has to be registered before the read, so that the reader can build
 * the class named in the layout.
 */
#include "Match3-Class/UI/VeeConfig.h"

#include "Match3-Class/UI/VeeConfigLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

float VeeConfig::_rainbowShot = 0;
float VeeConfig::_rainbowBeat = 0;
float VeeConfig::_iceTime = 0;
float VeeConfig::_veeSoundTime = 0;
std::string VeeConfig::_shake;

VeeConfig* VeeConfig::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("VeeConfig", VeeConfigLoader::create());
    return readLayer<VeeConfig>("veeConfig", library, true);
}

bool VeeConfig::onAssignLayoutCustomProperty(engine::Ref*, const std::string& name, const engine::Value& value) {
    // A further float property needs only a row here. A name that matches nothing leaves the
    // values alone, and the hook still returns true.
    const std::pair<const char*, float*> floats[] = {
        {"rainbowShot", &_rainbowShot}, {"rainbowBeat", &_rainbowBeat}, {"iceTime", &_iceTime}, {"veeSoundTime", &_veeSoundTime}};
    for (const auto& [key, field] : floats) {
        if (name == key) *field = value.asFloat();
    }
    if (name == "shake") _shake = value.asString();
    return true;
}
