/*
 * Maps the named properties of a layout file onto the setters of one particle emitter. The
 * handlers share a pattern: cast the node to the emitter type, compare the property name, and call
 * the matching setter at once. A name that does not match is logged, stored as a custom property
 * or passed to the NodeLoader handler, depending on the value's type. This class holds no state of
 * its own between calls, so the result rests on the node and on the order in which the handlers
 * are called.
 */
#include "Common/Engine/QuorLayoutParticleSystemQuadLoader.h"

#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "engine/assets/SpriteFrame.h"

namespace {

using engine::LayoutPropertyType;
using Emitter = QuorLayoutParticleSystemQuad;

// Gives null for a null node as well as for a node of another class. The handlers test the result
// before using it, so a foreign node ends in their fallback branch.
Emitter* asEmitter(engine::Node* node) { return dynamic_cast<Emitter*>(node); }

}  // namespace

// The loader is returned autoreleased, so a caller that wants to keep it has to retain it.
QuorLayoutParticleSystemQuadLoader* QuorLayoutParticleSystemQuadLoader::create() {
    auto* loader = new QuorLayoutParticleSystemQuadLoader();
    loader->autorelease();
    return loader;
}

// Neither the parent nor the reader is used. The result is null when the emitter cannot be set up,
// and it is otherwise autoreleased by the factory.
engine::Node* QuorLayoutParticleSystemQuadLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return Emitter::create();
}

// The file stores the numeric value of the enumerator, which is cast as it stands. Renumbering
// Mode or PositionType would therefore change the meaning of existing layout files.
void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node*,
                                                                        const std::string& name, int value,
                                                                        engine::LayoutReader*) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "emitterMode") {
        p->setEmitterMode(static_cast<Emitter::Mode>(value));
    } else if (p != nullptr && name == "positionType") {
        p->setPositionType(static_cast<Emitter::PositionType>(value));
    } else {
        logUnexpectedProperty(node, name, LayoutPropertyType::IntegerLabeled);
    }
}

// Takes the two points that belong to the emitter. The parent and reader are named here only
// because the base handler needs them for other points.
void QuorLayoutParticleSystemQuadLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                               const std::string& name, const engine::Vec2& point,
                                                               engine::LayoutReader* reader) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "posVar") {
        p->setPosVar(point);
    } else if (p != nullptr && name == "gravity") {
        p->setGravity(point);
    } else {
        NodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
    }
}

void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node*,
                                                               const std::string& name, float value,
                                                               engine::LayoutReader*) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "emissionRate") {
        p->setEmissionRate(value);
    } else if (p != nullptr && name == "duration") {
        p->setDuration(value);
    } else {
        // Floats with other names are not lost: they are kept under their own name as custom
        // properties.
        addCustomProperty(name, engine::Value(value));
    }
}

void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                                 const std::string& name, int value,
                                                                 engine::LayoutReader* reader) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "totalParticles") {
        // This does more than store a number: it may allocate, it restarts the emitter, and with
        // the emission-rate switch off it derives the rate from the life held at that moment. A
        // count of 300 grows the storage made for 150, while 100 only lowers the limit.
        p->setTotalParticles(value);
    } else {
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

// Handles properties that carry a base value and a random spread, looked up in a table instead of
// a chain of comparisons. A new property of this kind needs just one more row.
void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeFloatVar(engine::Node* node, engine::Node*,
                                                                  const std::string& name,
                                                                  const engine::LayoutFloatVar& v,
                                                                  engine::LayoutReader*) {
    using Setter = void (QuorLayoutParticleSystem::*)(float);
    // One row: the name in the file and the two setters it feeds. The setter type points to
    // members of the base class, so a setter redeclared in the quad class would no longer fit the
    // table and the row would not compile.
    struct Pair {
        const char* name;
        Setter value;
        Setter variance;
    };
    // Built once and shared by all loaders, as it holds no data of a particular emitter.
    static const Pair pairs[] = {
        {"life", &Emitter::setLife, &Emitter::setLifeVar},
        {"startSize", &Emitter::setStartSize, &Emitter::setStartSizeVar},
        {"endSize", &Emitter::setEndSize, &Emitter::setEndSizeVar},
        {"startSpin", &Emitter::setStartSpin, &Emitter::setStartSpinVar},
        {"endSpin", &Emitter::setEndSpin, &Emitter::setEndSpinVar},
        {"angle", &Emitter::setAngle, &Emitter::setAngleVar},
        {"speed", &Emitter::setSpeed, &Emitter::setSpeedVar},
        {"tangentialAccel", &Emitter::setTangentialAccel, &Emitter::setTangentialAccelVar},
        {"radialAccel", &Emitter::setRadialAccel, &Emitter::setRadialAccelVar},
        {"startRadius", &Emitter::setStartRadius, &Emitter::setStartRadiusVar},
        {"endRadius", &Emitter::setEndRadius, &Emitter::setEndRadiusVar},
        {"rotatePerSecond", &Emitter::setRotatePerSecond, &Emitter::setRotatePerSecondVar},
    };
    if (Emitter* p = asEmitter(node)) {
        for (const Pair& pair : pairs) {
            // The whole name must match, including case. For "speed" with value 80 and variance
            // 20, the row calls setSpeed(80) and then setSpeedVar(20).
            if (name != pair.name) continue;
            (p->*pair.value)(v.value);
            (p->*pair.variance)(v.variance);
            // Leaving here keeps a handled property away from the log call below, which is reached
            // for an unknown name or a node that is not an emitter.
            return;
        }
    }
    logUnexpectedProperty(node, name, LayoutPropertyType::FloatVar);
}

// Each colour arrives together with its variance, and both are set in the same call, so one
// property never leaves the pair half updated.
void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeColor4FVar(engine::Node* node, engine::Node*,
                                                                    const std::string& name,
                                                                    const engine::LayoutColor4FVar& color,
                                                                    engine::LayoutReader*) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "startColor") {
        p->setStartColor(color.color);
        p->setStartColorVar(color.variance);
    } else if (p != nullptr && name == "endColor") {
        p->setEndColor(color.color);
        p->setEndColorVar(color.variance);
    } else {
        logUnexpectedProperty(node, name, LayoutPropertyType::Color4FVar);
    }
}

void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                                   const std::string& name,
                                                                   const engine::BlendFunc& blendFunc,
                                                                   engine::LayoutReader* reader) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "blendFunc") {
        // The emitter passes this blend function to its quad command when it draws.
        p->setBlendFunc(blendFunc);
    } else {
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
    }
}

// Applies the texture as a whole, with no trimming or rotation. It ends in the same
// setTextureWithRect as "displayFrame", so if a file gives both, the later one decides the
// picture.
void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeTexture(engine::Node* node, engine::Node*,
                                                                 const std::string& name, engine::Texture2D* texture,
                                                                 engine::LayoutReader*) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "texture") {
        p->setTexture(texture);
    } else {
        logUnexpectedProperty(node, name, LayoutPropertyType::Texture);
    }
}

void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                                     const std::string& name,
                                                                     engine::SpriteFrame* frame,
                                                                     engine::LayoutReader* reader) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "displayFrame") {
        // Takes the texture, rectangle, rotation and offset from the frame. A null frame is
        // ignored by the emitter, which then keeps the picture it had.
        p->setDisplayFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
}

// Mixes one emitter setting with two that apply to nodes in general. Those two are set here
// directly, since this handler does not call the base one.
void QuorLayoutParticleSystemQuadLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node*,
                                                               const std::string& name, bool value,
                                                               engine::LayoutReader*) {
    Emitter* p = asEmitter(node);
    if (p != nullptr && name == "emitFirstFrameEnabled") {
        // For a node that is not an emitter this name falls through to the last branch and is
        // stored as a custom property.
        p->setEmitFirstFrameEnabled(value);
    } else if (name == "visible") {
        // This branch and the next do not need the emitter cast, so they work on a node of any
        // class, but node must not be null.
        node->setVisible(value);
    } else if (name == "ignoreAnchorPointForPosition") {
        node->setIgnoreAnchorPointForPosition(value);
    } else {
        addCustomProperty(name, engine::Value(value));
    }
}
