#pragma once
// The cut of the fossil dig: six rock layers with their fossils, the ground, sky and bushes,
// under dust wherever a cell is not brushed clean; over it the marks of the exposed finds, the
// layer numbers and, during a drag, the brush in its cloud of dust. The still underground is
// recorded once per canvas size; a brush stroke repaints only the dust and the marks.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_dig.h"
#include "platform/ui/paint/painter_view.h"

#include <QSizeF>
#include <optional>

namespace zirvel {

// The fossil of a find in rect: the largest 2.4 : 1 box centred in it, shadow pass first.
void eePaintFossil(QPainter& p, const bio::BioKitLook& look, EeFind find, const QRectF& rect);
// The box the fossil fills.
QRectF eeFossilBox(const QRectF& rect);

// The dust colour over layer index i: sand moved 28 % of the way to the layer's rock.
QRgb eeDustColour(int layer);

// Numbers a painter reports about its last paint, for tests and the bench.
struct EeDigPaintStats {
    int fringeOvals = 0;
    int dustRects = 0;
    int outlines = 0;
    int badges = 0;
    int ageLabels = 0;
    double layerDiscRadius = 0;
    double labelSize = 0;
};

class EeDigPainter : public platform::ui::Painter {
public:
    struct Inputs {
        const EeDig* dig = nullptr;  // read, never changed; every change comes with a new version
        int version = 0;
        std::optional<EeFind> selected;
        std::optional<EeFind> flagged;
        std::optional<QPointF> brushPoint;  // in the canvas's pixels
        bool ordered = false;
        double labelSize = 0;  // 10 is used when smaller
    };
    explicit EeDigPainter(Inputs in, EeDigPaintStats* stats = nullptr);

    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const Inputs& inputs() const { return m_in; }

private:
    void paintDust(QPainter& p, QSizeF size) const;
    void paintMarks(QPainter& p, QSizeF size) const;
    void paintBrush(QPainter& p, QSizeF size) const;

    Inputs m_in;
    EeDigPaintStats* m_stats;
};

// The underground picture of a canvas (rock, fossils, sky, ground, bushes), as recorded.
void eePaintUnderground(QPainter& p, const bio::BioKitLook& look, QSizeF size);

}  // namespace zirvel
