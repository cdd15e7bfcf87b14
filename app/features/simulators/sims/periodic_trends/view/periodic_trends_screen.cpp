#include "app/features/simulators/sims/periodic_trends/view/periodic_trends_screen.h"

#include "app/core/format/group_label.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_fading_box.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr std::chrono::milliseconds kFade{200};

QString trendTextOf(const TrendText& t)
{
    return t.args.isEmpty() ? zirvel::tr(t.source) : trArgs(t.source, t.args);
}

ui::BoxStyle tileStyle(Trend trend, int z, bool selected)
{
    return {.fill = trendFill(trend, z),
            .borderColor = selected ? ink() : ink(0.4),
            .borderWidth = selected ? 3.0 : 1.4,
            .radius = 8};
}

// The twenty tiles placed in their group columns and period rows of the space given.
class TrendGrid final : public ui::LayoutBox {
public:
    void addCell(int z, QGraphicsWidget* cell)
    {
        cell->setParentItem(this);
        m_cells.push_back({z, cell});
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        for (const auto& [z, cell] : m_cells)
            place(cell, trendCell(z, content.size()).translated(content.topLeft()));
    }

private:
    std::vector<std::pair<int, QGraphicsWidget*>> m_cells;
};

// The chips on top and, under them, the table and panel row held to the height its width
// allows; the two centred in the height given.
class TrendBody final : public ui::LayoutBox {
public:
    TrendBody(QGraphicsWidget* chips, QGraphicsWidget* row)
        : m_chips(chips)
        , m_row(row)
    {
        chips->setParentItem(this);
        row->setParentItem(this);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const double w = content.width();
        const double chipsHeight = measure(m_chips, QSizeF(w, -1)).height();
        const double rowHeight = std::clamp(content.height() - chipsHeight - 8, 0.0,
                                            trendRowMaxHeight(w));
        const double top =
            content.top() + std::max(0.0, (content.height() - chipsHeight - 8 - rowHeight) / 2);
        place(m_chips, QRectF(content.left(), top, w, chipsHeight));
        place(m_row, QRectF(content.left(), top + chipsHeight + 8, w, rowHeight));
    }

private:
    QGraphicsWidget* m_chips;
    QGraphicsWidget* m_row;
};

// The legend's bar: white to the trend colour.
class LegendBar final : public ui::Painter {
public:
    explicit LegendBar(QColor colour) : m_colour(colour) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        QLinearGradient g(0, 0, size.width(), 0);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, m_colour);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink(0.25), 1));
        painter.setBrush(g);
        const double r = size.height() / 2;
        painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), r, r);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const LegendBar&>(old).m_colour != m_colour;
    }

private:
    QColor m_colour;
};

}  // namespace

PeriodicTrendsSimulator::PeriodicTrendsSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("periodic-trends"));
    auto* grid = new TrendGrid;
    for (const BoaElement& e : kBoaElements) {
        auto* tile = new SimFadingBox(tileStyle(m_trend, e.z, e.z == m_z), kFade);
        m_cells[size_t(e.z - 1)] = tile;
        grid->addCell(e.z, lab_panel::tappable(tile, QStringLiteral("pt-el-")
                                                         + QLatin1String(e.symbol),
                                               zirvel::tr(QString::fromUtf8(e.name)),
                                               [this, z = e.z] { select(z); }));
    }
    auto* table = simCard(grid, simBox(ui::withAlpha(Qt::white, 0.55), ink(0.25), 1.6, 20),
                          QMarginsF(8, 8, 8, 8));
    table->setObjectName(QStringLiteral("pt-table"));
    m_chips = new ui::Slot;
    m_panel = new ui::Slot;

    auto* row = new ui::Row;
    row->addFlex(table, 11, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addSpacing(12);
    row->addFlex(m_panel, 7, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    setHeaderBody(new SimHeader(m_record, {},
                                {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty,
                                 .reset = false,
                                 .gapBeforeReset = 0}),
                  new TrendBody(m_chips, row), nullptr);
    restyleCells();
    rebuildChips();
    rebuildPanel();
}

PeriodicTrendsSimulator::~PeriodicTrendsSimulator() = default;

void PeriodicTrendsSimulator::chooseTrend(Trend trend)
{
    if (trend == m_trend)
        return;
    m_trend = trend;
    restyleCells();
    rebuildChips();
    rebuildPanel();
}

void PeriodicTrendsSimulator::select(int z)
{
    if (!boaElement(z) || z == m_z)
        return;
    m_z = z;
    restyleCells();
    rebuildPanel();
}

void PeriodicTrendsSimulator::restyleCells()
{
    for (const BoaElement& e : kBoaElements) {
        SimFadingBox* tile = m_cells[size_t(e.z - 1)];
        tile->fadeTo(tileStyle(m_trend, e.z, e.z == m_z));
        auto* symbol = new FitText(QString::fromUtf8(e.symbol),
                                   AppText::display(15, {.color = trendSymbolIsInk(m_trend, e.z)
                                                                      ? AppColors::ink
                                                                      : 0xFFFFFFFF,
                                                         .weight = 900}));
        symbol->setObjectName(QStringLiteral("pt-symbol-") + QLatin1String(e.symbol));
        tile->setChild(new ui::Align(Qt::AlignCenter, new ui::FitBox(ui::FitBox::Fit::ScaleDown,
                                                                     new ui::Padding(3, symbol))));
    }
}

void PeriodicTrendsSimulator::rebuildChips()
{
    auto* chips = new ui::Row;
    chips->setSpacing(6);
    for (const Trend t : kTrends) {
        const TrendLook& look = trendLook(t);
        QGraphicsWidget* chip = simChoiceChip({.key = QStringLiteral("pt-trend-%1").arg(int(t)),
                                               .label = QString::fromUtf8(look.chip),
                                               .selected = t == m_trend,
                                               .accent = QColor::fromRgba(look.color),
                                               .selectedAlpha = 1,
                                               .borderWidth = 1.5,
                                               .selectedBorderWidth = 2.5,
                                               .accentBorder = false,
                                               .fillsWidth = true,
                                               .onTap = [this, t] { chooseTrend(t); }});
        // Each chip's share of the row follows its label's length, so a long one word
        // («Электроотрицательность») keeps its chip and shrinks no more than the others.
        chips->addFlex(chip, std::max(1.0, chip->effectiveSizeHint(Qt::PreferredSize).width()),
                       ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    m_chips->setChild(chips);
}

void PeriodicTrendsSimulator::rebuildPanel()
{
    const TrendLook& look = trendLook(m_trend);
    const quint32 colour = look.color;
    const BoaElement e = *boaElement(m_z);
    const QString symbol = QString::fromUtf8(e.symbol);

    auto* column = new ui::Column;
    column->setSpacing(8);
    auto* title = simText(zirvel::tr(QString::fromUtf8(look.title)).toUpper(),
                          AppText::display(11, {.color = colour, .letterSpacing = 1.2, .weight = 900}),
                          1, 8.0);
    title->setObjectName(QStringLiteral("pt-title"));
    column->add(title, ui::CrossAlign::Stretch);

    auto* who = new ui::Row;
    who->setSpacing(10);
    who->setCrossAlign(ui::CrossAlign::Center);
    who->add(new ui::SizedBox(
        QSizeF(56, 56),
        simCard(new ui::Align(Qt::AlignCenter,
                              simText(symbol, AppText::display(24, {.color = AppColors::ink,
                                                                    .weight = 900}))),
                simBox(ui::overWhite(QColor::fromRgba(colour), 0.16), ink(), 2, 12),
                QMarginsF())));
    auto* names = new ui::Column;
    names->setSpacing(2);
    names->add(simText(QString::fromUtf8(e.name),
                       AppText::display(17, {.color = AppColors::ink, .weight = 900}), 1, 11.0),
               ui::CrossAlign::Stretch);
    auto* line = simText(trArgs(QStringLiteral("Z={0} · үе {1} · бүлэг {2}"),
                                {QString::number(e.z), QString::number(e.period),
                                 groupLabel(e.group)}),
                         AppText::body(12, {.color = kMuted, .weight = 700}), 2, 9.0);
    line->setObjectName(QStringLiteral("pt-line"));
    names->add(line, ui::CrossAlign::Stretch);
    who->addFlex(names, 1, ui::FlexFit::Tight);
    column->add(who, ui::CrossAlign::Stretch);

    auto* value = new ui::FitBox(
        ui::FitBox::Fit::ScaleDown,
        simText(trendTextOf(trendValueText(m_trend, m_z)),
                AppText::display(26, {.color = colour, .weight = 900})));
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value->setObjectName(QStringLiteral("pt-value"));
    column->add(value, ui::CrossAlign::Stretch);
    column->addStretch();

    auto* legend = new ui::Row;
    legend->setSpacing(6);
    legend->setCrossAlign(ui::CrossAlign::Center);
    legend->add(simText(QStringLiteral("бага"), AppText::body(11, {.color = kMuted, .weight = 700})));
    legend->addFlex(new ui::SizedBox(QSizeF(-1, 10), new ui::PainterView(std::make_shared<LegendBar>(
                                                         QColor::fromRgba(colour)))),
                    1, ui::FlexFit::Tight);
    legend->add(simText(QStringLiteral("их"), AppText::body(11, {.color = kMuted, .weight = 700})));
    column->add(legend, ui::CrossAlign::Stretch);
    auto* hint = simReadableText(trendTextOf(trendHintText(m_trend)),
                                 AppText::body(11.5, {.color = AppColors::ink, .height = 1.2}),
                                 {.maxLines = 3, .tapKey = QStringLiteral("pt-hint")});
    hint->setObjectName(QStringLiteral("pt-hint-text"));
    column->add(hint, ui::CrossAlign::Stretch);

    m_panel->setChild(simCard(new FillOrScroll(new ui::Padding(QMarginsF(12, 10, 12, 10), column)),
                              simBox(Qt::white, ink(), 2.5, 18, 3), QMarginsF()));
}

QGraphicsWidget* periodicTrendsPreview()
{
    const QColor orange = QColor::fromRgba(0xFFE97A2B);
    const auto rowOf = [&](std::array<double, 3> shares) {
        auto* row = new ui::Row;
        row->setSpacing(4);
        for (double share : shares) {
            auto* tile = new DecoratedBox;
            tile->setBoxStyle({.fill = ui::lerpColor(Qt::white, orange, share),
                               .borderColor = ink(0.25),
                               .borderWidth = 1,
                               .radius = 6});
            row->add(new ui::SizedBox(QSizeF(26, 26), tile));
        }
        return row;
    };
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->setCrossAlign(ui::CrossAlign::Center);
    column->add(rowOf({0.2, 0.5, 0.8}));
    column->add(rowOf({0.1, 0.35, 0.6}));
    auto* preview = new ui::Align(Qt::AlignCenter, column);
    preview->setObjectName(QStringLiteral("periodic-trends-preview"));
    return preview;
}

}  // namespace zirvel
