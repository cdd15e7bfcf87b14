#include "app/features/simulators/sims/functional_group/view/functional_group_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/functional_group/model/functional_group.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::fg {

namespace ui = platform::ui;

namespace {

QColor ink()
{
    return QColor::fromRgba(AppColors::ink);
}

void disc(QPainter& painter, QPointF centre, double radius, const QColor& fill, double ring,
          const QString& label, double fontSize)
{
    painter.setPen(QPen(ink(), ring));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.setFont(discLabelFont(label, radius, ring, fontSize));
    painter.setPen(Qt::white);
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.drawText(box, Qt::AlignCenter, label);
}

// "Спирт   ( −OH )": the class and the group's formula, each translated.
QString groupHeading(const FgGroupDef& g)
{
    return zirvel::tr(QString::fromUtf8(g.compoundClass)) + QStringLiteral("   ( ") +
           zirvel::tr(QString::fromUtf8(g.formula)) + QStringLiteral(" )");
}

}  // namespace

QFont discLabelFont(const QString& label, double radius, double ring, double largest)
{
    QFont font = AppText::display(largest, {.weight = 900}).font();
    // Inside the ring, with a little white each side: «−COOH» shrinks to its disc.
    const double room = 1.7 * (radius - ring);
    const double width = QFontMetricsF(font).horizontalAdvance(label);
    if (width > room && width > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * room / width))));
    return font;
}

void GroupPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    simPaintStageCard(painter, size, 18);

    const GroupPicture p = groupPicture(size, m_carbons);
    const double s = p.scale;
    painter.setPen(QPen(ink(), 3 * s));
    for (size_t i = 0; i + 1 < p.carbons.size(); ++i)
        painter.drawLine(p.carbons[i], p.carbons[i + 1]);
    painter.drawLine(p.carbons.back(), p.group);
    for (const QPointF& c : p.carbons)
        disc(painter, c, p.carbonRadius, QColor(0x49, 0x50, 0x57), 2 * s, QStringLiteral("C"),
             20 * s);
    disc(painter, p.group, p.groupRadius, m_color, 2.5 * s, zirvel::tr(m_group), 17 * s);
    painter.restore();
}

bool GroupPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const GroupPainter&>(old);
    return o.m_group != m_group || o.m_carbons != m_carbons;
}

FunctionalGroupSimulator::FunctionalGroupSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
{
    setObjectName(QStringLiteral("functional-group"));
    m_body = new platform::ui::Slot;
    setBody(m_body);
    rebuild();
}

void FunctionalGroupSimulator::select(int index)
{
    m_selected = std::clamp(index, 0, int(kGroups.size()) - 1);
    rebuild();
}

void FunctionalGroupSimulator::rebuild()
{
    const FgGroupDef& group = kGroups[size_t(m_selected)];
    auto* picture = new ui::PainterView(std::make_shared<GroupPainter>(
        QString::fromUtf8(group.formula), QColor::fromRgba(group.color), group.chainCarbons));
    picture->setObjectName(QStringLiteral("fg-picture"));
    ui::Column* column = simPictureColumn(
        {.heading = groupHeading(group),
         .headingSize = 20,
         .headingKey = QStringLiteral("fg-heading"),
         .line = QStringLiteral("Гинжинд үйлчлэгч бүлэг залгаснаар нэгдлийн анги "
                                "тодорхойлогдоно."),
         .picture = picture,
         .aspect = 2.1});
    column->addSpacing(8);
    auto* example = simText(trArgs(QStringLiteral("🧪 Жишээ: {0}"),
                                   {zirvel::tr(QString::fromUtf8(group.example))}),
                            AppText::body(13, {.color = AppColors::ink, .weight = 800}), 1, 9.0);
    example->setTextAlign(Qt::AlignCenter);
    example->setObjectName(QStringLiteral("fg-example"));
    column->add(example, ui::CrossAlign::Stretch);
    column->addSpacing(10);

    auto* chips = new ui::Flow;
    chips->setSpacing(8);
    chips->setRunSpacing(8);
    chips->setRunAlign(ui::MainAlign::Center);
    for (int i = 0; i < int(kGroups.size()); ++i) {
        const bool on = i == m_selected;
        auto* text = simText(QString::fromUtf8(kGroups[size_t(i)].formula),
                             AppText::body(14, {.color = on ? AppColors::white : AppColors::ink,
                                                .weight = 900}));
        auto* chip = new StickerButton(text, [this, i] { select(i); });
        chip->setPadding(QMarginsF(14, 8, 14, 8));
        // White rather than see-through: the chip's ink shadow lies beneath it.
        chip->setBackground(on ? kGroups[size_t(i)].color : AppColors::white);
        chip->setDepth(on ? 5 : 3);
        chip->setObjectName(QStringLiteral("fg-group-%1").arg(i));
        chips->add(chip);
    }
    column->add(chips, ui::CrossAlign::Stretch);
    m_body->setChild(column);
}

}  // namespace zirvel::fg
