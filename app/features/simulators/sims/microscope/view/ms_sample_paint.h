#pragma once
// Drawing the slides in sample micrometres, and the kept pictures that a field shows. A slide
// is drawn once per stain and 5 % zoom step, in square tiles of the sample kept as images in
// device pixels, so a repaint draws only the few tiles the round field meets, wherever the slide
// has been pushed; the eight most recent zoom keys are kept, the oldest is released first.
#include "app/features/simulators/sims/microscope/model/ms_drawing.h"
#include "app/features/simulators/sims/microscope/model/ms_sample.h"

#include <QPainter>
#include <QRectF>

namespace zirvel::microscope {

inline constexpr double kMsTileUm = 512;
// At most this many tiles are kept in all (a drag across the slide at ×40 meets far more).
inline constexpr int kMsKeptTiles = 48;
inline constexpr int kMsKeptPictures = 8;
// A tile is drawn in this many bands of rows, so making one can be spread over frames.
inline constexpr int kMsTileBands = 16;

// One slide at `pixelsPerUm` (for the level of detail and the thinnest lines). With a tile, only
// the small shapes that reach into the tile (cells, walls, stomata, fibres, specks); without,
// the whole slide with its ground, rim, letter and bubbles.
void msDrawSample(QPainter& p, const MsSample& sample, MsSlide slide, MsStain stain, double pixelsPerUm,
                    const QRectF& tile = {});

// Draws the kept tiles of the slide that meet `visibleUm` (making those not yet kept), at the
// zoom step of `pixelsPerUm`. The painter's transform maps micrometres to the screen. At most
// `newBands` bands of tiles are drawn by one call (negative: all it needs), so a new slide, stain
// or objective fills the field over several frames instead of stalling one; a tile shows once
// it is whole; with `bandMs`, more bands follow those while the call has taken less than that
// many milliseconds. Bands left once the tiles in view are whole go to those meeting `aheadUm`
// (where a drag is taking the field). Returns how many tiles in view are still to be made.
int msReplaySample(QPainter& p, MsSlide slide, MsStain stain, double pixelsPerUm, const QRectF& visibleUm,
                     int newBands = -1, const QRectF& aheadUm = {}, double bandMs = 0);

// How many tiles meeting `visibleUm` a replay would still have to make, for a screen with
// `deviceRatio` device pixels to a pixel.
int msTilesToMake(MsSlide slide, MsStain stain, double pixelsPerUm, const QRectF& visibleUm, double deviceRatio);

// For tests and benches: the kept zoom keys, oldest first, the tiles kept under them and how
// many tiles were finished and bands drawn since the last clear.
QStringList msKeptPictureKeys();
int msKeptTileCount();
int msRecordedTiles();
int msDrawnBands();
void msClearPictures();

}  // namespace zirvel::microscope
