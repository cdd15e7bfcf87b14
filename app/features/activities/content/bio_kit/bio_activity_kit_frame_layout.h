#pragma once
// Where the structured-game frame puts its header, stage, tray and review panel for a size.
// Pure geometry, so the frame view and the tests share one computation.
#include "app/features/activities/content/bio_kit/bio_activity_kit_plan.h"

#include <QRectF>
#include <optional>

namespace zirvel::biokit {

struct BioFrameInput {
    QSizeF size;
    QString instruction;
    bool trayShown = false;
    // Chip labels in tray order; no plan is made without any.
    QStringList trayChips;
    std::function<bool(int)> chipVisible;
    ChipMeasure measure;
    // The band kept free under the header's texts for the check's pill.
    double pillBand = 0;
};

struct BioFrameGeometry {
    bool wide = false;
    double headerExtra = 0;  // d: the instruction's line of the header
    double trayHeight = 0;
    QRectF header;
    // The title's and the instruction's boxes in the header (the instruction's empty without one).
    QRectF title;
    QRectF instruction;
    QRectF stage;
    QRectF tray;    // empty when no tray is shown
    QRectF review;  // stage and tray together
    std::optional<BioChipPlan> plan;
    // Offsets of the DONE sticker from the left and bottom edges.
    double doneLeft = 20;
    double doneBottom = 18;
};

bool isWideFrame(QSizeF size);
BioFrameGeometry layoutBioFrame(const BioFrameInput& input);

}  // namespace zirvel::biokit
