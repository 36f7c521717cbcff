#pragma once
// One cell of the road the horse piece walks. From the neighbour whose road points into this
// cell and from its own direction it picks a picture ("origin", "line" or "angle") and a
// rotation; a cell nothing points into is the road's start and is reported to the horse.
#include <string>

#include "Match3-Class/Tile/TileObj.h"

class QCoreLayer;

class TileObjHorseRoad : public TileObj {
public:
    struct Look {
        std::string variant;
        float rotation = 0;
    };

    TileObjHorseRoad() = default;

    // data is the cell's road direction (tile-word bits 29-31; 0 at the road's end).
    void objInit(const engine::Vec2& logicPos, int data) override;
    void playOutAni(float delay) override;
    // Lights the road when the horse walks it.
    void playHorseRoadLight();

    int getPrevDir() const { return prevDir_; }
    int getRoadDir() const { return roadDir_; }
    const std::string& getRoadVariant() const { return roadVariant_; }
    float getRoadRotation() const { return rotation_; }

    // The picture and rotation for the side the road enters from (0 at the start) and the
    // direction it leaves in.
    static Look lookFor(int prevDir, int roadDir);
    // The light timeline of a road cell.
    static std::string lightTimeline(const std::string& variant, int prevDir, int roadDir);

private:
    // The side a neighbouring road enters this cell from, 0 when none points here.
    int findPrevDir() const;

    int prevDir_ = 0;
    int roadDir_ = 0;
    QCoreLayer* road_ = nullptr;  // child of the road cell
    std::string roadVariant_;
    float rotation_ = 0;
};
