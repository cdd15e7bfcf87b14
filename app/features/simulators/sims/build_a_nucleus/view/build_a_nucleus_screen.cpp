#include "app/features/simulators/sims/build_a_nucleus/view/build_a_nucleus_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/build_a_nucleus/model/nucleus_stability.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/common/view/nucleus_bubble_painter.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace zirvel::ban {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kStableGreen = 0xFF2FA84F;
constexpr quint32 kDecayOrange = 0xFFE08A1E;

QColor rgba(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor ink(double alpha = 1)
{
    return ui::withAlpha(rgba(AppColors::ink), alpha);
}

TextStyle bodyStyle(double size, int weight, quint32 colour)
{
    return AppText::body(size, {.color = colour, .weight = weight});
}

// Text laid out at size 10, weight 800, placed by its centre or right end, centred on y.
void tickLabel(QPainter& painter, const QString& text, QPointF at, bool centre, bool right)
{
    QFont font = AppText::body(10, {.weight = 800}).font();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    double x = at.x();
    if (centre)
        x -= w / 2;
    else if (right)
        x -= w;
    painter.setPen(ink());
    painter.drawText(QPointF(x, at.y() - h / 2 + metrics.ascent()), text);
}

}  // namespace

// --- chart ---

void BanChartPainter::paint(QPainter& painter, QSizeF size) const
{
    const auto chart = banChartLayout(size);
    if (!chart)
        return;
    const double s = chart->cell;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(ink(0.14), 0.6);
    for (int z = 0; z <= 10; ++z) {
        for (int n = 0; n <= 12; ++n) {
            const QRectF cell = chart->cellRect(z, n);
            if (const auto colour = nucStateColor(stabilityFor(z, n)))
                painter.fillRect(cell, rgba(*colour));
            painter.setPen(outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
        }
    }
    if (m_z >= 0 && m_z <= 10 && m_n >= 0 && m_n <= 12) {
        painter.setPen(QPen(rgba(0xFFEA9A1E), 3));
        painter.drawRect(chart->cellRect(m_z, m_n).adjusted(-1, -1, 1, 1));
    }
    const double a = chart->left, d = chart->baseline;
    painter.setPen(QPen(ink(), 2));
    painter.drawLine(QPointF(a, d + s), QPointF(a + chart->plotWidth, d + s));
    painter.drawLine(QPointF(a, d + s), QPointF(a, d + s - chart->plotHeight));
    for (int v = 0; v <= 10; v += 2) {
        tickLabel(painter, QString::number(v), QPointF(a + v * s + s / 2, d + s + 10), true, false);
        tickLabel(painter, QString::number(v), QPointF(a - 8, d - v * s + s / 2), false, true);
    }
    tickLabel(painter, QStringLiteral("N →"), QPointF(a + chart->plotWidth - 4, d + s + 10), false,
              true);
    tickLabel(painter, QStringLiteral("Z ↑"), QPointF(a - 4, chart->top / 2), false, true);
    painter.restore();
}

bool BanChartPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const BanChartPainter&>(old);
    return o.m_z != m_z || o.m_n != m_n;
}

// --- screen ---

BuildANucleusSimulator::BuildANucleusSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("build-a-nucleus"));
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    m_body = new platform::ui::Slot;
    column->addFlex(m_body, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    rebuild();
}

QSizeF BuildANucleusSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void BuildANucleusSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void BuildANucleusSimulator::addProtons(int delta)
{
    m_protons = std::clamp(m_protons + delta, 0, kMaxProtons);
    rebuild();
}

void BuildANucleusSimulator::addNeutrons(int delta)
{
    m_neutrons = std::clamp(m_neutrons + delta, 0, kMaxNeutrons);
    rebuild();
}

void BuildANucleusSimulator::reset()
{
    m_protons = 6;
    m_neutrons = 6;
    rebuild();
}

void BuildANucleusSimulator::rebuild()
{
    auto* main = new ui::Row;
    main->setSpacing(12);
    main->addFlex(nucleusPanel(), 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    main->addFlex(chartPanel(), 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* column = new ui::Column;
    column->setSpacing(10);
    column->addFlex(main, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(controls(), ui::CrossAlign::Stretch);
    m_body->setChild(column);
}

QGraphicsWidget* BuildANucleusSimulator::nucleusPanel()
{
    const auto element = m_protons >= 1 ? boaElement(m_protons) : std::nullopt;
    const int mass = m_protons + m_neutrons;
    const NucState state = stabilityFor(m_protons, m_neutrons);

    auto* column = new ui::Column;
    column->setObjectName(QStringLiteral("ban-nucleus-panel"));
    auto* nucleus = new ui::PainterView(std::make_shared<NucleusBubblePainter>(m_protons, m_neutrons));
    nucleus->setObjectName(QStringLiteral("ban-nucleus"));
    column->addFlex(nucleus, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* symbol = simText(element ? QString::fromUtf8(element->symbol) : QStringLiteral("—"),
                           AppText::display(20, {.color = AppColors::ink, .weight = 900}));
    symbol->setTextAlign(Qt::AlignCenter);
    auto* tile = simCard(new ui::Align(Qt::AlignCenter, symbol),
                         simBox(element ? ui::overWhite(rgba(kProtonColor), 0.2) : ink(0.12), ink(),
                                2.5, 12),
                         QMarginsF(2, 2, 2, 2));
    auto* lines = new ui::Column;
    const QString name = element ? zirvel::tr(QString::fromUtf8(element->name)) + u'-' +
                                       QString::number(mass)
                                 : zirvel::tr(QStringLiteral("Цөм байхгүй"));
    auto* nameText = simText(name, AppText::display(17, {.color = AppColors::ink, .weight = 900}),
                             1, 11.0);
    nameText->setObjectName(QStringLiteral("ban-name"));
    lines->add(nameText, ui::CrossAlign::Stretch);
    auto* massText = simText(trArgs(QStringLiteral("Массын тоо: {0}"), {QString::number(mass)}),
                             bodyStyle(11, 700, kBrown));
    massText->setObjectName(QStringLiteral("ban-mass"));
    lines->add(massText, ui::CrossAlign::Stretch);
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(46, 46), tile));
    row->addFlex(lines, 1, ui::FlexFit::Loose);
    column->add(new ui::Align(Qt::AlignHCenter, row), ui::CrossAlign::Stretch);
    column->addSpacing(6);

    if (state == NucState::none) {
        column->add(new ui::SizedBox(QSizeF(-1, 4)), ui::CrossAlign::Stretch);
    } else {
        const bool stable = state == NucState::stable;
        const quint32 colour = stable ? kStableGreen : kDecayOrange;
        const QString text = stable ? zirvel::tr(QStringLiteral("✓  Тогтвортой"))
                                    : QStringLiteral("☢  ") + banLabel(state);
        auto* label = simText(text, AppText::body(14, {.color = colour, .weight = 900}), 1, 10.0);
        label->setObjectName(QStringLiteral("ban-badge"));
        auto* badge = simCard(label, simBox(ui::overWhite(rgba(colour), 0.16), rgba(colour), 2.5, 999),
                              QMarginsF(14, 7, 14, 7));
        column->add(new ui::Align(Qt::AlignHCenter, badge), ui::CrossAlign::Stretch);
    }
    return column;
}

QGraphicsWidget* BuildANucleusSimulator::chartPanel()
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    auto* chart = new ui::PainterView(std::make_shared<BanChartPainter>(m_protons, m_neutrons));
    chart->setObjectName(QStringLiteral("ban-chart"));
    column->addFlex(chart, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    const struct {
        const char* label;
        NucState state;
    } keys[] = {
        {"Тогтвортой", NucState::stable},
        {"β⁻", NucState::betaMinus},
        {"β⁺", NucState::betaPlus},
        {"Протон ялг.", NucState::protonEmission},
        {"Нейтрон ялг.", NucState::neutronEmission},
        {"α", NucState::alpha},
    };
    auto* legend = new ui::Flow;
    legend->setSpacing(10);
    legend->setRunSpacing(2);
    legend->setRunAlign(ui::MainAlign::Center);
    for (const auto& key : keys) {
        auto* entry = new ui::Row;
        entry->setSpacing(3);
        entry->setCrossAlign(ui::CrossAlign::Center);
        auto* swatch = simCard(nullptr, simBox(rgba(*nucStateColor(key.state)), ink(), 1, 3), {});
        entry->add(new ui::SizedBox(QSizeF(12, 12), swatch));
        entry->add(simText(QString::fromUtf8(key.label), bodyStyle(10, 700, kBrown)));
        legend->add(entry);
    }
    column->add(legend, ui::CrossAlign::Stretch);
    auto* card = simCard(column, simBox(ui::withAlpha(Qt::white, 0.55), ink(), 2, 24),
                         QMarginsF(8, 8, 8, 8));
    card->setObjectName(QStringLiteral("ban-chart-panel"));
    return card;
}

QGraphicsWidget* BuildANucleusSimulator::controls()
{
    const auto stepper = [&](const char* label, quint32 colour, int count, int max,
                             const QString& key, std::function<void(int)> action) {
        const SimCounterButtons buttons = simCounterButtons({.key = key,
                                                             .look = SimCounterLook::round,
                                                             .value = count,
                                                             .min = 0,
                                                             .max = max,
                                                             .onStep = std::move(action)});
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(simParticleBall(rgba(colour), 18, 2));
        row->addSpacing(8);
        auto* text = simText(zirvel::tr(QString::fromUtf8(label)) + QStringLiteral(": ") +
                                 QString::number(count),
                             AppText::body(16, {.color = AppColors::ink, .weight = 900}), 1, 11.0);
        text->setObjectName(key + QStringLiteral("-value"));
        row->addFlex(text, 1);
        row->add(buttons.minus);
        row->addSpacing(8);
        row->add(buttons.plus);
        return row;
    };
    auto* row = new ui::Row;
    row->setSpacing(16);
    row->addFlex(stepper("Протон", kProtonColor, m_protons, kMaxProtons,
                         QStringLiteral("ban-protons"), [this](int d) { addProtons(d); }),
                 1);
    row->addFlex(stepper("Нейтрон", kNeutronColor, m_neutrons, kMaxNeutrons,
                         QStringLiteral("ban-neutrons"), [this](int d) { addNeutrons(d); }),
                 1);
    return simCard(row, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 8, 12, 8));
}

QGraphicsWidget* buildANucleusPreview()
{
    auto* view = new ui::PainterView(std::make_shared<NucleusBubblePainter>(6, 6));
    view->setObjectName(QStringLiteral("build-a-nucleus-preview"));
    return view;
}

}  // namespace zirvel::ban
