#include "app/features/simulators/sims/pollination/view/po_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/pollination/view/po_meadow_painter.h"
#include "app/features/simulators/sims/pollination/view/po_section_painter.h"
#include "app/features/simulators/sims/pollination/view/po_strip_painter.h"
#include "app/features/simulators/sims/pollination/view/po_sugar_painters.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/rounded_corners.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace pollination;

namespace {

constexpr quint32 kStageBlue = 0xFFDDEFF7;
constexpr quint32 kSectionCream = 0xFFFFFBF4;
constexpr quint32 kDishCream = 0xFFF3EEDC;
constexpr quint32 kPink = 0xFFE95A8F;
constexpr quint32 kGreen = 0xFF4CAF6A;
constexpr quint32 kAmber = 0xFFE9A23B;
constexpr quint32 kRed = 0xFFD9534F;
constexpr quint32 kWindBlue = 0xFF3D84C6;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kUnknownCell = 0xFFF4EEE6;
constexpr quint32 kDoneFill = 0xFFE7F4EA;
constexpr quint32 kRefusedFill = 0xFFFDE7E2;
constexpr quint32 kAxisText = 0xFF4F3E38;
// Ink at 40 % and at 60 %: the outline of a plain pill or step, and of a chip.
constexpr quint32 kInkLine = 0x662A1F1D;
constexpr quint32 kChipLine = 0x992A1F1D;
constexpr double kPillRadius = 9;
// A stage box's outline is 2.5 wide at a corner of 16: inside it, 13.5.
constexpr double kStageInnerRadius = 13.5;
// The fertilisation table's outline and the rounding of the cells' corners inside it.
constexpr double kTableLine = 1.6;
constexpr double kTableInnerRadius = 6.5;

constexpr int kSugarPercents[] = {0, 5, 10, 15, 20, 25, 30};

QString say(const char* text)
{
    return bioSay(text);
}

QColor rgba(quint32 argb, double alpha = 1)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

// A box of a fill and an outline around a child.
QGraphicsWidget* box(QGraphicsWidget* child, quint32 fill, const QColor& border, double width, double radius,
                     const QMarginsF& padding)
{
    return simCard(child, simBox(QColor::fromRgba(fill), border, width, radius), padding);
}

// Where a chip stands on a stage of that size: at `left` or `right` from its edge, `top` or
// `bottom` from its edge, at most `maxWidth` wide.
struct ChipPlace {
    std::optional<double> left, right, top, bottom;
    double maxWidth = 150;
};

// A compact stage's chips, whose words are larger, may be a fifth wider.
void placeChip(ui::PositionedStack* stack, QGraphicsWidget* chip, ChipPlace at, bool compact = false)
{
    stack->addPlaced(bioPassThrough(chip), [chip, at, compact](QSizeF size) {
        const double most = std::max(0.0, std::min(at.maxWidth * (compact ? 1.2 : 1), size.width() - 14));
        const double w = std::min(ui::LayoutBox::measure(chip, {-1, -1}).width(), most);
        const double h = ui::LayoutBox::measure(chip, {w, -1}).height();
        const double x = at.left ? *at.left : size.width() - w - at.right.value_or(7);
        const double y = at.top ? *at.top : size.height() - h - at.bottom.value_or(6);
        return QRectF(x, y, w, h);
    });
}

class MeadowPainterOf final : public ui::Painter {
public:
    explicit MeadowPainterOf(PoMeadowPainter painter) : m_painter(std::move(painter)) {}
    void paint(QPainter& p, QSizeF size) const override { m_painter.paint(p, size); }
    bool shouldRepaint(const Painter& old) const override
    {
        return m_painter.shouldRepaint(static_cast<const MeadowPainterOf&>(old).m_painter);
    }

private:
    PoMeadowPainter m_painter;
};

// The chip naming the section's parts: 160 wide, or up to half a wide stage for a longer
// language.
double partsChipWidth(double stageWidth)
{
    return std::max(160.0, stageWidth * 0.5);
}

QString sectionChipText(const PoFertilisation& fert)
{
    if (fert.isDone(PoStep::fruit))
        return say("Үр");
    if (fert.isDone(PoStep::divide))
        return say("Үр хөврөл");
    if (fert.isDone(PoStep::fuse))
        return say("Зигот");
    if (fert.isDone(PoStep::tube))
        return say("Тоосны хоолой");
    return say("Амсар");
}

QString dishChipText(const PoController& c)
{
    if (!c.grownPercent())
        return bioSayArgs("{0}% · 0 цаг", {bioInt(c.sugar().percent())});
    return bioSayArgs("{0}% · {1} цаг", {bioInt(*c.grownPercent()), bioInt(c.growing() ? 1 : 2)});
}

QString sugarResultText(const PoController& c)
{
    if (const std::optional<int> um = c.grownLengthUm())
        return bioSayArgs("Дундаж урт: {0} мкм", {bioInt(*um)});
    return say("Дундаж урт: —");
}

QString stripChipText(const PoController& c)
{
    if (const std::optional<PoDispersal>& d = c.dispersal())
        return poSeedName(d->seed()) + QStringLiteral(" · ") + poCarrierName(d->carrier());
    return poSeedName(c.seed());
}

}  // namespace

BioPollinationSimulator::BioPollinationSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                                 QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         TextSizes{.compact = 12, .atLeast = true, .leastCompact = 10}, parent)
{
    setObjectName(QStringLiteral("bio-pollination"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioPollinationSimulator::titleFor(double width) const
{
    return bioText(poTitleFor(width));
}

bool BioPollinationSimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && poCompact(width - kBioInsetLeft - kBioInsetRight);
}

QString BioPollinationSimulator::layoutKey() const
{
    const PoController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),     QString::number(int(c.mode())),
                      QString::number(tasks.tasksOn()), QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()), QString::number(tasks.allDone())};
    switch (c.mode()) {
    case PoMode::pollinate:
        parts << QString::number(c.flower().mask()) << QString::number(int(c.agent()))
              << QString::number(c.running()) << QString::number(c.finishedRun().has_value());
        if (const std::optional<PoRun> run = c.finishedRun())
            parts << QString::number(run->flower().mask()) << QString::number(int(run->agent()));
        break;
    case PoMode::fertilise: {
        parts << QString::number(c.sugarView());
        if (!c.sugarView()) {
            QString refused;
            for (PoStep s : kPoSteps)
                refused += c.isRefused(s) ? QLatin1Char('1') : QLatin1Char('0');
            parts << QString::number(c.fertilisation().doneCount())
                  << QString::number(c.fertilisation().doubleFert()) << refused;
        } else {
            QString measured;
            for (const auto& [percent, um] : c.sugar().measured())
                measured += QString::number(percent) + QLatin1Char(',');
            parts << QString::number(c.sugar().percent()) << measured << QString::number(c.growing())
                  << QString::number(c.grownPercent().value_or(-1));
        }
        break;
    }
    case PoMode::disperse: {
        QString paired;
        for (PoSeed s : c.paired())
            paired += QString::number(int(s));
        parts << QString::number(int(c.seed())) << QString::number(int(c.carrier()))
              << QString::number(c.flying()) << QString::number(c.landed()) << paired
              << (c.dispersal() ? QString::number(int(c.dispersal()->seed())) + QString::number(int(c.dispersal()->carrier()))
                                : QString());
        break;
    }
    }
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioPollinationSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    const bool twoLines = title().contains(QLatin1Char('\n'));
    return bioModeHeader({poModeLabel(PoMode::pollinate), poModeLabel(PoMode::fertilise),
                          poModeLabel(PoMode::disperse)},
                         int(m_controller->mode()), [this](int i) { m_controller->setMode(PoMode(i)); },
                         tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("po"), twoLines ? 4 : 6);
}

// Stage : controls by mode.
QGraphicsWidget* BioPollinationSimulator::body()
{
    clearLive();
    const PoController& c = *m_controller;
    int stageShare = 60;
    switch (c.mode()) {
    case PoMode::pollinate:
        stageShare = compact() ? 50 : 60;
        break;
    case PoMode::fertilise:
        stageShare = c.sugarView() ? 64 : (compact() ? 50 : 54);
        break;
    case PoMode::disperse:
        stageShare = 58;
        break;
    }
    auto* body = new ui::Row;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    body->addFlex(stageColumn(), stageShare);
    body->addSpacing(7);
    // The controls scroll when a short window cannot hold them, and keep their spread otherwise.
    auto* scroll = new ui::ScrollView;
    scroll->setFillViewport(true);
    scroll->setContent(controls());
    scroll->setObjectName(QStringLiteral("po-controls-scroll"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    // The mode's main button stays in view under the controls, however far they scroll.
    QGraphicsWidget* inCard = scroll;
    if (QGraphicsWidget* button = mainButton()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(scroll, 1);
        col->addSpacing(6);
        col->add(button);
        inCard = col;
    }
    auto* card = new BioCard(inCard, QMarginsF(7, 7, 7, 7));
    card->setObjectName(QStringLiteral("po-controls"));
    body->addFlex(card, 100 - stageShare);
    renewLive();
    return body;
}

// ---- Shared parts ----

QGraphicsWidget* BioPollinationSimulator::pill(const QString& label, bool selected, std::function<void()> onTap,
                                               const QString& key, ui::PainterPtr lead, int lines)
{
    BioButton::Params params =
        BioButton::choice(label, selected, std::move(onTap), key, textSize(10.5), lines);
    params.settled = !params.onTap;
    // A chosen pill is ink on a firm outline; the others stand back on a light one.
    params.border = selected ? AppColors::ink : kInkLine;
    params.borderWidth = selected ? 2 : 1.6;
    params.radius = kPillRadius;
    params.sideRoom = compact() ? 2 : 4;
    params.endRoom = 0;
    if (lead) {
        params.figure = std::move(lead);
        params.figureSize = 15;
    }
    return new BioButton(std::move(params));
}

BioChip* BioPollinationSimulator::chip(const QString& label, std::optional<quint32> border, const QString& key)
{
    auto* c = new BioChip(label, true);
    c->setBorder(border.value_or(kChipLine), 1.6);
    // The compact stage is small on the screen: its chips read larger.
    c->setTextSize(compact() ? 12 : 10.5);
    if (!key.isEmpty())
        c->setObjectName(key);
    return c;
}

QGraphicsWidget* BioPollinationSimulator::bigButton(const QString& label, std::function<void()> onTap,
                                                    const QString& key)
{
    return bioSized(new BioButton({.label = label,
                                   .onTap = std::move(onTap),
                                   .background = kPink,
                                   .foreground = AppColors::white,
                                   .fontSize = textSize(12),
                                   .maxLines = 1,
                                   .key = key,
                                   .wholeWords = true}),
                    -1, 34);
}

QGraphicsWidget* BioPollinationSimulator::panelTitle(const QString& text)
{
    return new BioPanelTitle(text, 12);
}

double BioPollinationSimulator::twoLineHeight() const
{
    return compact() ? 44 : 34;
}

double BioPollinationSimulator::rowHeight() const
{
    if (compact())
        return 32;
    // The panel is the screen less its header, margins and the card's inset.
    return size().height() - 120 > 300 ? 30 : 27;
}

QGraphicsWidget* BioPollinationSimulator::pairs(std::vector<QGraphicsWidget*> items, double rowHeight)
{
    std::vector<std::vector<QGraphicsWidget*>> rows;
    for (std::size_t i = 0; i < items.size(); i += 2) {
        std::vector<QGraphicsWidget*> row{items[i]};
        row.push_back(i + 1 < items.size() ? items[i + 1] : new QGraphicsWidget);
        rows.push_back(std::move(row));
    }
    return grid(std::move(rows), rowHeight);
}

QGraphicsWidget* BioPollinationSimulator::grid(std::vector<std::vector<QGraphicsWidget*>> rows, double rowHeight)
{
    // Equal cells, 3 apart; a label too long for its cell shrinks or takes a second line.
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(3);
    for (std::vector<QGraphicsWidget*>& cells : rows) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->setSpacing(3);
        for (QGraphicsWidget* cell : cells)
            row->addFlex(cell, 1);
        col->add(bioSized(row, -1, rowHeight));
    }
    return col;
}

QGraphicsWidget* BioPollinationSimulator::frameBox(QGraphicsWidget* child, const QString& key, quint32 colour)
{
    // The stage fills the box inside its outline; its picture rounds its corners to the
    // outline's inner edge (stagePicture).
    auto* framed = new BioCard(child, QMarginsF(0, 0, 0, 0), colour);
    framed->setObjectName(key);
    return framed;
}

std::shared_ptr<const PoRun> BioPollinationSimulator::shownRun()
{
    const std::optional<PoRun>& run = m_controller->run();
    if (!run)
        m_shownRun.reset();
    else if (!m_shownRun || !(*m_shownRun == *run))
        m_shownRun = std::make_shared<const PoRun>(*run);
    return m_shownRun;
}

// ---- Stage ----

QGraphicsWidget* BioPollinationSimulator::stageColumn()
{
    QGraphicsWidget* main = nullptr;
    switch (m_controller->mode()) {
    case PoMode::pollinate:
        main = meadow();
        break;
    case PoMode::fertilise:
        main = m_controller->sugarView() ? sugarMain() : section();
        break;
    case PoMode::disperse:
        main = strip();
        break;
    }
    QGraphicsWidget* top = main;
    if (m_controller->mode() == PoMode::pollinate) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(main, 1);
        col->addSpacing(5);
        col->add(bioSized(ruleBar(), -1, compact() ? 26 : 24));
        top = col;
    }
    const bool taskLines = compact() && m_controller->tasks().tasksOn();
    auto* column = new BioFootColumn(top, infoBar(), 0.16, taskLines ? 64 : 46, taskLines ? 66 : 58);
    column->setObjectName(QStringLiteral("po-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    return column;
}

QGraphicsWidget* BioPollinationSimulator::meadow()
{
    const PoController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PoController& now = *m_controller;
            return std::make_shared<MeadowPainterOf>(
                PoMeadowPainter(now.flower(), now.agent(), shownRun(), now.runT(), now.phase()));
        },
        QStringLiteral("po-meadow"));
    ui::setRoundedCorners(view, kStageInnerRadius);
    stack->addPlaced(view, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    placeChip(stack, chip(say("Чиний цэцэг"), AppColors::ink, QStringLiteral("po-own-chip")), {.left = 7, .top = 6},
              compact());
    // The agent's chip is outlined in the colour the meadow draws it in.
    const bool bee = c.agent() == PoAgent::bee;
    placeChip(stack, chip(bee ? say("Зөгий") : say("Салхи →"), bee ? kAmber : kWindBlue, QStringLiteral("po-agent-chip")),
              {.right = 7, .top = 6}, compact());
    if (const std::optional<PoRun> run = c.finishedRun()) {
        const int n = run->pollinated();
        const quint32 colour = n >= 8 ? kGreen : n >= 4 ? kAmber : kRed;
        auto* badge = bioKeyed(new BioBadge(bioSayArgs("Тоос хүртсэн: {0}/10", {bioInt(n)}), colour, textSize(12)),
                               QStringLiteral("po-result"));
        placeChip(stack, badge, {.right = 7, .bottom = 6, .maxWidth = 220});
    }
    return frameBox(stack, QStringLiteral("po-stage"), kStageBlue);
}

QGraphicsWidget* BioPollinationSimulator::section()
{
    const PoFertilisation& fert = m_controller->fertilisation();
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PoController& now = *m_controller;
            return std::make_shared<PoSectionPainter>(now.fertilisation(), now.animStep(), now.stepT());
        },
        QStringLiteral("po-section-view"));
    ui::setRoundedCorners(view, kStageInnerRadius);
    stack->addPlaced(view, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* stage = chip(sectionChipText(fert), kAmber, QStringLiteral("po-section-chip"));
    auto* parts = chip(say("Амсар · Багана · Үрэвч"));
    // The stage chip stands beside the parts chip when both fit in one row, else at the foot.
    stack->addPlaced(bioPassThrough(stage), [stage, parts](QSizeF size) {
        const double a = ui::LayoutBox::measure(stage, {-1, -1}).width();
        const double b = ui::LayoutBox::measure(parts, {-1, -1}).width();
        const bool oneRow = a + std::min(b, partsChipWidth(size.width())) + 20 <= size.width();
        const double w = std::min(a, std::max(0.0, size.width() * (oneRow ? 0.5 : 0.55) - 7));
        const double h = ui::LayoutBox::measure(stage, {w, -1}).height();
        return QRectF(7, oneRow ? 6 : size.height() - h - 6, w, h);
    });
    stack->addPlaced(bioPassThrough(parts), [parts](QSizeF size) {
        const double w = std::min(ui::LayoutBox::measure(parts, {-1, -1}).width(), partsChipWidth(size.width()));
        const double h = ui::LayoutBox::measure(parts, {w, -1}).height();
        return QRectF(size.width() - w - 7, 6, w, h);
    });
    placeChip(stack, chip(fert.isDone(PoStep::fruit) ? say("Үр · Жимс") : say("Үрт нахиа")),
              {.right = 7, .bottom = 6, .maxWidth = 120}, compact());
    return frameBox(stack, QStringLiteral("po-section"), kSectionCream);
}

QGraphicsWidget* BioPollinationSimulator::sugarMain()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* dish = new ui::PositionedStack;
    auto* dishView = picture(
        [this]() -> ui::PainterPtr {
            const PoController& now = *m_controller;
            std::optional<int> um;
            if (now.grownPercent())
                um = poTubeLengthUm(*now.grownPercent());
            return std::make_shared<PoDishPainter>(um, now.growT());
        },
        QStringLiteral("po-dish-view"));
    ui::setRoundedCorners(dishView, kStageInnerRadius);
    dish->addPlaced(dishView, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* dishChip = chip(dishChipText(*m_controller), std::nullopt, QStringLiteral("po-dish-chip"));
    placeChip(dish, dishChip, {.left = 7, .top = 6}, compact());
    // The scale label sits just above the dish's 100 µm bar.
    auto* scale = chip(say("100 мкм"));
    placeChip(dish, scale, {.left = 7, .bottom = 14, .maxWidth = 80}, compact());
    row->addFlex(frameBox(dish, QStringLiteral("po-dish"), kDishCream), 46);
    row->addSpacing(6);

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(say("ХООЛОЙН УРТ, МКМ · ЖИШЭЭ ӨГӨГДӨЛ"), std::nullopt, 2));
    col->addSpacing(3);
    const double labelSize = textSize(9.5);
    col->addFlex(picture(
                     [this, labelSize]() -> ui::PainterPtr {
                         const PoController& now = *m_controller;
                         std::optional<int> highlight;
                         if (!now.growing())
                             highlight = now.grownPercent();
                         return std::make_shared<PoSugarChartPainter>(&now.sugar(), highlight, labelSize);
                     },
                     QStringLiteral("po-chart")),
                 1);
    auto* axis = bioFitText(say("Сахароз, %"), textSize(10), 900, kAxisText, 1, minSize(7), Qt::AlignCenter);
    col->add(bioSized(axis, -1, compact() ? 15 : 13));
    row->addFlex(new BioCard(col, QMarginsF(6, 6, 6, 4), AppColors::white), 54);
    return row;
}

QGraphicsWidget* BioPollinationSimulator::strip()
{
    const PoController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PoController& now = *m_controller;
            const PoSeed seed = now.dispersal() ? now.dispersal()->seed() : now.seed();
            return std::make_shared<PoStripPainter>(seed, now.dispersal(), now.sendT(), now.phase());
        },
        QStringLiteral("po-strip-view"));
    ui::setRoundedCorners(view, kStageInnerRadius);
    stack->addPlaced(view, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });

    // The zone row in the soil under the ground line (0.78 of the height).
    auto* zones = new ui::Row;
    zones->setCrossAlign(ui::CrossAlign::Stretch);
    const std::optional<PoZone> landed =
        c.landed() ? std::optional<PoZone>(c.dispersal()->zone()) : std::nullopt;
    for (PoZone zone : {PoZone::under, PoZone::near, PoZone::far, PoZone::veryFar}) {
        const bool lit = landed == zone;
        // The soil band is low in the compact layout: its labels shrink further than the panel's,
        // though not on the smallest window, whose pixels are fewer.
        const double least = !compact() ? minSize(7) : size().height() < 420 ? 9.5 : 8.5;
        // Compact, the narrow band under the parent plant, which stands right above it, says only
        // "under": the whole name would break its long word.
        const QString name = compact() && zone == PoZone::under ? say("Доор") : poZoneLabel(zone);
        auto* label = bioFitText(name, textSize(10), 900, lit ? AppColors::white : AppColors::ink,
                                 compact() ? 3 : 2, least, Qt::AlignCenter);
        label->setWholeWords(true);
        const double m = compact() ? 1 : 2;
        QGraphicsWidget* cell = lit ? box(label, zone == PoZone::under ? kRed : kGreen, rgba(AppColors::ink), 1.6, 8,
                                          QMarginsF(m, 0, m, 0))
                                    : static_cast<QGraphicsWidget*>(label);
        cell->setObjectName(QStringLiteral("po-zone-%1").arg(QLatin1String(poZoneKey(zone))));
        auto* padded = new ui::Row;
        padded->setCrossAlign(ui::CrossAlign::Stretch);
        padded->addSpacing(m);
        padded->addFlex(cell, 1);
        padded->addSpacing(m);
        zones->addFlex(padded, poZoneFlex(zone));
    }
    stack->addPlaced(bioPassThrough(zones), [](QSizeF size) {
        const double h = std::max(0.0, 0.22 * size.height() - 6);
        return QRectF(0, size.height() - 2 - h, size.width(), h);
    });

    auto* seedChip = chip(stripChipText(c), std::nullopt, QStringLiteral("po-strip-chip"));
    auto* note = chip(say("Бүс — загварын жишээ"));
    stack->addPlaced(bioPassThrough(seedChip), [seedChip](QSizeF size) {
        const double w = std::min(ui::LayoutBox::measure(seedChip, {-1, -1}).width(), 0.55 * size.width());
        const double h = ui::LayoutBox::measure(seedChip, {w, -1}).height();
        return QRectF(7, 6, w, h);
    });
    stack->addPlaced(bioPassThrough(note), [this, seedChip, note](QSizeF size) {
        const double seedW = std::min(ui::LayoutBox::measure(seedChip, {-1, -1}).width(), 0.55 * size.width());
        const double w = std::min(ui::LayoutBox::measure(note, {-1, -1}).width(),
                                  std::max(0.0, size.width() - seedW - 7 - 7 - 8));
        const double h = ui::LayoutBox::measure(note, {w, -1}).height();
        // Below the seed chip when the two would not stand side by side.
        const bool below = compact() || w < ui::LayoutBox::measure(note, {-1, -1}).width();
        const double top = below ? 6 + ui::LayoutBox::measure(seedChip, {seedW, -1}).height() + 4 : 6;
        const double width = below ? std::min(ui::LayoutBox::measure(note, {-1, -1}).width(), size.width() - 14) : w;
        const double height = below ? ui::LayoutBox::measure(note, {width, -1}).height() : h;
        return QRectF(size.width() - width - 7, top, width, height);
    });
    return frameBox(stack, QStringLiteral("po-strip"), kStageBlue);
}

QGraphicsWidget* BioPollinationSimulator::ruleBar()
{
    const QString rule = say("Загвар: тоос хүрэх = тоос хүртээгч ирэх × тоос наалдах эсвэл нисэх × амсар барих. "
                             "10 цэцэг — загварын жишээ.");
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(bioKeyed(simBarText(rule, AppText::body(textSize(10.5), {.color = AppColors::ink, .weight = 800}),
                                     1, minSize(9), 1),
                          QStringLiteral("po-rule")),
                 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(18));
    auto* framed = box(row, AppColors::white, rgba(AppColors::ink, 0.4), 1.6, 10, QMarginsF(8, 0, 4, 0));
    return new BioReadableTap(
        [] {
            SimReadableContent page =
                simReadablePage({bioSay("Загвар: тоос хүрэх = тоос хүртээгч ирэх × тоос наалдах эсвэл нисэх × "
                                        "амсар барих. 10 цэцэг — загварын жишээ."),
                                 bioSay("Ногоон цагираг — тоос хүртсэн цэцэг. Шар, ягаан дугуй цэцэг өөр "
                                        "зүйлийнх: тэдэнд хүрсэн тоос тооцогдохгүй.")});
            page.heading = bioSay("ЗАГВАРЫН ДҮРЭМ");
            return page;
        },
        framed, QStringLiteral("po-rule-open"));
}

QGraphicsWidget* BioPollinationSimulator::infoBar()
{
    HintRow hint;
    hint.key = QStringLiteral("po-hint");
    hint.text = [this] { return m_controller->modeHint(); };
    hint.good = [this] { return m_controller->hintGood(); };
    hint.bad = [this] { return m_controller->hintBad(); };
    hint.size = 11.5;
    hint.least = 10;
    hint.lines = compact() ? 4 : 3;
    hint.page = [this] {
        QStringList paragraphs{m_controller->modeHint()};
        paragraphs << m_controller->hintMore();
        return simReadablePage(paragraphs);
    };
    hint.pageKey = QStringLiteral("po-hint-open");
    return bioTaskBottomBar(m_controller->tasks(), compact(),
                            {.compactTextSize = 12,
                             .ownMessage = [this, hint] { return taskHintRow(hint); },
                             .nextFontSize = textSize(11),
                             .buttonWidth = [](double width) { return std::min(width * 0.3, 130.0); }});
}

// ---- Controls ----

QGraphicsWidget* BioPollinationSimulator::controls()
{
    switch (m_controller->mode()) {
    case PoMode::pollinate:
        return pollinateControls();
    case PoMode::fertilise:
        return m_controller->sugarView() ? sugarControls() : fertiliseControls();
    case PoMode::disperse:
        break;
    }
    return disperseControls();
}

QGraphicsWidget* BioPollinationSimulator::mainButton()
{
    const PoController& c = *m_controller;
    switch (c.mode()) {
    case PoMode::pollinate:
        return c.running() ? bigButton(say("Явж байна"), {}, QStringLiteral("po-release"))
                           : bigButton(say("Талбайд гаргах"), [this] { m_controller->release(); },
                                       QStringLiteral("po-release"));
    case PoMode::fertilise:
        if (!c.sugarView())
            return nullptr;
        return c.growing() ? bigButton(say("Ургаж байна"), {}, QStringLiteral("po-grow"))
                           : bigButton(say("2 цаг ургуулах"), [this] { m_controller->grow(); },
                                       QStringLiteral("po-grow"));
    case PoMode::disperse:
        break;
    }
    return c.flying() ? bigButton(say("Нисэж байна"), {}, QStringLiteral("po-send"))
                      : bigButton(say("Тараах"), [this] { m_controller->send(); }, QStringLiteral("po-send"));
}

QGraphicsWidget* BioPollinationSimulator::pollinateControls()
{
    const PoController& c = *m_controller;
    const double h = rowHeight();
    // A trait's options often take two lines.
    const double traitH = twoLineHeight();
    const int optionLines = 2;
    const std::optional<PoRun> run = c.finishedRun();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(say("ЦЭЦГЭЭ ЗОХИО")));
    col->addSpacing(3);
    for (PoTrait trait : kPoTraits) {
        const QString key = QString::fromLatin1(poTraitKey(trait));
        auto* label = new ui::Row;
        label->setCrossAlign(ui::CrossAlign::Center);
        FitText* name = bioFitText(poTraitName(trait), textSize(10.5), 900, AppColors::ink, 1,
                                   minSize(7));
        name->setWholeWords(true);
        label->addFlex(name, 1);
        if (run) {
            const PoEffect effect = run->effect(trait).effect;
            auto* mark = bioFitText(poEffectMark(effect), textSize(12), 900, poEffectColour(effect), 1, 7,
                                    Qt::AlignCenter);
            mark->setObjectName(QStringLiteral("po-effect-") + key);
            label->addSpacing(2);
            label->add(bioSized(mark, 12, -1));
        }
        std::vector<std::vector<QGraphicsWidget*>> options{
            {pill(poTraitOption(trait, false), !c.flower().isWind(trait),
                  [this, trait] { m_controller->setTrait(trait, false); },
                  QStringLiteral("po-trait-%1-insect").arg(key), {}, optionLines),
             pill(poTraitOption(trait, true), c.flower().isWind(trait),
                  [this, trait] { m_controller->setTrait(trait, true); },
                  QStringLiteral("po-trait-%1-wind").arg(key), {}, optionLines)}};
        // The trait's name stands over its two options, which take the panel's whole width: a
        // longer language's options keep their size.
        col->add(bioSized(label, -1, compact() ? 18 : 15));
        col->addSpacing(2);
        col->add(grid(std::move(options), traitH));
        col->addSpacing(3);
    }
    col->add(panelTitle(say("ТООС ЗӨӨГЧ")));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> agents;
    for (PoAgent agent : {PoAgent::bee, PoAgent::wind})
        agents.push_back(pill(poAgentName(agent), c.agent() == agent, [this, agent] { m_controller->setAgent(agent); },
                              QStringLiteral("po-agent-%1").arg(QLatin1String(poAgentKey(agent))), {}, 1));
    col->add(pairs(std::move(agents), h));
    return col;
}

QGraphicsWidget* BioPollinationSimulator::subToggle()
{
    const bool sugar = m_controller->sugarView();
    QGraphicsWidget* flower = pill(say("Цэцэг дотор"), !sugar, [this] { m_controller->setSugarView(false); },
                                   QStringLiteral("po-sub-flower"));
    QGraphicsWidget* trial = pill(say("Сахарын туршилт"), sugar, [this] { m_controller->setSugarView(true); },
                                  QStringLiteral("po-sub-sugar"));
    // The sugar lab's panel is narrow: compact, its two view pills stand one over the other, so
    // that a long word keeps whole.
    if (sugar && compact())
        return grid({{flower}, {trial}}, 28);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(flower, 1);
    row->addSpacing(3);
    row->addFlex(trial, 1);
    // Compact, a long language's view name takes two lines.
    const double h = compact() ? twoLineHeight() : 26;
    return bioSized(row, -1, h);
}

QGraphicsWidget* BioPollinationSimulator::stepButton(PoStep step)
{
    const PoController& c = *m_controller;
    const bool done = c.fertilisation().isDone(step);
    const bool refused = c.isRefused(step);
    BioButton::Params params;
    params.label = done ? poStepName(step) + QStringLiteral(" ✓") : poStepName(step);
    params.onTap = [this, step] { m_controller->step(step); };
    params.background = done ? kDoneFill : refused ? kRefusedFill : AppColors::white;
    params.foreground = AppColors::ink;
    params.border = done ? kGreen : refused ? kRed : kInkLine;
    params.borderWidth = done || refused ? 2 : 1.6;
    params.radius = kPillRadius;
    params.fontSize = textSize(10.5);
    params.maxLines = compact() ? 3 : 2;
    params.key = QStringLiteral("po-step-%1").arg(QLatin1String(poStepKey(step)));
    params.wholeWords = true;
    return new BioButton(std::move(params));
}

QGraphicsWidget* BioPollinationSimulator::fertiliseControls()
{
    const PoFertilisation& fert = m_controller->fertilisation();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(subToggle());
    col->addSpacing(4);
    col->add(panelTitle(bioSayArgs("ДАРААГИЙН АЛХАМ · {0}/6", {bioInt(fert.doneCount())})));
    col->addSpacing(3);
    // A step's name may take three lines in the compact layout.
    const double h = compact() ? 54 : twoLineHeight();
    col->add(grid({{stepButton(PoStep::fuse), stepButton(PoStep::land)},
                   {stepButton(PoStep::fruit), stepButton(PoStep::tube)},
                   {stepButton(PoStep::enter), stepButton(PoStep::divide)}},
                  h));
    col->addSpacing(3);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const bool on = fert.doubleFert();
    row->addFlex(pill(on ? say("Давхар үр тогтолт ✓") : say("Давхар үр тогтолт"), on,
                      [this] { m_controller->toggleDouble(); }, QStringLiteral("po-double"), {}, 1),
                 64);
    row->addSpacing(3);
    row->addFlex(pill(say("Дахин"), false, [this] { m_controller->resetFert(); }, QStringLiteral("po-fert-reset"),
                      {}, 1),
                 36);
    col->add(bioSized(row, -1, compact() ? twoLineHeight() : 24));
    col->addSpacing(4);
    col->add(panelTitle(say("ЮУ ЮУ БОЛОХ ВЭ?")));
    col->addSpacing(3);
    if (compact())
        col->add(table());
    else
        col->addFlex(table(), 1);
    return col;
}

QGraphicsWidget* BioPollinationSimulator::table()
{
    const PoFertilisation& fert = m_controller->fertilisation();
    const int left = compact() ? 54 : 64;
    const auto cell = [this](const QString& text, quint32 bg, quint32 fg, bool bold, int lines) {
        FitText* t = bioFitText(text, textSize(10), bold ? 900 : 800, fg, lines, minSize(6.5));
        t->setWholeWords(true);
        return box(t, bg, QColor::fromRgba(bg), 0, 0, QMarginsF(5, 1, 4, 1));
    };
    auto* rows = new ui::Column;
    rows->setCrossAlign(ui::CrossAlign::Stretch);
    rows->setSpacing(1);
    const auto addRow = [&](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->setSpacing(1);
        row->addFlex(a, left);
        row->addFlex(b, 100 - left);
        return row;
    };
    const int headLines = 2;
    auto* head = addRow(cell(say("Цэцэгт байхдаа"), kPink, AppColors::white, true, headLines),
                        cell(say("Үр тогтсоны дараа"), kGreen, AppColors::white, true, headLines));
    const double rowH = compact() ? 58 : 22;
    if (compact())
        rows->add(bioSized(head, -1, 28));
    else
        rows->addFlex(head, 1);
    const std::vector<PoBecomes> list = poBecomesRows(fert.doubleFert());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PoBecomes row = list[i];
        const bool filled = fert.isFilled(row);
        QGraphicsWidget* right = filled ? cell(bioSay(row.after), AppColors::white, AppColors::ink, false, 2)
                                        : cell(QStringLiteral("?"), kUnknownCell, kGrey, false, 1);
        right->setObjectName(QStringLiteral("po-cell-%1").arg(i));
        auto* line =
            addRow(cell(bioSay(row.inFlower), AppColors::white, AppColors::ink, false, compact() ? 4 : 2), right);
        auto* tap = new BioReadableTap(
            [row, filled] {
                SimReadableContent page = simReadablePage({poBecomesText(row, filled)});
                page.heading = bioSay("ЮУ ЮУ БОЛОХ ВЭ?");
                return page;
            },
            line, QStringLiteral("po-row-%1-open").arg(i));
        if (compact())
            rows->add(bioSized(tap, -1, rowH));
        else
            rows->addFlex(tap, 1);
    }
    // The cells stand inside the ink outline, their outer corners rounded to its inner edge; the
    // ink between them reads as the grid.
    auto* clip = new ui::RoundedClip(kTableInnerRadius, rows);
    clip->setObjectName(QStringLiteral("po-table-clip"));
    auto* framed = box(clip, AppColors::ink, rgba(AppColors::ink), kTableLine, 8,
                       QMarginsF(kTableLine, kTableLine, kTableLine, kTableLine));
    framed->setObjectName(QStringLiteral("po-table"));
    return framed;
}

QGraphicsWidget* BioPollinationSimulator::sugarControls()
{
    const PoController& c = *m_controller;
    const double h = rowHeight();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(subToggle());
    col->addSpacing(4);
    col->add(panelTitle(say("САХАРОЗ, %")));
    col->addSpacing(3);
    std::vector<std::vector<QGraphicsWidget*>> rows(2);
    for (int i = 0; i < int(std::size(kSugarPercents)); ++i) {
        const int p = kSugarPercents[i];
        const QString label = c.sugar().isMeasured(p) ? bioInt(p) + QStringLiteral(" ✓") : bioInt(p);
        // While a growth runs the chips keep their look and take no taps.
        rows[i < 4 ? 0 : 1].push_back(
            pill(label, c.sugar().percent() == p,
                 c.growing() ? std::function<void()>() : std::function<void()>([this, p] { m_controller->setPercent(p); }),
                 QStringLiteral("po-sugar-%1").arg(p), {}, 1));
    }
    rows[1].push_back(new QGraphicsWidget);
    col->add(grid(std::move(rows), h));
    col->addSpacing(4);
    col->add(panelTitle(say("НӨХЦӨЛ")));
    col->addSpacing(3);
    const double lineH = compact() ? 18 : 16;
    col->add(bioSized(bioFitText(say("Агар · 20 °C · 2 цаг"), textSize(11), 800, AppColors::ink, 1, minSize(7)), -1,
                      lineH));
    auto* result = bioFitText(sugarResultText(c), textSize(11), 900, AppColors::ink, 1, minSize(7));
    result->setObjectName(QStringLiteral("po-sugar-result"));
    col->add(bioSized(result, -1, lineH));
    return col;
}

QGraphicsWidget* BioPollinationSimulator::disperseControls()
{
    const PoController& c = *m_controller;
    const double h = rowHeight();
    const bool flying = c.flying();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(bioSayArgs("ҮР, ЖИМС · ЗӨВ ХОС {0}/6", {bioInt(int(c.paired().size()))})));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> seeds;
    for (PoSeed seed : {PoSeed::dandelion, PoSeed::birch, PoSeed::buckthorn, PoSeed::burr, PoSeed::pineNut,
                        PoSeed::caragana}) {
        const QString name = c.paired().count(seed) ? poSeedName(seed) + QStringLiteral(" ✓") : poSeedName(seed);
        seeds.push_back(pill(name, c.seed() == seed,
                             flying ? std::function<void()>()
                                    : std::function<void()>([this, seed] { m_controller->setSeed(seed); }),
                             QStringLiteral("po-seed-%1").arg(QLatin1String(poSeedKey(seed))),
                             std::make_shared<PoSeedIconPainter>(seed)));
    }
    col->add(pairs(std::move(seeds), compact() ? twoLineHeight() : h));
    col->addSpacing(3);
    col->add(panelTitle(say("ТАРААГЧ")));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> carriers;
    for (PoCarrier carrier : {PoCarrier::wind, PoCarrier::bird, PoCarrier::wool, PoCarrier::squirrel, PoCarrier::pod})
        carriers.push_back(pill(poCarrierName(carrier), c.carrier() == carrier,
                                flying ? std::function<void()>()
                                       : std::function<void()>([this, carrier] { m_controller->setCarrier(carrier); }),
                                QStringLiteral("po-carrier-%1").arg(QLatin1String(poCarrierKey(carrier)))));
    col->add(pairs(std::move(carriers), compact() ? twoLineHeight() : h));
    return col;
}

}  // namespace zirvel
