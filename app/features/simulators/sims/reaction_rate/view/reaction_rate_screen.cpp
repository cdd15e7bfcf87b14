#include "app/features/simulators/sims/reaction_rate/view/reaction_rate_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::rr {

namespace ui = platform::ui;

namespace {

constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kGreen = 0xFF1A936F;

struct ExtraChip {
    RateExtra extra;
    const char* key;
    const char* label;
    quint32 colour;
};
constexpr ExtraChip kChips[] = {
    {RateExtra::none, "rr-extra-none", "Байхгүй", AppColors::muted},
    {RateExtra::catalyst, "rr-extra-catalyst", "Катализатор", kGreen},
    {RateExtra::inhibitor, "rr-extra-inhibitor", "Ингибитор", kRed},
};

QGraphicsWidget* sliderBlock(const QString& key, const QString& title, const QString& low,
                             const QString& high, double value,
                             std::function<void(double)> onChanged)
{
    auto* slider = new ui::Slider;
    slider->setObjectName(key + QStringLiteral("-slider"));
    slider->setRange(0, 1);
    slider->setValue(value);
    ui::SliderTheme theme;
    theme.activeTrack = QColor::fromRgba(0xFFFFD166);
    theme.thumb = QColor::fromRgba(0xFFFFC53D);
    slider->setTheme(theme);
    slider->setOnChanged(std::move(onChanged));
    // The end labels go under the track's ends, so the three tracks line up whatever their words.
    const TextStyle end = AppText::body(9, {.color = AppColors::muted, .weight = 700});
    auto* lowText = simText(low, end, 1, 7.0);
    auto* highText = simText(high, end, 1, 7.0);
    highText->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
    auto* ends = new ui::Row;
    ends->setSpacing(8);
    ends->addFlex(lowText, 1, ui::FlexFit::Tight);
    ends->addFlex(highText, 1, ui::FlexFit::Tight);
    auto* block = new ui::Column;
    block->setObjectName(key);
    block->add(simText(title, AppText::body(11, {.color = AppColors::ink, .weight = 900}), 1, 8.0),
               ui::CrossAlign::Stretch);
    block->add(new ui::SizedBox(QSizeF(-1, 26), slider), ui::CrossAlign::Stretch);
    block->add(ends, ui::CrossAlign::Stretch);
    return block;
}

}  // namespace

QColor rateBoxFill(double rate)
{
    return ui::withAlpha(
        ui::lerpColor(QColor::fromRgba(0xFFEAF4FB), QColor::fromRgba(0xFFFBE0D6), rate), 0.7);
}

std::vector<QPointF> rateMarkerPoints(QSizeF size)
{
    std::vector<QPointF> points;
    for (int i = 0; i < 5; ++i)
        points.emplace_back((0.16 + 0.17 * i) * size.width(),
                            (i % 2 == 0 ? 0.24 : 0.76) * size.height());
    return points;
}

namespace {

std::vector<BoxDisc> discsOf(const std::vector<QPointF>& positions, const RateConditions& c,
                             QSizeF size)
{
    const double r = particleRadius(c.surface) * std::min(size.width(), size.height());
    const QColor colour = ui::lerpColor(QColor::fromRgba(kBlue), QColor::fromRgba(kRed), rateOf(c));
    std::vector<BoxDisc> discs;
    const QRectF travel(QPointF(kRateLeft, kRateTop), QPointF(kRateRight, kRateBottom));
    for (const QPointF& p : positions)
        discs.push_back({discBoxPoint(p, travel, size, r), r, colour});
    if (c.extra == RateExtra::catalyst)
        for (const QPointF& m : rateMarkerPoints(size))
            discs.push_back({m, 1.25 * r, QColor::fromRgba(kGreen)});
    return discs;
}

}  // namespace

std::vector<BoxDisc> rateDiscs(const RateBox& box, QSizeF size)
{
    return discsOf(box.positions(), box.conditions(), size);
}

void RatePainter::paint(QPainter& painter, QSizeF size) const
{
    paintDiscBox(painter, size, rateBoxFill(rateOf(m_conditions)),
                 discsOf(m_discs, m_conditions, size));
    if (m_conditions.extra != RateExtra::inhibitor)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kRed), 3, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& m : rateMarkerPoints(size)) {
        painter.drawLine(m + QPointF(-6, -6), m + QPointF(6, 6));
        painter.drawLine(m + QPointF(-6, 6), m + QPointF(6, -6));
    }
    painter.restore();
}

ReactionRateSimulator::ReactionRateSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 14)
{
    setObjectName(QStringLiteral("reaction-rate"));
    m_rate = simText({}, AppText::display(18, {.color = AppColors::ink, .weight = 900}), 1, 10.0);
    m_rate->setObjectName(QStringLiteral("rr-rate"));
    m_ea = simText({}, AppText::body(11, {.color = AppColors::muted, .weight = 900}), 1, 8.0);
    m_ea->setObjectName(QStringLiteral("rr-ea"));
    m_ea->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
    auto* top = new ui::Row;
    top->setSpacing(10);
    top->setCrossAlign(ui::CrossAlign::Center);
    top->addFlex(m_rate, 3, ui::FlexFit::Tight);
    top->addFlex(m_ea, 2, ui::FlexFit::Tight);

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("rr-stage"));
    auto* work = new ui::Row;
    work->setSpacing(10);
    work->setCrossAlign(ui::CrossAlign::Stretch);
    work->addFlex(m_stage, 1, ui::FlexFit::Tight);
    work->addFlex(controls(), 1, ui::FlexFit::Tight);
    auto* bounded = new ui::SizedBox;
    bounded->setMaxSize(QSizeF(-1, 640));
    bounded->setChild(work);

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(top, ui::CrossAlign::Stretch);
    column->addFlex(bounded, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    setBody(column);
    showTexts();
    showFrame();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

ReactionRateSimulator::~ReactionRateSimulator() = default;

QGraphicsWidget* ReactionRateSimulator::controls()
{
    const RateConditions& c = m_box.conditions();
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(sliderBlock(QStringLiteral("rr-temperature"),
                            QStringLiteral("🌡️ Температур"), QStringLiteral("бага"),
                            QStringLiteral("өндөр"), c.temperature,
                            [this](double v) { setTemperature(v); }),
                ui::CrossAlign::Stretch);
    column->add(sliderBlock(QStringLiteral("rr-concentration"),
                            QStringLiteral("🧪 Концентраци"),
                            QStringLiteral("шингэрүүлсэн"), QStringLiteral("өтгөн"),
                            c.concentration, [this](double v) { setConcentration(v); }),
                ui::CrossAlign::Stretch);
    column->add(sliderBlock(QStringLiteral("rr-surface"),
                            QStringLiteral("🪨 Гадаргуугийн талбай"),
                            QStringLiteral("бүхэл бөөн"), QStringLiteral("нунтаг"), c.surface,
                            [this](double v) { setSurface(v); }),
                ui::CrossAlign::Stretch);
    column->addSpacing(4);
    column->add(simText(QStringLiteral("Нэмэлт бодис"),
                        AppText::body(10, {.color = AppColors::muted, .weight = 900}), 1, 8.0),
                ui::CrossAlign::Stretch);
    column->addSpacing(3);
    m_chips = new ui::Slot;
    column->add(m_chips, ui::CrossAlign::Stretch);
    column->addSpacing(5);
    m_explain =
        simText({}, AppText::body(10, {.color = AppColors::inkSoft, .weight = 700}), 4, 8.0);
    m_explain->setObjectName(QStringLiteral("rr-explain"));
    column->add(m_explain, ui::CrossAlign::Stretch);
    rebuildChips();
    // In a low window (a small one, or a zoomed one) the panel scrolls instead of running past
    // its card; when it fits it stays centred.
    auto* scroll = simScrollArea(column);
    scroll->setFillViewport(true);
    return simCard(scroll,
                   simBox(ui::withAlpha(Qt::white, 0.55), QColor::fromRgba(AppColors::ink), 2, 16),
                   QMarginsF(10, 6, 10, 6));
}

void ReactionRateSimulator::rebuildChips()
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    for (const ExtraChip& chip : kChips)
        row->addFlex(simChoiceChip({.key = QString::fromUtf8(chip.key),
                                    .label = QString::fromUtf8(chip.label),
                                    .selected = m_box.conditions().extra == chip.extra,
                                    .accent = QColor::fromRgba(chip.colour),
                                    .selectedAlpha = 1,
                                    .borderWidth = 1.6,
                                    .selectedBorderWidth = 2.4,
                                    .accentBorder = false,
                                    .textSize = 10,
                                    .padding = QMarginsF(6, 6, 6, 6),
                                    .onTap = [this, e = chip.extra] { setExtra(e); }}),
                     1, ui::FlexFit::Tight);
    m_chips->setChild(row);
}

void ReactionRateSimulator::setTemperature(double v)
{
    m_box.setTemperature(std::clamp(v, 0.0, 1.0));
    showTexts();
    showFrame();
}

void ReactionRateSimulator::setConcentration(double v)
{
    m_box.setConcentration(std::clamp(v, 0.0, 1.0));
    showTexts();
    showFrame();
}

void ReactionRateSimulator::setSurface(double v)
{
    m_box.setSurface(std::clamp(v, 0.0, 1.0));
    showTexts();
    showFrame();
}

void ReactionRateSimulator::setExtra(RateExtra extra)
{
    m_box.setExtra(extra);
    rebuildChips();
    showTexts();
    showFrame();
}

void ReactionRateSimulator::tick(platform::time::Micros elapsed)
{
    if (m_box.tick(elapsed) > 0)
        showFrame();
}

void ReactionRateSimulator::showTexts()
{
    m_rate->setText(
        trArgs(QStringLiteral("Урвалын хурд υ: {0}"), {zirvel::tr(rateName(m_box.rate()))}));
    m_ea->setText(trArgs(QStringLiteral("Идэвхжлийн энерги Eₐ: {0}"),
                         {zirvel::tr(activationText(m_box.conditions().extra))}));
    m_explain->setText(extraExplanation(m_box.conditions().extra));
}

void ReactionRateSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<RatePainter>(m_box));
}

}  // namespace zirvel::rr
