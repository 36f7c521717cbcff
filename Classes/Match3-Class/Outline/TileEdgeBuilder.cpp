#include "Match3-Class/Outline/TileEdgeBuilder.h"

void TileEdgeBuilder::build(engine::Node*) {}

void TileEdgeBuilder::palaceAppear(const engine::Vec2&, float, float) {}

void TileEdgeBuilder::palaceDissapper(const engine::Vec2&, float, float) {}
