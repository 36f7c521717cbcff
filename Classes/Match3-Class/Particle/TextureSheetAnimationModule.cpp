/*
 * Slices a sheet texture into equal cells and hands the resulting sprite frames, in order, to the
 * particle system that owns the module. Enabling drives it: onEnable asks generateSpriteFrame for
 * one frame per index and passes on those that are not null.
 */
#include "Match3-Class/Particle/TextureSheetAnimationModule.h"

#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Log.h"

void TextureSheetAnimationModule::onEnable(bool enabled) {
    auto* owner = dynamic_cast<QuorParticleSystemQuad*>(getOwner());
    if (!enabled || owner == nullptr) return;
    if (sheet != nullptr && frameCount > 0 && (columns <= 0 || rows <= 0)) {
        engine::Log::format(engine::LogLevel::Warning, "TextureSheetAnimationModule",
                            "particle file \"%s\": a sheet of %g x %g cells has no frames", owner->getJsonFile().c_str(),
                            columns, rows);
        return;
    }
    for (int i = 0; i < frameCount; ++i) {
        if (engine::SpriteFrame* frame = generateSpriteFrame(i)) owner->addSpriteFrame(frame);
    }
}

engine::SpriteFrame* TextureSheetAnimationModule::generateSpriteFrame(int index) {
    // A grid without cells would divide by zero.
    if (sheet == nullptr || columns <= 0 || rows <= 0) return nullptr;
    const int cell = index + startFrame;
    const int perRow = static_cast<int>(columns);
    const engine::Size size = sheet->getContentSize();
    frameWidth = size.width / columns;
    frameHeight = size.height / rows;
    // With 4 columns and 2 rows, cell 5 gives column 1 and fromStart 1; row order 1 then picks row
    // 1, other orders row 0. A column count between 0 and 1 truncates perRow to 0, hence the test
    // before the modulo.
    const int column = perRow == 0 ? cell : cell % perRow;
    const int fromStart = perRow == 0 ? 0 : cell / perRow;
    const int row = rowOrder == 1 ? fromStart : static_cast<int>(rows) - 1 - fromStart;
    return engine::SpriteFrame::createWithTexture(
        sheet, engine::Rect(static_cast<float>(column) * frameWidth, static_cast<float>(row) * frameHeight, frameWidth,
                            frameHeight),
        false, engine::Vec2::ZERO, engine::Size(frameWidth, frameHeight));
}
