#include "app/features/simulators/sims/hydrocarbon_chain/view/hydrocarbon_chain_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/hydrocarbon_chain/model/hydrocarbon_chain.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::hc {

namespace ui = platform::ui;

namespace {

QColor ink()
{
    return QColor::fromRgba(AppColors::ink);
}

}  // namespace

void ChainPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    simPaintStageCard(painter, size, 18);

    const ChainDrawing d = chainDrawing(m_carbons, size);
    const double s = d.scale;
    painter.setPen(QPen(ink(), 3 * s, Qt::SolidLine, Qt::RoundCap));
    for (size_t i = 1; i < d.carbons.size(); ++i)
        painter.drawLine(d.carbons[i - 1], d.carbons[i]);
    const double hr = d.carbonRadius / 2;
    for (size_t i = 0; i < d.carbons.size(); ++i) {
        for (const QPointF& h : d.hydrogens[i]) {
            painter.setPen(QPen(ink(), 2 * s));
            painter.drawLine(d.carbons[i], h);
        }
    }
    // Every atom carries its letter.
    painter.setFont(AppText::display(hr * 1.1, {.weight = 900}).font());
    for (const auto& hs : d.hydrogens) {
        for (const QPointF& h : hs) {
            painter.setPen(QPen(ink(), 1.5 * s));
            painter.setBrush(QColor(0xDE, 0xE2, 0xE6));
            painter.drawEllipse(h, hr, hr);
            painter.setPen(ink());
            painter.drawText(QRectF(h - QPointF(hr, hr), QSizeF(2 * hr, 2 * hr)), Qt::AlignCenter,
                             QStringLiteral("H"));
        }
    }
    QFont font = AppText::display(d.carbonRadius, {.weight = 900}).font();
    painter.setFont(font);
    for (const QPointF& c : d.carbons) {
        painter.setPen(QPen(ink(), 2 * s));
        painter.setBrush(QColor(0x49, 0x50, 0x57));
        painter.drawEllipse(c, d.carbonRadius, d.carbonRadius);
        painter.setPen(Qt::white);
        const QRectF box(c - QPointF(d.carbonRadius, d.carbonRadius),
                         QSizeF(2 * d.carbonRadius, 2 * d.carbonRadius));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("C"));
    }
    painter.restore();
}

bool ChainPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const ChainPainter&>(old).m_carbons != m_carbons;
}

HydrocarbonChainSimulator::HydrocarbonChainSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_carbons(kMinCarbons)
{
    setObjectName(QStringLiteral("hydrocarbon-chain"));
    m_body = new platform::ui::Slot;
    setBody(m_body);
    rebuild();
}

void HydrocarbonChainSimulator::step(int delta)
{
    m_carbons = std::clamp(m_carbons + delta, kMinCarbons, kMaxCarbons);
    rebuild();
}

void HydrocarbonChainSimulator::rebuild()
{
    auto* picture = new ui::PainterView(std::make_shared<ChainPainter>(m_carbons));
    picture->setObjectName(QStringLiteral("hc-picture"));
    ui::Column* column = simPictureColumn(
        {.heading = zirvel::tr(alkaneName(m_carbons)) + QStringLiteral("   ")
                    + alkaneFormula(m_carbons),
         .headingSize = 22,
         .headingKey = QStringLiteral("hc-heading"),
         .line = QStringLiteral("Нүүрстөрөгчийн тоог нэмэхэд алкан гинж уртсана. C бүр "
                                "4 холбоотой."),
         .picture = picture,
         .aspect = 2.0});
    column->addSpacing(10);

    const SimCounterButtons buttons = simCounterButtons({.key = QStringLiteral("hc-carbons"),
                                                         .look = SimCounterLook::sticker,
                                                         .value = m_carbons,
                                                         .min = kMinCarbons,
                                                         .max = kMaxCarbons,
                                                         .onStep = [this](int d) { step(d); },
                                                         .stickerSize = 54,
                                                         .whitePlus = true,
                                                         .dimmedOpacity = 0.35});
    auto* count = simText(QString::number(m_carbons) + QStringLiteral(" C"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}));
    count->setObjectName(QStringLiteral("hc-count"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addStretch();
    row->add(buttons.minus);
    row->addSpacing(18);
    row->add(count);
    row->addSpacing(18);
    row->add(buttons.plus);
    row->addStretch();
    column->add(row, ui::CrossAlign::Stretch);
    m_body->setChild(column);
}

}  // namespace zirvel::hc
