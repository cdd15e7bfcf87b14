#include "app/features/duel/areas/balloon_sky_frame.h"

#include <QSet>

namespace zirvel {

namespace {

const Balloon* balloonOf(const BubblesExt& ext, int id)
{
    for (const Balloon& b : ext.balloons)
        if (b.id == id)
            return &b;
    return nullptr;
}

QRectF square(QPointF centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

}  // namespace

QColor balloonColour(int colorIndex)
{
    static const QRgb kPalette[] = {0xFF4DAEE5, 0xFFE95A8F, 0xFFE97A2B,
                                    0xFF8E5CD4, 0xFFFFD166, 0xFF0D9D88};
    const int i = ((colorIndex % 6) + 6) % 6;
    return QColor::fromRgba(kPalette[i]);
}

SkyFrame skyFrame(const BubblesExt& ext, const QHash<int, qint64>& presses, qint64 now,
                  QSizeF sky)
{
    SkyFrame frame;
    frame.base = balloonBaseSize(sky.height());
    auto geomOf = [&](const Balloon& b) {
        return balloonGeom(int(b.label.size()), b.x, frame.base, sky.width(), sky.height());
    };
    for (const Balloon& b : ext.balloons) {
        if (ext.hidden(b.id))
            continue;
        const double p = b.progressAt(now);
        if (!(p > 0 && p < 1))
            continue;
        const BalloonGeom g = geomOf(b);
        frame.balloons.push_back({b.id, QRectF(g.left, g.top(p), g.width, g.height()), g});
    }
    // A flash where the balloon was pressed, unless this player's pop of it bursts instead.
    for (auto it = presses.begin(); it != presses.end(); ++it) {
        const Balloon* b = balloonOf(ext, it.key());
        const qint64 age = now - it.value();
        if (!b || age < 0 || age >= kBalloonFlashMs)
            continue;
        const auto pop = ext.popped.constFind(b->id);
        if (pop != ext.popped.constEnd() && pop->by == u"you")
            continue;
        const BalloonGeom g = geomOf(*b);
        frame.flashes.push_back({b->id, double(age) / kBalloonFlashMs,
                                 square(g.center(b->progressAt(it.value())), 1.5 * g.width)});
    }
    // Bursts of pops by either player; one taken out unscored ("none") just vanishes.
    for (auto it = ext.popped.begin(); it != ext.popped.end(); ++it) {
        const BalloonPop& pop = it.value();
        const bool mine = pop.by == u"you";
        if (!mine && pop.by != u"opp")
            continue;
        const Balloon* b = balloonOf(ext, it.key());
        const qint64 age = now - pop.at;
        if (!b || age < 0 || age >= kBalloonBurstMs)
            continue;
        const qint64 moment = mine && presses.contains(b->id) ? presses.value(b->id) : pop.at;
        const double q = b->progressAt(moment);
        if (!(q > 0 && q < 1))
            continue;  // it had already left the sky
        const double r = mine ? frame.base : 0.8 * frame.base;
        frame.bursts.push_back({b->id, double(age) / kBalloonBurstMs, mine, pop.good,
                                square(geomOf(*b).center(q), 2 * r)});
    }
    return frame;
}

void prunePresses(QHash<int, qint64>& presses, const BubblesExt& ext, qint64 now)
{
    QSet<int> ids;
    for (const Balloon& b : ext.balloons)
        ids.insert(b.id);
    for (auto it = presses.begin(); it != presses.end();) {
        if (!ids.contains(it.key()) || (now - it.value()) / 1000 > 3)
            it = presses.erase(it);
        else
            ++it;
    }
}

bool skyNeedsFrames(const BubblesExt& ext, const QHash<int, qint64>& presses, qint64 now)
{
    for (const Balloon& b : ext.balloons)
        if (!ext.hidden(b.id) && b.progressAt(now) < 1)
            return true;
    for (const BalloonPop& pop : ext.popped)
        if (now - pop.at < kBalloonBurstMs)
            return true;
    for (qint64 at : presses)
        if (now - at < kBalloonFlashMs)
            return true;
    return false;
}

}  // namespace zirvel
