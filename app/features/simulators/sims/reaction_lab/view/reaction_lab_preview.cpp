#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_preview.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_block.h"

#include <QPainter>

namespace zirvel::rl {

void RlBeakerPainter::paint(QPainter& painter, QSizeF size) const
{
    QPainter* p = &painter;
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF rect(QPointF(4, 4), QPointF(size.width() - 1, size.height() - 2));
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    const auto glass = labGlass(LabVessel::beaker, rect);
    const double level = glass->levelY(0.7);
    const QColor liquid = QColor::fromRgba(m_liquid);
    paintGlassBack(p, *glass, kLabLook);
    paintGlassInside(p, *glass, [&](QPainter* in) {
        paintGlassLiquid(in, *glass, liquid, level);
        if (m_sediment)
            paintLabSediment(in, kLabLook, *glass, QColor::fromRgba(*m_sediment),
                             0.2 * size.height());
    });
    paintGlassSurface(p, *glass, kLabLook, liquid, level);
    paintGlassFront(p, *glass, kLabLook, std::nullopt, m_liquid, level);
}

bool RlBeakerPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const RlBeakerPainter&>(old);
    return o.m_liquid != m_liquid || o.m_sediment != m_sediment;
}

namespace {

QGraphicsWidget* flask(quint32 liquid, std::optional<quint32> sediment = std::nullopt)
{
    auto* view =
        new platform::ui::PainterView(std::make_shared<RlBeakerPainter>(liquid, sediment));
    view->setPreferredPainterSize({44, 60});
    view->resize(44, 60);
    return view;
}

QGraphicsWidget* sign(const QString& text)
{
    auto* t = new platform::ui::TextBlock(text);
    t->setFont(AppText::display(20, {.weight = 900}).font());
    t->setColor(QColor::fromRgba(AppColors::ink));
    return t;
}

}  // namespace

ReactionLabPreview::ReactionLabPreview(QGraphicsItem* parent)
    : Align(Qt::AlignCenter, nullptr, parent)
{
    setObjectName(QStringLiteral("reaction-lab-preview"));
    auto* row = new platform::ui::Row;
    row->setCrossAlign(platform::ui::CrossAlign::Center);
    row->setSpacing(4);
    row->add(flask(0xFF4FC3F7));
    row->add(sign(QStringLiteral("+")));
    row->add(flask(0xFFBFE3F5));
    row->add(sign(QString::fromUtf8("→")));
    row->add(flask(0xFFBFE3F5, 0xFF64B5F6));
    auto* box = new platform::ui::SizedBox({220, 108}, new platform::ui::Align(Qt::AlignCenter, row));
    add(box, Qt::AlignCenter);
}

}  // namespace zirvel::rl
