#pragma once
// The microscope's card in the catalogue: a still field of view of an iodine-stained onion peel,
// sharp at ×100, drawn by the field painter the lab uses.
#include "app/features/simulators/sims/microscope/model/ms_sample.h"

class QGraphicsWidget;

namespace zirvel::microscope {

// The instrument the card shows, made on first use and kept for the run.
const MsScope& msPreviewScope();

QGraphicsWidget* bioMicroscopePreview();

}  // namespace zirvel::microscope
