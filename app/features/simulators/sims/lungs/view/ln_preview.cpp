#include "app/features/simulators/sims/lungs/view/ln_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"
#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"
#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"

#include <QPainter>

namespace zirvel::lungs {

const LnJar& lnPreviewJar()
{
    static const LnJar jar = [] {
        LnJar j;
        j.reset();
        j.setSheet(1);
        j.advance(4);
        return j;
    }();
    return jar;
}

const LnSpiro& lnPreviewSpiro()
{
    static const LnSpiro spiro = [] {
        LnSpiro s;
        s.advance(8);
        s.deepBreath();
        s.advance(4);
        s.fullOut();
        s.advance(14);
        return s;
    }();
    return spiro;
}

void LnPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    // A row inset by 6: the jar takes 4 parts, a gap of 4, the chart 6 parts.
    const QRectF row = QRectF(QPointF(0, 0), size).adjusted(6, 6, -6, -6);
    if (row.width() <= 4 || row.height() <= 0)
        return;
    const double part = (row.width() - 4) / 10;
    const LnJar& jar = lnPreviewJar();
    const LnSpiro& spiro = lnPreviewSpiro();
    p.save();
    p.translate(row.topLeft());
    LnJarPainter(jar.sheet, jar.balloonVolume, false, LnFlow::none, LnFlow::none, 0, 0)
        .paint(p, QSizeF(4 * part, row.height()));
    p.translate(4 * part + 4, 0);
    LnSpiroPainter(spiro.samples(), spiro.time, 26, lnMaxLitres(spiro.person), spiro.vol().residual, std::nullopt,
                   std::nullopt, 0, 9.5)
        .paint(p, QSizeF(6 * part, row.height()));
    p.restore();
}

QGraphicsWidget* bioLungsPreview()
{
    return bioPreviewView(std::make_shared<LnPreviewPainter>(), QStringLiteral("ln-preview"));
}

}  // namespace zirvel::lungs
