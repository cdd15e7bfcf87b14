#include "app/features/simulators/sims/hormones/view/hm_loop_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/hormones/model/hm_controller.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/hormones/view/hm_charts.h"
#include "app/features/simulators/sims/hormones/view/hm_shapes.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/text/text_scale.h"
#include "platform/ui/view/positioned_stack.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::hormones {

namespace ui = platform::ui;

namespace {

constexpr quint32 kRed = 0xFFE05A24;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kCream = 0xFFFFF1DD;

QString t(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

QPointF pointOf(const HmLoopGeom& geom, HmNode node)
{
    switch (node) {
    case HmNode::hypothalamus: return geom.hypothalamus;
    case HmNode::pituitary: return geom.pituitary;
    case HmNode::thyroid: return geom.thyroid;
    case HmNode::blood: return geom.blood;
    }
    return {};
}

double halfOf(const HmLoopGeom& geom, HmNode node)
{
    switch (node) {
    case HmNode::thyroid: return geom.thyroidHalf;
    case HmNode::blood: return geom.bloodHalf;
    default: return geom.boxHalf;
    }
}

FitText* label(const QString& text, double size, quint32 colour, int lines, double least,
               Qt::Alignment align = Qt::AlignCenter)
{
    auto* label = new FitText(text, AppText::body(size, {.color = colour, .height = 1.05, .weight = 900}));
    label->setMaxLines(lines);
    label->setMinFontSize(least);
    label->setWholeWords(true);
    label->setTextAlign(align);
    return label;
}

// A white pill with a coloured border around a label.
QGraphicsWidget* pill(const QString& text, quint32 colour, double size, const QString& key)
{
    auto* box = bioBoxed(label(text, size, AppColors::ink, 1, size), Qt::white, bioColour(colour), 1.6, 9,
                         QMarginsF(7, 2, 7, 2));
    box->setObjectName(key);
    return bioPassThrough(box);
}

class SwatchPainter : public ui::Painter {
public:
    explicit SwatchPainter(QRgb rgb)
        : m_rgb(rgb)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(m_rgb));
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), 2, 2);
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }

private:
    QRgb m_rgb;
};

// The diagram's stack, which places its boxes again when the thyroid's box changed size.
class DiagramStack : public ui::PositionedStack {
public:
    using LayoutBox::relayout;
};

QGraphicsWidget* legendItem(QRgb swatch, const QString& text, double size)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioSized(bioPainterView(std::make_shared<SwatchPainter>(swatch), {}, {14, 4}), 14, 4));
    row->addSpacing(4);
    row->addFlex(label(text, size, AppColors::ink, 1, std::min(size, 8.5), Qt::AlignLeft | Qt::AlignVCenter), 1);
    return row;
}

QString gaugeTitle(HmGauge gauge)
{
    switch (gauge) {
    case HmGauge::tsh: return QStringLiteral("TSH");
    case HmGauge::t4: return t("ТИРОКСИН");
    case HmGauge::size: return t("БАМБАЙ");
    }
    return {};
}

QString gaugeKey(HmGauge gauge)
{
    static const char* keys[] = {"hm-gauge-tsh", "hm-gauge-t4", "hm-gauge-size"};
    return QString::fromLatin1(keys[int(gauge)]);
}

}  // namespace

// ---- Geometry ----

double hmWidestWord(const QString& text, double size, double scale)
{
    const QFontMetricsF metrics(AppText::body(size, {.weight = 900}).font());
    double widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest * scale;
}

double hmNodeScale(HmNode node, double size)
{
    if (node != HmNode::thyroid)
        return 1;
    const double scale = (size - 1) * 0.7 + 0.9;
    return std::isfinite(scale) ? std::clamp(scale, 0.9, 1.6) : 0.9;
}

int hmNodeLines(HmNode node, bool compact)
{
    if (node == HmNode::pituitary)
        return compact ? 6 : 4;
    // Compact, "thyroxine in the blood" takes three lines in most languages at the least size.
    if (node == HmNode::blood && compact)
        return 3;
    return 2;
}

QRectF hmNodeRect(const HmLoopGeom& geom, HmNode node, QSizeF area, double size, bool compact)
{
    const double scale = hmNodeScale(node, size);
    // A gland smaller than at the normal size shows in the box's height only: narrower, its name
    // would not fit at the least size.
    const double w = 2 * halfOf(geom, node) * area.width() * std::clamp(scale, 1.0, 1.12);
    const double h = (hmNodeLines(node, compact) <= 2 ? std::min(0.17 * area.height(), 36.0)
                                                      : std::min(0.21 * area.height(), 46.0))
                     * scale;
    const QPointF p = pointOf(geom, node);
    const QPointF c(p.x() * area.width(), p.y() * area.height());
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
}

QPointF hmTshTagAt(const HmLoopGeom& geom, QSizeF area)
{
    return QPointF(geom.pituitary.x() * area.width() + 8,
                   (geom.pituitary.y() + geom.thyroid.y()) / 2 * area.height() - 8);
}

QPointF hmFeedbackTagAt(const HmLoopGeom& geom, QSizeF area, double tagWidth)
{
    return QPointF(area.width() - 4 - tagWidth, (geom.hypothalamus.y() + geom.pituitary.y()) / 2 * area.height() - 8);
}

bool hmShowsGoitre(const HmLoop& loop)
{
    return loop.enlarged() && !loop.iodine;
}

HmGaugeNow hmGaugeNow(HmGauge gauge, const HmLoop& loop)
{
    switch (gauge) {
    case HmGauge::tsh: return {hmLevelName(loop.tshLevel()), loop.tsh / 3};
    case HmGauge::t4: return {hmLevelName(loop.t4Level()), loop.t4 / 3};
    case HmGauge::size: return {loop.enlarged() ? t("Томорсон") : t("Хэвийн"), loop.size - 1};
    }
    return {};
}

// ---- Bar ----

void HmGaugeBarPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRoundedRect(QRectF(0, 1, w, h - 2), std::min(9.0, (h - 2) / 2), std::min(9.0, (h - 2) / 2));
    p.setClipPath(band);
    p.setPen(Qt::NoPen);
    for (const HmGaugeZone& zone : hmGaugeZones(m_sizeScale)) {
        p.setBrush(QColor::fromRgba(zone.colour));
        p.drawRect(QRectF(zone.from * w, 1, (zone.to - zone.from) * w, h - 2));
    }
    p.setClipping(false);
    p.setBrush(QColor::fromRgba(kHmInk));
    p.drawRoundedRect(QRectF(hmGaugeMarkerLeft(w, m_fraction), 0, 4, h), 1.5, 1.5);
    p.restore();
}

bool HmGaugeBarPainter::shouldRepaint(const Painter& old) const
{
    const auto& was = static_cast<const HmGaugeBarPainter&>(old);
    return was.m_sizeScale != m_sizeScale || was.m_fraction != m_fraction;
}

// ---- Node box ----

HmNodeBox::HmNodeBox(QGraphicsWidget* child, quint32 fill)
    : m_child(child)
    , m_fill(fill)
{
    setPadding(QMarginsF(4, 2, 4, 2));
    adopt(child);
}

void HmNodeBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ui::paintBox(painter, rect(),
                 {.fill = AppColors::color(m_fill),
                  .borderColor = AppColors::color(AppColors::ink),
                  .borderWidth = 1.8,
                  .radius = rect().height() / 2.4,
                  .shadows = {}});
}

QSizeF HmNodeBox::measureContent(QSizeF constraint) const
{
    return measure(m_child, constraint);
}

void HmNodeBox::arrange(const QRectF& content)
{
    place(m_child, content);
}

// ---- Parts ----

QGraphicsWidget* hmLoopDiagram(HmLoopNow loop, bool compact, double textSize, const HmKeep& keep)
{
    const HmLoopGeom geom = hmLoopGeom(compact);
    auto* stack = new DiagramStack;
    stack->setObjectName(QStringLiteral("hm-loop-diagram"));
    auto* arrows = stack->add(bioPainterView(std::make_shared<HmLoopPainter>(loop(), geom), QStringLiteral("hm-loop")));
    keep(arrows, [arrows, loop, geom] { arrows->setPainter(std::make_shared<HmLoopPainter>(loop(), geom)); });

    struct Node {
        HmNode node;
        const char* name;
        const char* key;
        quint32 fill;
        quint32 ink;
    };
    const Node nodes[] = {
        {HmNode::hypothalamus, "Гипоталамус", "hm-node-hyp", 0xFFEBD3DA, AppColors::ink},
        {HmNode::pituitary, "Өнчин тархины урд хэсэг", "hm-node-pit", 0xFFE4DCF2, AppColors::ink},
        {HmNode::thyroid, "Бамбай", "hm-node-thy", 0xFF9B6BC4, AppColors::white},
        {HmNode::blood, "Цусан дахь тироксин", "hm-node-t4", AppColors::white, AppColors::ink},
    };
    // Compact, a gland's name may shrink a little below the layout's least size rather than
    // break its one long word (English «Hypothalamus» in a box held to 0.46 of the diagram); at
    // the small window no name goes under 9 px.
    const double least = compact ? 10.5 : 8.5;
    for (const Node& n : nodes) {
        auto* box = new HmNodeBox(label(t(n.name), textSize, n.ink, hmNodeLines(n.node, compact), least), n.fill);
        box->setObjectName(QString::fromLatin1(n.key));
        const HmNode node = n.node;
        // A box too narrow for its name's longest word at the least size grows to it (the
        // thyroid's Russian and Kyrgyz names in the compact layout), within 0.46 of the diagram.
        const QString shown = t(n.name);
        stack->addPlaced(bioPassThrough(box), [box, loop, geom, node, compact, shown, least](QSizeF area) {
            const QRectF r = hmNodeRect(geom, node, area, loop().size, compact);
            const double need = std::min(hmWidestWord(shown, least, ui::TextScale::at(box)) + 9, 0.46 * area.width());
            return need <= r.width() ? r : QRectF(r.center().x() - need / 2, r.top(), need, r.height());
        });
    }

    // A tag is as large as its words; its corner follows the diagram's geometry.
    auto* tsh = pill(QStringLiteral("TSH"), kHmTeal, textSize, QStringLiteral("hm-tag-tsh"));
    stack->addPlaced(tsh, [tsh, geom](QSizeF area) {
        return QRectF(hmTshTagAt(geom, area), tsh->effectiveSizeHint(Qt::PreferredSize) + QSizeF(1, 0));
    });
    auto* back = pill(loop().feedback ? t("− сааруулна") : t("Тасалсан"), kHmOrange, textSize,
                      QStringLiteral("hm-tag-feedback"));
    stack->addPlaced(back, [back, geom](QSizeF area) {
        const QSizeF s = back->effectiveSizeHint(Qt::PreferredSize) + QSizeF(1, 0);
        return QRectF(hmFeedbackTagAt(geom, area, s.width()), s);
    });

    const bool low = !loop().iodine;
    stack->add(bioPassThrough(bioKeyed(new BioChip(low ? t("Иод: дутуу") : t("Иод: хангалттай"), low),
                                       QStringLiteral("hm-iodine-chip"))),
               ui::Position{.right = 4, .bottom = 2});
    auto* goitre = stack->add(
        bioPassThrough(bioKeyed(new BioChip(t("Бахлуур"), true, AppColors::white, kRed), QStringLiteral("hm-goitre"))),
        ui::Position{.left = 4, .bottom = 2});
    goitre->setVisible(hmShowsGoitre(loop()));

    // The thyroid box follows the gland's size: the stack places its boxes again when it changed.
    auto shownScale = std::make_shared<double>(hmNodeScale(HmNode::thyroid, loop().size));
    keep(stack, [stack, goitre, loop, shownScale] {
        const double scale = hmNodeScale(HmNode::thyroid, loop().size);
        if (scale != *shownScale) {
            *shownScale = scale;
            stack->relayout();
        }
        const bool shows = hmShowsGoitre(loop());
        if (goitre->isVisible() != shows)
            goitre->setVisible(shows);
    });
    return stack;
}

QGraphicsWidget* hmGaugeBox(HmGauge gauge, HmLoopNow loop, bool compact, double textSize, const HmKeep& keep)
{
    const HmGaugeNow now = hmGaugeNow(gauge, loop());
    const bool sizeScale = gauge == HmGauge::size;
    auto* bar = bioPainterView(std::make_shared<HmGaugeBarPainter>(sizeScale, now.fraction), {}, {40, 8});
    auto* value = label(now.value, textSize, AppColors::ink, 1, compact ? 12.2 : 7.5,
                        Qt::AlignRight | Qt::AlignVCenter);
    value->setObjectName(gaugeKey(gauge) + QStringLiteral("-value"));
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* title = new BioPanelTitle(gaugeTitle(gauge), std::nullopt, 2);
    // The word changes during a run: its box keeps one size whatever it reads, so that a new
    // word never moves the gauges.
    auto* word = bioSized(value, -1, compact ? 17 : 16);
    if (compact && gauge != HmGauge::tsh) {
        // At the compact layout's sizes a gland's name and its word ("THYROXINE" and "Beaucoup",
        // "БАМБАЙ" and "Kattalashgan") rarely share a line: the word stands under the name.
        col->add(title);
        col->add(word);
    } else {
        // The name and the word share the line, so that the graph under the gauges keeps its
        // room: "TSH" keeps its own width when compact, otherwise half each, and a long gland
        // name breaks onto a second line.
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        if (compact)
            line->add(title);
        else
            line->addFlex(title, 1);
        line->addSpacing(4);
        line->addFlex(word, 1);
        col->addFlex(line, 1);
    }
    col->addSpacing(2);
    col->add(bioSized(bar, -1, 8));
    auto* box = bioBoxed(col, Qt::white, AppColors::color(AppColors::ink), 2, 11, QMarginsF(8, 3, 8, 5));
    box->setObjectName(gaugeKey(gauge));
    keep(value, [value, bar, gauge, loop, sizeScale] {
        const HmGaugeNow at = hmGaugeNow(gauge, loop());
        if (value->text() != at.value)
            value->setText(at.value);
        bar->setPainter(std::make_shared<HmGaugeBarPainter>(sizeScale, at.fraction));
    });
    return box;
}

QGraphicsWidget* hmModelChip(bool shortText, double textSize)
{
    // Dashed as the other labs' example chips: a note on the numbers, not a reading.
    platform::ui::BoxStyle look = simBox(QColor::fromRgba(kCream), QColor::fromRgba(0xFF7A6B63), 1.2, 8);
    look.borderDash = 4;
    look.borderGap = 3;
    auto* chip = simCard(label(shortText ? t("загварын жишээ") : t("тоо — загварын жишээ"), textSize, 0xFF7A6B63, 1,
                               std::min(textSize, 7.5)),
                         look, QMarginsF(6, 1, 6, 1));
    chip->setObjectName(QStringLiteral("hm-model-chip"));
    return chip;
}

QGraphicsWidget* hmGraphLegend(bool compact, double textSize)
{
    auto* items = new ui::Row;
    items->setCrossAlign(ui::CrossAlign::Center);
    items->add(legendItem(kHmTeal, QStringLiteral("TSH"), textSize));
    items->addSpacing(10);
    auto* time = label(t("хугацаа") + QStringLiteral(" →"), textSize, AppColors::muted, 1, std::min(textSize, 8.5),
                       Qt::AlignRight | Qt::AlignVCenter);
    time->setObjectName(QStringLiteral("hm-legend-time"));
    items->addFlex(legendItem(kHmPurple, t("Тироксин"), textSize), 1);
    // The time's arrow stands under the names: beside them, the small window's card leaves
    // «Тироксин» or «хугацаа →» too little room at a readable size.
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->addFlex(items, 1);
    col->addFlex(time, 1);
    return bioSized(col, -1, compact ? 34 : 28);
}

namespace {

// A card with its title row (14 high, with an item at its right) over its content.
QGraphicsWidget* titledCard(QGraphicsWidget* child, const QString& title, QGraphicsWidget* trailing = nullptr)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!title.isEmpty() || trailing) {
        auto* head = new ui::Row;
        head->setCrossAlign(ui::CrossAlign::Center);
        if (!title.isEmpty())
            head->addFlex(new BioPanelTitle(title, std::nullopt, 2), 1);
        else
            head->addStretch(1);
        if (trailing) {
            head->addSpacing(4);
            head->add(trailing);
        }
        col->add(head);
        col->addSpacing(3);
    }
    col->addFlex(child, 1);
    return new BioCard(col, QMarginsF(7, 5, 7, 6), AppColors::white);
}

}  // namespace

QGraphicsWidget* hmLoopStage(const HmController& controller, bool compact, const HmKeep& keep)
{
    const HmController* c = &controller;
    const HmLoopNow loop = [c]() -> const HmLoop& { return c->loop(); };
    const double text = compact ? 12.5 : 11;
    const double small = compact ? 12.5 : 10;

    // The notice stands under the diagram, in its card: over the stage it would cover the chips
    // and the legend, and under the whole stage it would take the graph's room.
    QGraphicsWidget* drawing = hmLoopDiagram(loop, compact, text, keep);
    if (const QString& notice = c->tasks().notice(); !notice.isEmpty()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(drawing, 1);
        col->addSpacing(4);
        col->add(bioKeyed(new BioBadge(notice, c->tasks().noticeGood() ? kGreen : kRed, 12.5, 3),
                          QStringLiteral("hm-notice")));
        drawing = col;
    }
    auto* diagram = titledCard(drawing, t("БАМБАЙН ЭРГЭХ ХОЛБОО"));
    auto* graph = bioPainterView(std::make_shared<HmGraphPainter>(HmGraphPainter::of(
                                     c->loop(), c->loopRun() ? &*c->loopRun() : nullptr, small)),
                                 QStringLiteral("hm-graph"));
    keep(graph, [graph, c, small] {
        graph->setPainter(std::make_shared<HmGraphPainter>(
            HmGraphPainter::of(c->loop(), c->loopRun() ? &*c->loopRun() : nullptr, small)));
    });
    auto* plot = new ui::Column;
    plot->setCrossAlign(ui::CrossAlign::Stretch);
    plot->addFlex(graph, 1);
    plot->addSpacing(2);
    plot->add(hmGraphLegend(compact, small));

    auto* side = new ui::Column;
    side->setCrossAlign(ui::CrossAlign::Stretch);
    // The three gauges stand one above the other: side by side, a third of the column is too
    // narrow for the gland's name and its size word in most languages.
    for (HmGauge g : {HmGauge::tsh, HmGauge::t4, HmGauge::size}) {
        side->add(hmGaugeBox(g, loop, compact, compact ? text : 12, keep));
        side->addSpacing(3);
    }
    side->addSpacing(compact ? 1 : 2);
    if (compact) {
        auto* inner = new ui::Column;
        inner->setCrossAlign(ui::CrossAlign::Stretch);
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->addStretch(1);
        line->add(hmModelChip(true, 9.5));
        inner->add(bioSized(line, -1, 17));
        inner->addSpacing(2);
        inner->addFlex(plot, 1);
        side->addFlex(new BioCard(inner, QMarginsF(5, 4, 5, 4), AppColors::white), 1);
    } else {
        side->addFlex(titledCard(plot, t("ТҮВШИН"), hmModelChip(true, 9)), 1);
    }

    auto* stage = new ui::Row;
    stage->setCrossAlign(ui::CrossAlign::Stretch);
    stage->addFlex(diagram, compact ? 60 : 52);
    stage->addSpacing(compact ? 5 : 6);
    stage->addFlex(side, compact ? 40 : 48);
    return stage;
}

}  // namespace zirvel::hormones
