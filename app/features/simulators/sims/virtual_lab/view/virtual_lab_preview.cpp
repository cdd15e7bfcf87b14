#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_preview.h"

#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"

#include <QPainter>

namespace zirvel::vl {

void VirtualLabPreviewPainter::paint(QPainter& painter, QSizeF size) const
{
    QPainter* p = &painter;
    p->setRenderHint(QPainter::Antialiasing);
    const double x0 = (size.width() - 124) / 2;
    const double yb = (size.height() + 120) / 2;
    constexpr quint32 kWater = 0xFFBFE3F5;
    paintLabThermometer(p, QRectF(QPointF(x0, yb - 80), QPointF(x0 + 10, yb - 6)), 0.45);
    const auto glass =
        labGlass(LabVessel::beaker, QRectF(QPointF(x0 + 22, yb - 92), QPointF(x0 + 100, yb)));
    const double level = glass->levelY(0.58);
    paintGlassBack(p, *glass, kLabLook);
    paintGlassInside(p, *glass, [&](QPainter* in) {
        paintGlassLiquid(in, *glass, QColor::fromRgba(kWater), level);
        paintLabSediment(in, kLabLook, *glass, QColor::fromRgba(0xFFF4F4F0), 9, 2);
    });
    paintGlassSurface(p, *glass, kLabLook, QColor::fromRgba(kWater), level);
    paintGlassFront(p, *glass, kLabLook, std::nullopt, kWater, level);
    paintLabDropper(p, kLabLook, QColor::fromRgba(kWater), {x0 + 118, yb - 26}, 62);
}

VirtualLabPreview::VirtualLabPreview(QGraphicsItem* parent)
    : Align(Qt::AlignCenter, nullptr, parent)
{
    auto* face = new platform::ui::PainterView(std::make_shared<VirtualLabPreviewPainter>());
    face->setPreferredPainterSize({210, 120});
    face->resize(210, 120);
    add(face, Qt::AlignCenter);
}

}  // namespace zirvel::vl
