#include "app/features/simulators/sims/gas_pressure/view/gas_pressure_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel::gpr {

namespace ui = platform::ui;

namespace {

// Two arrows pressing on a bar: squeeze.
class CompressIcon final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double w = size.width(), h = size.height(), m = h / 2;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(AppColors::muted), 2.2, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawLine(QPointF(0.5 * w, 0.15 * h), QPointF(0.5 * w, 0.85 * h));
        for (const double side : {-1.0, 1.0}) {
            const double tip = 0.5 * w + side * 0.12 * w, tail = 0.5 * w + side * 0.45 * w;
            painter.drawLine(QPointF(tail, m), QPointF(tip, m));
            painter.drawLine(QPointF(tip + side * 0.14 * w, m - 0.18 * h), QPointF(tip, m));
            painter.drawLine(QPointF(tip + side * 0.14 * w, m + 0.18 * h), QPointF(tip, m));
        }
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QColor GasPressurePainter::pistonColour(double redness)
{
    return ui::interpolate(QColor::fromRgba(AppColors::teal), QColor::fromRgba(AppColors::red),
                           redness);
}

void GasPressurePainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, w - 4, h - 4), 18, 18);
    painter.setBrush(ui::withAlpha(Qt::white, 0.5));
    painter.setPen(QPen(ink(), 3));
    painter.drawPath(frame);
    painter.setClipPath(frame);
    painter.setBrush(pistonColour(m_redness));
    painter.setPen(QPen(ink(), 2));
    painter.drawRect(QRectF(m_pistonX * w, 4, 14, h - 8));
    const double r = kGprRadius * std::min(w, h);
    painter.setBrush(QColor::fromRgba(AppColors::pink));
    painter.setPen(QPen(ink(0.5), 1.5));
    for (const QPointF& p : m_particles)
        painter.drawEllipse(QPointF(p.x() * w, p.y() * h), r, r);
    painter.restore();
}

GasPressureSimulator::GasPressureSimulator(QGraphicsItem* parent)
    : SimModelScreen(parent, 14, QStringLiteral("gpr-stage"))
{
    setObjectName(QStringLiteral("gas-pressure"));
    auto* title = simText(QStringLiteral("Хийн даралт — Бойлын хууль"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    m_line = simText({}, AppText::body(12, {.color = AppColors::muted}), 2, 9.0);
    m_line->setObjectName(QStringLiteral("gpr-line"));

    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(
        new ui::SizedBox(QSizeF(26, 22), new ui::PainterView(std::make_shared<CompressIcon>())));
    row->addFlex(simSliderRow({.key = QStringLiteral("gpr-volume"),
                               .value = m_model.volume(),
                               .min = GasPressureBox::kMinVolume,
                               .max = GasPressureBox::kMaxVolume,
                               .colour = QColor::fromRgba(AppColors::yellow),
                               .onChanged = [this](double v) { setVolume(v); },
                               .layout = SimSliderRowDef::Layout::sliderOnly}),
                 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    row->add(simText(QStringLiteral("Эзлэхүүн"),
                     AppText::body(12, {.color = AppColors::muted, .weight = 800})));

    auto* scale = simText(QStringLiteral("Бүлүүр бүр гадна байхад хайрцаг дахь агаарын даралт 100 кПа; "
                                         "температур тогтмол."),
                          AppText::body(11, {.color = AppColors::muted}), 2, 9.0);
    scale->setObjectName(QStringLiteral("gpr-scale"));
    setColumnBody({{title}, {m_line, 6}, {m_stage, 6, kGprAspect}, {row, 6}, {scale, 4}});
    showLine();
    start();
}

void GasPressureSimulator::setVolume(double volume)
{
    m_model.setVolume(volume);
    showLine();
    showFrame();
}

QString GasPressureSimulator::pressureLine() const
{
    return m_line->text();
}

void GasPressureSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<GasPressurePainter>(m_model));
}

void GasPressureSimulator::showLine()
{
    const QString line =
        trArgs(QStringLiteral("Даралт: {0}   ·   Эзлэхүүнийг багасгах тусам даралт ихэснэ."),
               {trArgs(QStringLiteral("{0} кПа"), {QString::number(m_model.pressure())})});
    if (m_line->text() != line)
        m_line->setText(line);
}

}  // namespace zirvel::gpr
