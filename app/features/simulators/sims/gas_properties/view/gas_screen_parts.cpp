#include "app/features/simulators/sims/gas_properties/view/gas_screen_parts.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/gas_properties/view/gas_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::gp {

namespace ui = platform::ui;

namespace {

constexpr double kGaugeWidth = 118;

}  // namespace

QColor GaugePainter::valueColour(double atm)
{
    return ui::interpolate(QColor::fromRgba(0xFF2FA84F), QColor::fromRgba(0xFFE0453B),
                           gaugeFraction(atm));
}

void GaugePainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const QPointF c(w / 2, 0.92 * h);
    const double r = 0.82 * h;
    const QRectF arc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt's angles run counter-clockwise in 1/16 degrees; screen angles run clockwise.
    auto sixteenths = [](double radians) { return int(std::lround(-radians * 180 / std::numbers::pi * 16)); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(0xFFDCE0E6), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(arc, sixteenths(0.86 * std::numbers::pi), sixteenths(1.28 * std::numbers::pi));
    const double f = gaugeFraction(m_atm);
    if (f > 0) {
        painter.setPen(QPen(valueColour(m_atm), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(arc, sixteenths(0.86 * std::numbers::pi),
                        sixteenths(f * 1.28 * std::numbers::pi));
    }
    const double a = gaugeNeedleAngle(m_atm);
    painter.setPen(QPen(ink(), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c, c + 0.86 * r * QPointF(std::cos(a), std::sin(a)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink());
    painter.drawEllipse(c, 4, 4);
    painter.restore();
}

// --- stage ---

GasStage::GasStage(QGraphicsWidget* readouts, QGraphicsWidget* rightPanel, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_box(new ui::PainterView)
    , m_readouts(readouts)
    , m_right(rightPanel)
{
    m_box->setObjectName(QStringLiteral("gas-box"));
    adopt(m_box);
    adopt(m_readouts);
    if (m_right)
        adopt(m_right);
}

void GasStage::show(const GasSim& sim)
{
    m_box->setPainter(std::make_shared<GasPainter>(sim));
}

QSizeF GasStage::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void GasStage::arrange(const QRectF& content)
{
    // The card on the right (the gauge) stands beside the chamber, not over its corner.
    QRectF box = content;
    if (m_right) {
        const QSizeF right = measure(m_right, QSizeF(kGaugeWidth, -1));
        place(m_right, QRectF(QPointF(content.right() - right.width(), content.top() + 6), right));
        box.setRight(std::max(box.left(), content.right() - right.width() - 8));
    }
    place(m_box, box);
    const QSizeF readouts = measure(m_readouts, QSizeF(box.width() / 2, -1));
    place(m_readouts, QRectF(box.topLeft() + QPointF(8, 6), readouts));
}

// --- gauge card ---

GasGaugePanel::GasGaugePanel(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("gas-gauge"));
    m_dial = new ui::PainterView(std::make_shared<GaugePainter>(0));
    m_dial->setObjectName(QStringLiteral("gas-gauge-dial"));
    m_value = simText(gasPressureText(0), AppText::display(15, {.color = AppColors::ink, .weight = 900}),
                      1, 10.0);
    m_value->setObjectName(QStringLiteral("gas-gauge-value"));
    m_value->setTextAlign(Qt::AlignCenter);
    auto* caption = simText(QStringLiteral("Даралт"),
                            AppText::body(11, {.color = AppColors::inkSoft, .weight = 800}));
    caption->setTextAlign(Qt::AlignCenter);
    // What the kPa are of: the box the reading stands for.
    auto* scale = simText(QStringLiteral("Бөөм = 1 ммоль хий · эхэндээ 1 л"),
                          AppText::body(9.5, {.color = AppColors::inkSoft, .weight = 700}), 2, 9.0);
    scale->setObjectName(QStringLiteral("gas-gauge-scale"));
    scale->setTextAlign(Qt::AlignCenter);
    auto* column = new ui::Column;
    column->add(new ui::SizedBox(QSizeF(106, 66), m_dial), ui::CrossAlign::Center);
    column->add(m_value, ui::CrossAlign::Stretch);
    column->add(caption, ui::CrossAlign::Stretch);
    column->add(scale, ui::CrossAlign::Stretch);
    m_card = simCard(column, simBox(ui::withAlpha(Qt::white, 0.92), ink(), 2, 14),
                     QMarginsF(4, 4, 4, 6));
    adopt(m_card);
}

void GasGaugePanel::show(double atm, double kPa)
{
    m_dial->setPainter(std::make_shared<GaugePainter>(atm));
    const QString text = gasPressureText(kPa);
    if (m_value->text() != text)
        m_value->setText(text);
}

QString GasGaugePanel::valueText() const
{
    return m_value->text();
}

QSizeF GasGaugePanel::measureContent(QSizeF) const
{
    return {kGaugeWidth, measure(m_card, QSizeF(kGaugeWidth, -1)).height()};
}

void GasGaugePanel::arrange(const QRectF& content)
{
    place(m_card, content);
}

QString gasPressureText(double kPa)
{
    return trArgs(QStringLiteral("{0} кПа"), {numText(kPa, 0)});
}

QString gasKelvinText(double kelvin)
{
    return QStringLiteral("🌡 ") + QString::number(std::lround(kelvin)) + QStringLiteral(" K");
}

QGraphicsWidget* gasPumpPill(const QString& key, const QString& label, const QColor& colour,
                             std::function<void()> onTap)
{
    auto* content = new ui::Row;
    content->setSpacing(4);
    content->setCrossAlign(ui::CrossAlign::Center);
    content->add(kitIcon(KitIcon::add, 20, AppColors::white));
    // A point of room after the word: a label placed half a pixel off, as the pill after a
    // wider one can be, snaps to whole pixels and would reach past its row by one.
    content->add(new ui::Padding(QMarginsF(0, 0, 1, 0),
                                 simText(label, AppText::display(14, {.color = AppColors::white, .weight = 900}),
                                         1, 10.0)));
    auto* button = new StickerButton(content, std::move(onTap));
    button->setBackground(ui::overWhite(colour, 0.9).rgba());
    button->setPadding(QMarginsF(12, 8, 13, 8));
    button->setRadius(999);
    button->setBorderWidth(2.5);
    button->setDepth(3);
    button->setObjectName(key);
    return button;
}

QGraphicsWidget* gasRemoveButton(const QString& key, std::function<void()> onTap)
{
    auto* button = kitIconButton(KitIcon::remove, std::move(onTap), AppColors::white,
                                 AppColors::ink, 40);
    button->setObjectName(key);
    return button;
}

QGraphicsWidget* gasHeatRow(const QString& key, double heat, std::function<void(double)> onChanged,
                            bool fitValue)
{
    return simSliderRow({.key = key,
                         .label = QStringLiteral("Дулаан"),
                         .valueLine = zirvel::tr(gasHeatWord(heat)),
                         .value = heat,
                         .min = 0,
                         .max = 1,
                         .colour = QColor::fromRgba(0xFFE8863F),
                         .onChanged = std::move(onChanged),
                         .labelWidth = 150,
                         .fitValue = fitValue});
}

}  // namespace zirvel::gp
