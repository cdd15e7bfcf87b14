#pragma once
// The rotation mode's pasture: halves A (left) and B (right) with a fence between them. Above
// ground each half shows its cover and the animals grazing it; below ground the roots of its
// tufts reach as deep as its root reserve.
#include "app/features/simulators/sims/grazing/model/gr_year.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QStringList>
#include <vector>

class QPainter;

namespace zirvel::grazing {

// The slots (0 to 6) that hold a tuft at a cover: round(7·cover) tufts spread evenly.
std::vector<int> grHalfTuftSlots(double cover);
// round((1 − cover)·7) bare patches.
int grHalfPatchCount(double cover);
// The depth of a half's roots as a share of the full depth: 0.15 + 0.85·reserve.
double grHalfRootDepth(double roots);

struct GrHalfAnimal {
    QPointF pos;
    bool goat = false;
    bool brown = false;
    bool mirrored = false;
};
// The animals of half `half` (0 A, 1 B), farthest first, for a picture of the given size.
std::vector<GrHalfAnimal> grHalfAnimals(int half, int count, QSizeF size);

// Draws the halves; when `figures` is given, the kit figures drawn are appended in order.
void grPaintHalves(QPainter& p, const GrPasture& pasture, int animalsA, int animalsB, QSizeF size,
                   QStringList* figures = nullptr);

class GrHalvesPainter : public platform::ui::Painter {
public:
    GrHalvesPainter(GrPastureRef pasture, int animalsA, int animalsB)
        : m_pasture(std::move(pasture)), m_a(animalsA), m_b(animalsB)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // Only a different pasture record or different counts repaint.
    bool shouldRepaint(const Painter& old) const override;

private:
    GrPastureRef m_pasture;
    int m_a = 0;
    int m_b = 0;
};

}  // namespace zirvel::grazing
