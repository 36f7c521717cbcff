/*
 * Builds particle systems from layout files by overriding the hooks for the property types that
 * emitters use. Each override first casts the node and compares the name, then calls the matching
 * setters; most names it does not claim go to NodeLoader, which applies the plain node properties
 * or logs them. The texture can arrive by two paths, as a whole picture or as a sprite frame, and
 * a layout switch decides which property name the sprite-frame path listens to.
 */
#include "engine/layout/ParticleSystemQuadLoader.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/layout/LayoutSwitches.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/BlendFunc.h"

namespace engine {

namespace {

// Gives null for a node of another class, which a derived loader's createNode could return. The
// hooks test for that and leave such a node to the base.
ParticleSystemQuad* asParticles(Node* node) { return dynamic_cast<ParticleSystemQuad*>(node); }

}  // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
    auto* loader = new ParticleSystemQuadLoader();
    loader->autorelease();
    return loader;
}

Node* ParticleSystemQuadLoader::createNode(Node*, LayoutReader*) { return ParticleSystemQuad::create(); }

// The number is checked against the range of its enum before the cast, so no mode outside it
// reaches the particle system. A positionType of 2 is accepted, while an emitterMode of 2 falls
// through to the base and is logged as unexpected.
void ParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                              int value, LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "emitterMode" && (value == 0 || value == 1))
        p->setEmitterMode(static_cast<ParticleSystem::Mode>(value));
    else if (p != nullptr && name == "positionType" && value >= 0 && value <= 2)
        p->setPositionType(static_cast<ParticleSystem::PositionType>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

// The node's "anchorPoint" has this type too and gets to the base through the last branch.
void ParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                                     const Vec2& point, LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "posVar")
        p->setPosVar(point);
    else if (p != nullptr && name == "gravity")
        p->setGravity(point);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                                     LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "emissionRate")
        p->setEmissionRate(value);
    else if (p != nullptr && name == "duration")
        p->setDuration(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

// The node's "tag" shares this type, so the base call is needed for it.
void ParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                                       LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "totalParticles")
        p->setTotalParticles(value);
    else
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

// Looks the name up in a table of setter pairs instead of a long chain of comparisons. For "life"
// with [1.5, 0.25] it calls setLife(1.5) and then setLifeVar(0.25). A new property of this type
// needs just a new row.
void ParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name,
                                                        const LayoutFloatVar& v, LayoutReader* reader) {
    using Setter = void (ParticleSystem::*)(float);
    struct Pair {
        const char* name;
        Setter value;
        Setter variance;
    };
    // Static, so the table is set up once and not on each call. The setters are members of the
    // ParticleSystem base and can be called on the quad subclass.
    static const Pair pairs[] = {
        {"life", &ParticleSystem::setLife, &ParticleSystem::setLifeVar},
        {"startSize", &ParticleSystem::setStartSize, &ParticleSystem::setStartSizeVar},
        {"endSize", &ParticleSystem::setEndSize, &ParticleSystem::setEndSizeVar},
        {"startSpin", &ParticleSystem::setStartSpin, &ParticleSystem::setStartSpinVar},
        {"endSpin", &ParticleSystem::setEndSpin, &ParticleSystem::setEndSpinVar},
        {"angle", &ParticleSystem::setAngle, &ParticleSystem::setAngleVar},
        {"speed", &ParticleSystem::setSpeed, &ParticleSystem::setSpeedVar},
        {"tangentialAccel", &ParticleSystem::setTangentialAccel, &ParticleSystem::setTangentialAccelVar},
        {"radialAccel", &ParticleSystem::setRadialAccel, &ParticleSystem::setRadialAccelVar},
        {"startRadius", &ParticleSystem::setStartRadius, &ParticleSystem::setStartRadiusVar},
        {"endRadius", &ParticleSystem::setEndRadius, &ParticleSystem::setEndRadiusVar},
        {"rotatePerSecond", &ParticleSystem::setRotatePerSecond, &ParticleSystem::setRotatePerSecondVar},
    };
    if (ParticleSystemQuad* p = asParticles(node)) {
        for (const Pair& pair : pairs) {
            // The property name is a std::string, so this compares the text and not the pointers.
            if (name != pair.name) continue;
            (p->*pair.value)(v.value);
            (p->*pair.variance)(v.variance);
            return;
        }
    }
    NodeLoader::onHandlePropTypeFloatVar(node, parent, name, v, reader);
}

// Colour and variance are set together, so a property in the file replaces both and cannot leave
// an old variance behind.
void ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                                          const LayoutColor4FVar& color, LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "startColor") {
        p->setStartColor(color.color);
        p->setStartColorVar(color.variance);
    } else if (p != nullptr && name == "endColor") {
        p->setEndColor(color.color);
        p->setEndColorVar(color.variance);
    } else {
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, name, color, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                         const BlendFunc& blendFunc, LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "blendFunc")
        p->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}

// A null texture leaves the system's present one in place. The property still counts as handled,
// so nothing is logged here for a picture that could not be had.
void ParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name,
                                                       Texture2D* texture, LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "texture") {
        if (texture != nullptr) p->setTexture(texture);
    } else {
        NodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
    }
}

// With the switch off, a frame under "texture" is used and other names, "displayFrame" among them,
// are dropped without a log line. With it on, "displayFrame" is used and the rest, now including
// "texture", go to the base and are logged. A null frame changes nothing in either case.
void ParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                           SpriteFrame* frame, LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    // Asked anew for each property, so a change of the game's setting takes effect without a new
    // loader. Unset counts as off.
    const bool fromFrame = LayoutSwitches::on(LayoutSwitches::shared().particleTextureFromFrame);
    if (p != nullptr && name == (fromFrame ? "displayFrame" : "texture")) {
        // The whole frame geometry is handed over, not just the texture, because a frame may be a
        // rotated or trimmed part of a larger sheet.
        if (frame != nullptr)
            p->setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                                  frame->getOriginalSize());
    } else if (fromFrame) {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
}

// Passing other names on keeps "visible" and "ignoreAnchorPointForPosition" working for particle
// nodes.
void ParticleSystemQuadLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                     LayoutReader* reader) {
    ParticleSystemQuad* p = asParticles(node);
    if (p != nullptr && name == "emitFirstFrameEnabled")
        p->setEmitFirstFrameEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
