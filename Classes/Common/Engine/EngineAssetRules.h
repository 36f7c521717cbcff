#pragma once
// The game's rules for pictures, sprite frames and sounds that the engine cannot find as named.
// EngineSwitches plugs them into the engine's hooks; each consults its switch when it runs.
#include <string>

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

class EngineAssetRules {
public:
    // What a synchronous load of a missing picture gives: the default empty picture's texture
    // (one texture for every missing picture), or null when no default is set or the name is
    // "(null).tiff".
    static engine::Texture2D* missingPicture(const std::string& name);
    // The name to retry a picture under when it resolves to no file: the ".webp" form while its
    // switch is on, else "".
    static std::string retryPictureName(const std::string& name);
    // The sound file to use for a name: the ".ogg" file of the same stem when its switch is on
    // and that file exists, else the name itself. Engine thread only.
    static std::string soundFileName(const std::string& file);
    // Whether the device's API level allows the decoded-sound cache. A Java side that does not
    // answer (level 0) keeps the cache, the engine's usual player.
    static bool decodedSoundCacheAvailable();
    // A frame for a name the sprite-frame cache lacks: while the auto-add switch is on, a frame of
    // the whole picture of that name, registered in the cache under the name; else null.
    static engine::SpriteFrame* frameForMissingName(const std::string& name);
};
