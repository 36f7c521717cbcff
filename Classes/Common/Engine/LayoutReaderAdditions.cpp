/*
 * Registers the game's node loaders by class name and an animator for "frameIndex" with the
 * engine's layout reader. The animator either sets a keyframe's value directly or makes a
 * LayoutFrameIndexTo between two keyframes.
 */
#include "Common/Engine/LayoutReaderAdditions.h"

#include <cstdint>

#include "Common/Engine/EXControlButtonLoader.h"
#include "Common/Engine/LayoutFrameIndexTo.h"
#include "Common/Engine/ProgressTimerLoader.h"
#include "Common/Engine/QuorLayoutParticleSystemQuadLoader.h"
#include "Common/Engine/YorvFrameActionSprite.h"
#include "Common/Engine/YorvFrameActionSpriteLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineProperties.h"

namespace {

// Keyframe values of "frameIndex" are bytes.
int32_t frameIndexOf(const json11::Json& value) { return static_cast<uint8_t>(value.int_value()); }

}  // namespace

void LayoutReaderAdditions::registerDefaultLoaders() {
    using engine::NodeLoaderLibrary;
    // The string is the class name looked up for a layout node, so it must match the layout files
    // exactly. Each call of the lambda makes a new loader.
    NodeLoaderLibrary::addDefaultLoader("YorvFrameActionSprite", [] { return YorvFrameActionSpriteLoader::create(); });
    NodeLoaderLibrary::addDefaultLoader("LayoutProgressTimerLoader", [] { return ProgressTimerLoader::create(); });
    NodeLoaderLibrary::addDefaultLoader("QuorParticleSystem",
                                        [] { return QuorLayoutParticleSystemQuadLoader::create(); });
    NodeLoaderLibrary::addDefaultLoader("LayoutProgressTimer", [] { return ProgressTimerLoader::create(); });
    NodeLoaderLibrary::addDefaultLoader("EXControlButton", [] { return EXControlButtonLoader::create(); });

    engine::TimelinePropertyAnimator frameIndex;
    frameIndex.set = [](engine::Node* node, const json11::Json& value) {
        // The cast keeps the low byte: 300 sets frame 44 and -1 sets 255. A value that is not a
        // number reads as 0.
        if (auto* sprite = dynamic_cast<YorvFrameActionSprite*>(node)) sprite->setFrameIndex(frameIndexOf(value));
    };
    frameIndex.tween = [](const json11::Json& from, const json11::Json& to, float duration) -> engine::ActionInterval* {
        // Both ends take the same byte conversion as the direct set, so the tween finishes on the
        // frame the keyframe would set. Keyframes 250 and 260 thus run down from 250 to 4.
        return LayoutFrameIndexTo::create(duration, frameIndexOf(from), frameIndexOf(to));
    };
    engine::TimelineProperties::registerAnimator("frameIndex", frameIndex);
}
