#include "app/features/simulators/sims/electro_cell/view/electro_cell_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/electro_cell/model/electro_cell_model.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel::ec {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kSpark = 0xFFFFD43B;

QColor argb(quint32 c, double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(c), alpha);
}

}  // namespace

QString ecVoltsText()
{
    return trArgs(QStringLiteral("{0} В"), {numText(kEcCellVolts, 2)});
}

void EcCellPainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0) return;
    const EcLayout l = ecLayout(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath frame;
    frame.addRoundedRect(l.frame, 18, 18);
    painter.setPen(QPen(ink(), 3));
    painter.setBrush(ui::withAlpha(Qt::white, 0.5));
    painter.drawPath(frame);
    painter.setClipPath(frame, Qt::IntersectClip);

    painter.setPen(QPen(ink(), 2.5));
    painter.setBrush(argb(0xFFBFE3F5, 0.8));
    painter.drawRoundedRect(l.zincBeaker, 8, 8);
    painter.setBrush(argb(chemColor(QStringLiteral("CuSO4")), 0.8));
    painter.drawRoundedRect(l.copperBeaker, 8, 8);

    painter.setPen(QPen(ink(), 2));
    painter.setBrush(argb(0xFF9AA5B1));
    painter.drawRoundedRect(l.zincRod, 4, 4);
    painter.setBrush(argb(0xFFD98A5B));
    painter.drawRoundedRect(l.copperRod, 4, 4);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(), 3));
    painter.drawPolyline(l.wire.data(), 3);
    painter.drawPolyline(l.wire.data() + 3, 3);

    painter.setPen(QPen(ink(), 2.5));
    painter.setBrush(argb(m_closed ? 0xFFFFE066 : 0xFFE9ECEF));
    painter.drawEllipse(l.bulb, l.bulbRadius, l.bulbRadius);
    if (m_closed) {
        painter.setPen(QPen(argb(kSpark), 2));
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            const QPointF d(std::cos(a), std::sin(a));
            painter.drawLine(l.bulb + d * 18, l.bulb + d * 24);
        }
    }

    const double w = size.width(), h = size.height();
    QPainterPath bridge(QPointF(l.zincBeaker.center().x(), 0.42 * h + 6));
    bridge.cubicTo(QPointF(0.3 * w, 0.42 * h - 30), QPointF(0.7 * w, 0.42 * h - 30),
                   QPointF(l.copperBeaker.center().x(), 0.42 * h + 6));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(argb(0xFFB2F2BB, 0.9), 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(bridge);
    painter.setPen(QPen(ink(0.3), 11, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(bridge);

    if (m_closed) {
        painter.setPen(QPen(ink(), 1));
        painter.setBrush(argb(kSpark));
        for (const QPointF& e : ecElectrons(l, m_t)) painter.drawEllipse(e, 4, 4);
    }
    // The poles' labels sit on the wire where it leaves each rod: a white tag keeps them clear
    // of the line running through them and of the electrons passing under them.
    const TextStyle label = AppText::body(13, {.color = AppColors::ink, .weight = 900});
    const QFontMetricsF metrics(label.font());
    for (const auto& [text, rod] : {std::pair{QStringLiteral("Zn −"), l.zincRod}, std::pair{QStringLiteral("Cu +"), l.copperRod}}) {
        const QPointF centre(rod.center().x(), rod.top() - 12);
        const double w = metrics.horizontalAdvance(text) + 8, h = metrics.height();
        painter.setPen(QPen(ink(), 1));
        painter.setBrush(ui::withAlpha(Qt::white, 0.92));
        painter.drawRoundedRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), 5, 5);
        simCentredText(painter, text, centre, label);
    }
    // The EMF the two half-cells give, written over the wire right of the bulb.
    const QString volts = ecVoltsText();
    const double vw = metrics.horizontalAdvance(volts);
    simCentredText(painter, volts, QPointF(l.bulb.x() + l.bulbRadius + 12 + vw / 2, l.wireY - 0.5 * metrics.height() - 2),
                   label);

    painter.restore();
}

ElectroCellSimulator::ElectroCellSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_ctrl(2000ms)
{
    setObjectName(QStringLiteral("electro-cell"));
    m_ctrl.setMuteQuery(ui::mutedWhileHidden(this));
    m_ctrl.addListener([this] { showPicture(); });

    m_picture = new ui::PainterView;
    m_picture->setObjectName(QStringLiteral("ec-picture"));
    ui::Column* column = simPictureColumn({.heading = QStringLiteral("Гальваник элемент"),
                                           .headingSize = 22,
                                           .headingKey = QStringLiteral("ec-title"),
                                           .line = QStringLiteral("Zn анод электроноо алдана; электронууд утсаар Cu "
                                                                  "катод руу урсаж гэрэл асаана."),
                                           .picture = m_picture,
                                           .aspect = 1.7});
    column->addSpacing(10);
    m_button = new ui::Slot;
    column->add(m_button, ui::CrossAlign::Center);
    setBody(column);
    buildButton();
    showPicture();
    m_ctrl.repeat();
}

ElectroCellSimulator::~ElectroCellSimulator()
{
    m_ctrl.stop();
}

void ElectroCellSimulator::toggle()
{
    m_closed = !m_closed;
    if (m_closed)
        m_ctrl.repeat();
    else
        m_ctrl.stop();
    buildButton();
    showPicture();
}

void ElectroCellSimulator::showPicture()
{
    m_picture->setPainter(std::make_shared<EcCellPainter>(m_ctrl.value(), m_closed));
}

void ElectroCellSimulator::buildButton()
{
    const QString label = m_closed ? QStringLiteral("💡 Хэлхээ залгаастай — дарж таслах")
                                   : QStringLiteral("🔌 Хэлхээ таслав — дарж залгах");
    auto* text = simText(label, AppText::display(14, {.color = AppColors::ink, .weight = 900}), 1, 10.0);
    text->setObjectName(QStringLiteral("ec-circuit-label"));
    auto* face = simCard(text, simBox(m_closed ? argb(0xFFFFD166) : ui::withAlpha(Qt::white, 0.6), ink(), 2.5, 14),
                         QMarginsF(16, 8, 16, 8));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ec-circuit"));
    area->setContent(face);
    ui::setSemantics(area, {.label = text->text(), .role = ui::SemanticsRole::Button, .selected = m_closed});
    area->setOnTap([this] { toggle(); });
    m_button->setChild(area);
}

}  // namespace zirvel::ec
