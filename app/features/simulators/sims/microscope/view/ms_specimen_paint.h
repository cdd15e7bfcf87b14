#pragma once
// Drawing the slides in specimen micrometres, and the kept pictures that a field replays. A
// picture is recorded once per slide, stain and 5 % zoom step, in square tiles of the specimen,
// so a repaint replays only the tiles the round field meets; the eight most recent zoom keys
// are kept, the oldest is released first.
#include "app/features/simulators/sims/microscope/model/ms_drawing.h"
#include "app/features/simulators/sims/microscope/model/ms_specimen.h"

#include <QPainter>
#include <QRectF>

namespace zirvel::microscope {

inline constexpr double kMsTileUm = 512;
// How far the largest piece standing in a tile (a paper fibre, an onion cell) reaches out of it.
inline constexpr double kMsTileReachUm = 330;
inline constexpr int kMsKeptPictures = 8;

// One slide at `pixelsPerUm` (for the level of detail and the thinnest lines). With a tile, only
// the small pieces standing in the tile (cells, walls, stomata, fibres, specks); without, the
// whole slide with its ground, rim, letter and bubbles.
void msDrawSpecimen(QPainter& p, const MsSpecimen& specimen, MsSlide slide, MsStain stain, double pixelsPerUm,
                    const QRectF& tile = {});

// Replays the kept tiles of the slide that meet `visibleUm` (recording those not yet kept), at
// the zoom step of `pixelsPerUm`. The painter's transform maps micrometres to the screen.
void msReplaySpecimen(QPainter& p, MsSlide slide, MsStain stain, double pixelsPerUm, const QRectF& visibleUm);

// For tests and benches: the kept zoom keys, oldest first, the tiles kept under them and how
// many tiles were recorded since the last clear.
QStringList msKeptPictureKeys();
int msKeptTileCount();
int msRecordedTiles();
void msClearPictures();

}  // namespace zirvel::microscope
