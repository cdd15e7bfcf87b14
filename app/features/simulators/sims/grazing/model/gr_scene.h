#pragma once
// Where everything of the steppe scene goes: the looks of the landscape tiles, the bare patches,
// the drifts, the tufts, bushes and weeds that follow the cover, and the herd, all scattered by
// the painters' hash so a scene with the same inputs is the same in every frame. Pure geometry;
// the painter draws it with the kit's figures.
#include <QPointF>
#include <QSizeF>

#include <vector>

namespace zirvel::grazing {

struct GrSceneInput {
    double grass = 1;   // cover, 0..1
    double height = 1;  // sward height, 1 ungrazed, 0 eaten to the ground
    int sheep = 0;
    int goats = 0;
    double snow = 0;    // 0..1
    bool zud = false;
    double dry = 0;     // strength of the drought tint
    int seed = 0;

    bool operator==(const GrSceneInput&) const = default;
};

enum class GrItemKind { tuft, grazedTuft, wormwood, weed, sheep, goat };

struct GrSceneItem {
    double y = 0;  // drawing order, back to front
    GrItemKind kind = GrItemKind::tuft;
    int index = 0;  // number within its kind
    QPointF pos;    // base
    double scale = 1;
    bool mirrored = false;
    bool brown = false;  // goats only
};

struct GrSceneOval {
    QPointF centre;
    double halfWidth = 0;
    double halfHeight = 0;
};

struct GrSceneFlake {
    QPointF centre;
    double radius = 0;
};

struct GrSceneLayout {
    double k = 1;       // general scale
    double kp = 1;      // plant scale
    double v = 1;       // soft-shadow unit
    double horizon = 0;
    double tileScale = 1;
    double fieldTop = 0;
    double grazedLook = 0;  // stepped to tenths
    double winterLook = 0;  // stepped to tenths
    std::vector<GrSceneOval> drifts;
    std::vector<GrSceneOval> patches;  // outer ovals; the inner one follows from each
    std::vector<GrSceneItem> items;    // sorted back to front
    std::vector<GrSceneFlake> flakes;

    int count(GrItemKind kind) const;
};

// round(clamp(x, 0, 1) · 10) / 10.
double grStepTenth(double x);

// Empty for an empty size.
GrSceneLayout grSceneLayout(const GrSceneInput& in, QSizeF size);

}  // namespace zirvel::grazing
