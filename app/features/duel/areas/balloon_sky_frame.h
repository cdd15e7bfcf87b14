#pragma once
// What the balloon sky shows at one moment, worked out from the clock: the balloons in the air,
// the short flash where this player pressed, and the bursts of both players' pops. Nothing is
// accumulated between frames.
#include "app/features/duel/areas/balloon_sky_geometry.h"
#include "app/state/duel_ext/bubbles_ext.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRectF>

namespace zirvel {

constexpr qint64 kBalloonFlashMs = 380;
constexpr qint64 kBalloonBurstMs = 700;

// The balloon palette; any index, negative ones too, picks one of six colours.
QColor balloonColour(int colorIndex);

struct SkyBalloon {
    int id = 0;
    QRectF box;  // body and string
    BalloonGeom geom;
};

struct SkyFlash {
    int id = 0;
    double progress = 0;  // 0..1 over the flash
    QRectF box;
};

struct SkyBurst {
    int id = 0;
    double progress = 0;  // 0..1 over the burst
    bool mine = false;
    bool good = false;
    QRectF box;
};

struct SkyFrame {
    double base = 48;
    QList<SkyBalloon> balloons;
    QList<SkyFlash> flashes;
    QList<SkyBurst> bursts;
};

// `presses`: this player's last press time per balloon id.
SkyFrame skyFrame(const BubblesExt& ext, const QHash<int, qint64>& presses, qint64 now,
                  QSizeF sky);

// Drops the presses of balloons no longer in the phase and those 4 s old or more.
void prunePresses(QHash<int, qint64>& presses, const BubblesExt& ext, qint64 now);

// Whether anything still moves or fades: a balloon still to rise or rising, a pop younger than
// the burst, a press younger than the flash.
bool skyNeedsFrames(const BubblesExt& ext, const QHash<int, qint64>& presses, qint64 now);

}  // namespace zirvel
