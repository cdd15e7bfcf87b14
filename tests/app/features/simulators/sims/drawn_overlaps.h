#pragma once
// How often a particle box draws two particles inside each other over a run: after each step the
// box's discs as drawn (centre and radius in pixels, and the body each belongs to, so that the
// atoms of one molecule may overlap) are checked pair by pair.
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QString>
#include <cmath>
#include <functional>
#include <vector>

namespace zirvel::test {

struct DrawnDisc {
    QPointF centre;
    double radius = 0;
    int body = 0;
};

// The filled ellipses `painter` draws at `size`, each a body of its own.
inline std::vector<DrawnDisc> recordedDiscs(const platform::ui::Painter& painter, QSizeF size)
{
    platform::ui::RecordingDevice device(size.toSize().expandedTo({1, 1}));
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    std::vector<DrawnDisc> discs;
    for (const platform::ui::PaintRecord& r : device.records()) {
        if (r.kind != platform::ui::PaintRecord::Kind::Ellipse || !r.filled())
            continue;
        const QRectF b = r.deviceBounds();
        discs.push_back({b.center(), (b.width() + b.height()) / 4, int(discs.size())});
    }
    return discs;
}

struct OverlapRun {
    int overlaps = 0;    // pairs of other bodies drawn overlapping by more than the share
    double deepest = 0;  // the largest overlap seen, as a share of the two radii
    QString first;       // where the first overlap was seen
    size_t fewestDiscs = size_t(-1);
};

// Runs `steps` steps and, after each, counts the pairs of discs of different bodies whose overlap
// (the sum of their radii less their distance) is more than `share` of the sum of their radii.
inline OverlapRun drawnOverlapsOverRun(int steps, double share,
                                       const std::function<void(int)>& step,
                                       const std::function<std::vector<DrawnDisc>()>& discs)
{
    OverlapRun run;
    for (int s = 0; s < steps; ++s) {
        step(s);
        const std::vector<DrawnDisc> drawn = discs();
        run.fewestDiscs = std::min(run.fewestDiscs, drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                if (drawn[i].body == drawn[j].body)
                    continue;
                const double sum = drawn[i].radius + drawn[j].radius;
                const QPointF d = drawn[i].centre - drawn[j].centre;
                const double overlap = (sum - std::hypot(d.x(), d.y())) / sum;
                run.deepest = std::max(run.deepest, overlap);
                if (overlap > share) {
                    if (run.overlaps == 0)
                        run.first = QStringLiteral("step %1, discs %2 and %3, %4 % of their radii")
                                        .arg(s)
                                        .arg(i)
                                        .arg(j)
                                        .arg(std::lround(100 * overlap));
                    ++run.overlaps;
                }
            }
        }
    }
    return run;
}

}  // namespace zirvel::test
