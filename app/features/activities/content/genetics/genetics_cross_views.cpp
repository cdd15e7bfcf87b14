// The stage of the genetics-cross game: the Punnett square and step panel, or the mother cell,
// the built sex cells and the counting card.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/genetics/genetics_cross_game.h"
#include "app/features/activities/content/genetics/genetics_cross_painters.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/paint/box_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kMother = 0xFFC2185B;
constexpr quint32 kFather = 0xFF3D84C6;
constexpr quint32 kWrong = 0xFFD94B3D;
constexpr quint32 kHint = 0xFFE05A24;
constexpr quint32 kMuted = 0xFF4F3E38;
constexpr quint32 kChosen = 0xFFFFD166;
constexpr quint32 kCountGreen = 0xFF1A936F;
constexpr quint32 kAddOrange = 0xFFF0662B;
constexpr quint32 kDisabled = 0xFF7A6B63;
constexpr quint32 kCellBody = 0xFFFBDDC6;

QColor over(quint32 colour, double alpha)
{
    const QColor c = QColor::fromRgba(colour);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

DecoratedBox* card(QGraphicsWidget* child, QMarginsF padding, const QString& key)
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 18;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(padding);
    box->setObjectName(key);
    return box;
}

FitText* text(const QString& source, const TextStyle& style, int lines, const QString& key = {},
              bool wholeWords = true)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setWholeWords(wholeWords);
    t->setMinFontSize(10);
    if (!key.isEmpty())
        t->setObjectName(key);
    return t;
}

FitText* cardTitle(const QString& source, bool wide, const QString& key = {})
{
    auto* t = text(source,
                   AppText::body(wide ? 14 : 11.5,
                                 {.color = kMuted, .letterSpacing = 0.4, .weight = 800}),
                   1, key);
    return t;
}

// A pill drawn solid or dashed; used by gamete slots and empty tiles.
class GxPillPainter : public Painter {
public:
    GxPillPainter(QColor fill, QColor edge, double width, bool dashed)
        : m_fill(fill), m_edge(edge), m_width(width), m_dashed(dashed)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const QRectF r(QPointF(), size);
        const double radius = std::min(size.width(), size.height()) / 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
        if (m_dashed) {
            paintDashedRRect(&p, r, m_edge, m_width, radius);
        } else {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(m_edge, m_width));
            const double h = m_width / 2;
            p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius - h, radius - h);
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const GxPillPainter&>(old);
        return o.m_fill != m_fill || o.m_edge != m_edge || o.m_width != m_width ||
               o.m_dashed != m_dashed;
    }

private:
    QColor m_fill;
    QColor m_edge;
    double m_width;
    bool m_dashed;
};

// A box with a painted background under a child.
class GxBackedBox : public LayoutBox {
public:
    GxBackedBox(PainterPtr painter, QGraphicsWidget* child)
        : m_back(new PainterView(std::move(painter))), m_child(child)
    {
        adopt(m_back);
        if (m_child)
            adopt(m_child);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
    }
    void arrange(const QRectF& content) override
    {
        place(m_back, content);
        if (m_child)
            place(m_child, content);
    }

private:
    PainterView* m_back;
    QGraphicsWidget* m_child;
};

double longestChipWidth(const GxDef& def)
{
    QString longest;
    for (const GxCrossDef& c : def.crosses) {
        for (const QString& chip : c.gridChips()) {
            if (zirvel::tr(chip).size() > longest.size())
                longest = zirvel::tr(chip);
        }
    }
    const QFontMetricsF metrics(AppText::body(11, {.weight = 700}).font());
    return metrics.horizontalAdvance(longest) + 26;
}

}  // namespace

GxSquareMetrics gxSquareMetrics(QSizeF stage, bool wide, double labelWidth)
{
    GxSquareMetrics m;
    const double W = stage.width();
    const double H = stage.height();
    m.margin = wide ? 14 : 10;
    m.header = std::clamp(0.2 * H, 34.0, wide ? 60.0 : 48.0);
    m.corner = wide ? 78 : 58;
    m.cell = std::max((H - 2 * m.margin - m.header - 12) / 2 * 1.15, labelWidth);
    m.card = 2 * m.cell + 2 * m.margin + m.corner + 12;
    const double gap = wide ? 16 : 10;
    const double room = W - gap - (wide ? 380 : 236);
    if (m.card > room) {
        m.cell = std::max({labelWidth, 56.0, (room - 2 * m.margin - m.corner - 12) / 2});
        m.card = 2 * m.margin + m.corner + 2 * m.cell + 12;
    }
    if (wide && m.card > W / 2) {
        m.card = W / 2;
        m.cell = std::max(0.0, (m.card - 2 * m.margin - m.corner - 12) / 2);
    }
    return m;
}

std::pair<int, int> gxTileGrid(int pairs)
{
    const int capacity = (1 << pairs) + 2;
    const int columns = capacity <= 4 ? 4 : capacity <= 6 ? 3 : 5;
    return {columns, (capacity + columns - 1) / columns};
}

// ---- Punnett mode ----

QGraphicsWidget* GeneticsCrossGame::punnettMain(bool wide)
{
    return new LayoutBuilder([this, wide](QSizeF space, QGraphicsWidget*) {
        const GxSquareMetrics m = gxSquareMetrics(space, wide, longestChipWidth(m_def));
        auto* row = new LinearBox(Qt::Horizontal);
        row->setSpacing(wide ? 16 : 10);
        row->setCrossAlign(CrossAlign::Stretch);
        row->add(new SizedBox(QSizeF(m.card, -1), squareCard(wide, m)));
        row->addFlex(panel(wide));
        return row;
    });
}

QGraphicsWidget* GeneticsCrossGame::squareCard(bool wide, const GxSquareMetrics& m)
{
    const QString key = QStringLiteral("gx-square");
    const QMarginsF pad(m.margin, m.margin, m.margin, m.margin);
    if (step().kind == GxStepKind::parents)
        return card(parentsBody(wide), pad, key);
    const QStringList e = edge(crossIndex());
    const CrossData* d = crossData(crossIndex());
    const bool gametesActive = step().kind == GxStepKind::gametes;
    const bool cellsActive = step().kind == GxStepKind::grid;
    auto* column = new LinearBox(Qt::Vertical);
    column->setSpacing(6);
    column->setCrossAlign(CrossAlign::Stretch);
    auto* header = new LinearBox(Qt::Horizontal);
    header->setSpacing(6);
    header->setCrossAlign(CrossAlign::Stretch);
    header->add(new SizedBox(QSizeF(m.corner, -1), corner(wide)));
    for (int s = 2; s < 4; ++s)
        header->addFlex(gameteSlot(s, e.value(s), gametesActive, wide, m));
    column->add(new SizedBox(QSizeF(-1, m.header), header));
    for (int r = 0; r < 2; ++r) {
        auto* line = new LinearBox(Qt::Horizontal);
        line->setSpacing(6);
        line->setCrossAlign(CrossAlign::Stretch);
        line->add(new SizedBox(QSizeF(m.corner, -1), gameteSlot(r, e.value(r), gametesActive, wide, m)));
        for (int k = 0; k < 2; ++k) {
            const int cell = 2 * r + k;
            const QString label = d ? d->gridCells[size_t(cell)].value_or(QString()) : QString();
            line->addFlex(cellSlot(cell, label, cellsActive, wide));
        }
        column->addFlex(line);
    }
    return card(column, pad, key);
}

QGraphicsWidget* GeneticsCrossGame::corner(bool wide)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->setMainAlign(MainAlign::Center);
    const auto style = [wide](quint32 colour) {
        return AppText::body(wide ? 14 : 12, {.color = colour, .weight = 800});
    };
    column->add(text(QStringLiteral("эцэг ›"), style(kFather), 1));
    column->add(text(QStringLiteral("эх ˅"), style(kMother), 1));
    return column;
}

QGraphicsWidget* GeneticsCrossGame::gameteSlot(int slot, const QString& label, bool active,
                                               bool wide, const GxSquareMetrics&)
{
    const bool father = slot >= 2;
    const quint32 base = father ? kFather : kMother;
    const SlotTone t = tone(slot, active, !label.isEmpty());
    const bool wrong = t == SlotTone::wrong;
    const bool hot = t == SlotTone::hover || t == SlotTone::ready;
    QGraphicsWidget* inner = nullptr;
    PainterPtr back;
    if (label.isEmpty()) {
        QColor edgeColour = wrong ? QColor::fromRgba(kWrong)
                            : hot ? QColor::fromRgba(kFather)
                                  : QColor::fromRgba(base);
        if (!active)
            edgeColour.setAlphaF(0.55);
        const QColor fill = wrong ? over(kWrong, 0.10) : over(base, active ? 0.10 : 0.05);
        back = std::make_shared<GxPillPainter>(fill, edgeColour, wrong || hot ? 3 : 2.4, true);
        if (active) {
            auto* word = text(sexOnly() ? QStringLiteral("эс") : QStringLiteral("гамет"),
                              AppText::body(wide ? 13 : 11, {.color = wrong ? kWrong : base,
                                                             .weight = 700}),
                              1);
            word->setTextAlign(Qt::AlignCenter);
            inner = word;
        }
    } else {
        const QColor edgeColour = wrong ? QColor::fromRgba(kWrong)
                                  : hot ? QColor::fromRgba(kFather)
                                        : QColor::fromRgba(base);
        back = std::make_shared<GxPillPainter>(wrong ? over(kWrong, 0.18) : QColor(0xFF, 0xF6, 0xDC),
                                               edgeColour, wrong || hot ? 3 : 2.5, false);
        auto* shown = text(label, AppText::display(wide ? 22 : 18, {.weight = 900}), 1, {}, false);
        shown->setTextAlign(Qt::AlignCenter);
        inner = shown;
    }
    if (!inner)
        inner = new SizedBox;
    auto* padded = new SizedBox({-1, -1}, inner);
    padded->setPadding(QMarginsF(6, 2, 6, 2));
    return target(slot, active, new GxBackedBox(back, padded),
                  QStringLiteral("gx-gamete-%1").arg(slot));
}

QGraphicsWidget* GeneticsCrossGame::cellSlot(int slot, const QString& label, bool active, bool wide)
{
    QGraphicsWidget* view;
    if (!label.isEmpty() || active) {
        BioSlot::Inputs in;
        in.value = label;
        in.placeholder = QStringLiteral("энд тавь");
        in.tone = tone(slot, active, !label.isEmpty());
        in.fill = true;
        in.wide = wide;
        in.emptyColor = QColor(0xFF, 0xF6, 0xEA);
        in.fontSize = wide ? 24 : 19;
        in.minWidth = 96;
        in.minFontSize = 11;
        in.maxLines = 1;
        view = new BioSlot(in);
    } else {
        auto* box = new DecoratedBox(new SizedBox);
        BoxStyle style;
        style.fill = QColor(0xFF, 0xF1, 0xDD);
        QColor border = QColor::fromRgba(AppColors::ink);
        border.setAlphaF(0.22);
        style.borderColor = border;
        style.borderWidth = 2;
        style.radius = 12;
        box->setBoxStyle(style);
        view = box;
    }
    return target(slot, active, view, QStringLiteral("gx-cell-%1").arg(slot));
}

QGraphicsWidget* GeneticsCrossGame::target(int slot, bool active, QGraphicsWidget* child,
                                           const QString& key)
{
    if (!active) {
        child->setObjectName(key);
        return child;
    }
    auto* drop = new DropTarget;
    drop->setContent(child);
    drop->setWillAccept([](const DragInfo&) { return true; });
    // No rebuild while a drag is over the stage: it would take the target from under the drop.
    drop->setOnMove([this, slot](const DragInfo&) { m_hover = slot; });
    drop->setOnLeave([this, slot](const DragInfo&) {
        if (m_hover == slot)
            m_hover.reset();
    });
    drop->setOnAccept([this, slot](const DragInfo& info) {
        const QString label = info.payload.toString();
        QMetaObject::invokeMethod(this, [this, slot, label] { place(slot, label); },
                                  Qt::QueuedConnection);
    });
    auto* tap = new GestureArea;
    tap->setObjectName(key);
    tap->setContent(drop);
    tap->setOnTap([this, slot] {
        QMetaObject::invokeMethod(this, [this, slot] { tapSlot(slot); }, Qt::QueuedConnection);
    });
    return tap;
}

QGraphicsWidget* GeneticsCrossGame::parentsBody(bool wide)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->setMainAlign(MainAlign::Center);
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(wide ? 12 : 8);
    column->add(text(QStringLiteral("P — ЭЦЭГ ЭХИЙН ГЕНОТИП"),
                     AppText::body(wide ? 13 : 11, {.color = kMuted, .weight = 800}), 1));
    const CrossData* d = crossData(crossIndex());
    for (int s = 0; s < 2; ++s) {
        auto* row = new LinearBox(Qt::Horizontal);
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(4);
        auto* word = text(s == 0 ? QStringLiteral("эх") : QStringLiteral("эцэг"),
                          AppText::body(wide ? 17 : 14,
                                        {.color = s == 0 ? kMother : kFather, .weight = 800}),
                          1);
        row->add(new SizedBox(QSizeF(wide ? 64 : 50, -1), word));
        const QString value = d ? d->parentSlots[size_t(s)].value_or(QString()) : QString();
        BioSlot::Inputs in;
        in.value = value;
        in.placeholder = QStringLiteral("энд тавь");
        in.tone = tone(s, true, !value.isEmpty());
        in.height = wide ? 56 : 44;
        in.wide = wide;
        in.fontSize = wide ? 22 : 18;
        in.maxLines = 1;
        row->addFlex(target(s, true, new BioSlot(in), QStringLiteral("gx-parent-%1").arg(s)));
        column->add(row);
    }
    return column;
}

QGraphicsWidget* GeneticsCrossGame::panel(bool wide)
{
    const GxStepKind kind = step().kind;
    auto* column = new LinearBox(Qt::Vertical);
    column->setSpacing(wide ? 8 : 5);
    column->setCrossAlign(CrossAlign::Stretch);
    QString kicker = trArgs(QStringLiteral("АЛХАМ {0}/{1} · {2}"),
                            {QString::number(m_stepIndex + 1), QString::number(m_steps.size()),
                             gxStepName(kind, sexOnly()).toUpper()});
    const bool several = m_def.crosses.size() >= 2;
    if (several && kind != GxStepKind::choice && cross() && !cross()->label.isEmpty())
        kicker += QStringLiteral(" · ") + cross()->label;
    column->add(text(kicker,
                     AppText::body(wide ? 13 : 11,
                                   {.color = kMuted, .letterSpacing = 0.4, .weight = 800}),
                     several ? 2 : 1, QStringLiteral("gx-kicker")));
    const GxCrossDef* c = cross();
    if (kind == GxStepKind::parents && !m_def.story.isEmpty()) {
        column->add(text(m_def.story, AppText::body(wide ? 16 : 13, {.weight = 800}), 5,
                         QStringLiteral("gx-story")));
    } else if (kind != GxStepKind::ratios && c) {
        column->add(text(c->pLine(), AppText::display(wide ? 20 : 16, {.weight = 900}), 1,
                         QStringLiteral("gx-p"), false));
        column->add(text(c->gene.rule, AppText::body(wide ? 14 : 12, {.weight = 600}), 3,
                         QStringLiteral("gx-rule")));
    }
    QString line;
    TextStyle style = AppText::body(wide ? 16 : 13, {.weight = 700});
    if (kind == GxStepKind::choice && m_def.choice) {
        line = m_def.choice->q;
        style = AppText::body(wide ? 16 : 13, {.weight = 800});
    } else if (m_showHint) {
        line = hintText();
        style = AppText::body(wide ? 16 : 13, {.color = kHint, .weight = 800});
    } else {
        line = gxStepInstruction(kind, sexOnly());
    }
    if (!line.isEmpty())
        column->add(text(line, style, 4, QStringLiteral("gx-instr")));
    if (kind == GxStepKind::ratios) {
        column->addFlex(new LayoutBuilder([this, wide](QSizeF space, QGraphicsWidget*) {
            return ratiosBody(wide, space.width());
        }));
    }
    const double v = wide ? 16 : 10;
    return card(column, QMarginsF(v + 2, v, v + 2, v), QStringLiteral("gx-panel"));
}

QGraphicsWidget* GeneticsCrossGame::ratiosBody(bool wide, double panelWidth)
{
    return gxShrinkToFitTop(
        [this, wide, panelWidth](double) -> QGraphicsWidget* {
            const auto rows = m_def.ratioRows(crossIndex());
            const CrossData* d = crossData(crossIndex());
            auto* column = new LinearBox(Qt::Vertical);
            column->setSpacing(wide ? 10 : 6);
            column->setCrossAlign(CrossAlign::Stretch);
            const double slotWidth = wide ? 70 : 54;
            const double slotHeight = wide ? 44 : 34;
            int slot = 0;
            for (const GxRatioRow& row : rows) {
                if (row.share) {
                    auto* line = new LinearBox(Qt::Horizontal);
                    line->setCrossAlign(CrossAlign::Center);
                    line->setSpacing(6);
                    line->addFlex(text(row.title, AppText::body(wide ? 15 : 13, {.weight = 800}), 2));
                    line->add(numSlot(slot, d->ratioEntries[size_t(slot)], wide,
                                      slotWidth + (row.share->percent ? 10 : 0), slotHeight,
                                      row.share->percent ? QStringLiteral("%") : QString()));
                    column->add(line);
                    ++slot;
                    continue;
                }
                auto* block = new LinearBox(Qt::Vertical);
                block->setSpacing(2);
                block->setCrossAlign(CrossAlign::Stretch);
                block->add(text(row.title.toUpper(),
                                AppText::body(wide ? 12 : 10.5, {.color = kMuted, .weight = 800}), 1));
                auto* flow = new Flow;
                flow->setSpacing(10);
                flow->setRunSpacing(4);
                flow->setCrossAlign(CrossAlign::Center);
                for (const GxRatioClass& rc : row.classes) {
                    auto* item = new LinearBox(Qt::Horizontal);
                    item->setSpacing(4);
                    item->setCrossAlign(CrossAlign::Center);
                    auto* label = text(rc.label, AppText::body(wide ? 15 : 13, {.weight = 800}), 1,
                                       {}, false);
                    auto* capped = new SizedBox({-1, -1}, label);
                    capped->setMaxSize(QSizeF(std::max(panelWidth - slotWidth - 8, 40.0), -1));
                    item->add(capped);
                    item->add(numSlot(slot, d->ratioEntries[size_t(slot)], wide, slotWidth,
                                      slotHeight, {}));
                    flow->add(item);
                    ++slot;
                }
                block->add(flow);
                column->add(block);
            }
            return column;
        },
        wide ? 460 : 340);
}

QGraphicsWidget* GeneticsCrossGame::numSlot(int slot, const QString& entry, bool wide, double width,
                                            double height, const QString& unit)
{
    BioSlot::Inputs in;
    in.value = entry.isEmpty() ? QString() : showEntry(entry, m_decimalComma);
    in.placeholder = QStringLiteral("?");
    in.tone = m_wrong.contains(slot)  ? SlotTone::wrong
              : m_activeNum == slot ? SlotTone::active
                                    : SlotTone::normal;
    in.height = height;
    in.wide = wide;
    in.fontSize = wide ? 18 : 15;
    in.minWidth = width;
    in.maxLines = 1;
    auto* tap = new GestureArea;
    tap->setObjectName(QStringLiteral("gx-num-%1").arg(slot));
    tap->setContent(new SizedBox(QSizeF(width, height), new BioSlot(in)));
    tap->setOnTap([this, slot] {
        QMetaObject::invokeMethod(this, [this, slot] { tapNumber(slot); }, Qt::QueuedConnection);
    });
    if (unit.isEmpty())
        return tap;
    auto* row = new LinearBox(Qt::Horizontal);
    row->setSpacing(2);
    row->setCrossAlign(CrossAlign::Center);
    row->add(tap);
    row->add(text(unit, AppText::display(wide ? 18 : 15, {.weight = 900}), 1, {}, false));
    return row;
}

// ---- Gametes mode ----

QGraphicsWidget* GeneticsCrossGame::gametesMain(bool wide)
{
    return new LayoutBuilder([this, wide](QSizeF space, QGraphicsWidget*) {
        const int p = m_def.pairs;
        const double f = p < 3 ? (wide ? 0.40 : 0.42) : (wide ? 0.44 : 0.50);
        auto* row = new LinearBox(Qt::Horizontal);
        row->setSpacing(wide ? 16 : 10);
        row->setCrossAlign(CrossAlign::Stretch);
        row->add(new SizedBox(QSizeF(std::min(space.width() * f, wide ? 520.0 : 330.0), -1),
                              cellCard(wide)));
        row->addFlex(step().kind == GxStepKind::count ? countCard(wide) : builtCard(wide));
        return row;
    });
}

QGraphicsWidget* GeneticsCrossGame::cellCard(bool wide)
{
    const int p = m_def.pairs;
    auto* column = new LinearBox(Qt::Vertical);
    column->setSpacing(wide ? 6 : 4);
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(cardTitle(gxCellLabel(p), wide));
    column->addFlex(new LayoutBuilder([this, wide, p](QSizeF space, QGraphicsWidget*) {
        const double w = space.width();
        const double h = space.height();
        const double H = std::min(0.78 * h, wide ? 170.0 : 120.0);
        const double g = p < 3 ? 14 : 8;
        const double b = std::min((w - 14 - (p - 1) * g) / (2 * p) - 2, wide ? 56.0 : 46.0);
        const double t = std::min(0.42 * b, wide ? 18.0 : 14.0);
        auto* row = new LinearBox(Qt::Horizontal);
        row->setMainAlign(MainAlign::Center);
        row->setCrossAlign(CrossAlign::Center);
        for (int i = 0; i < p; ++i) {
            if (i > 0)
                row->addSpacing(g);
            row->add(chromButton({i, true}, b, H, t));
            row->add(chromButton({i, false}, b, H, t));
        }
        auto* cell = new DecoratedBox(row);
        BoxStyle style;
        style.fill = QColor::fromRgba(kCellBody);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2.5;
        style.radius = 0.3 * std::min(w, h);
        cell->setBoxStyle(style);
        return cell;
    }));
    column->add(text(QStringLiteral("цэнхэр — аавын, улаан — ээжийн хромосом"),
                     AppText::body(wide ? 13 : 11, {.color = kMuted, .weight = 600}), 2));
    const double m = wide ? 14 : 10;
    return card(column, QMarginsF(m, m, m, m), QStringLiteral("gx-cell"));
}

QGraphicsWidget* GeneticsCrossGame::chromButton(const GxChrom& chrom, double width, double height,
                                                double thickness)
{
    const bool chosen = m_chosen.contains(chrom);
    auto* box = new DecoratedBox(
        new SizedBox(QSizeF(width - 2, height + 10), gxChromosome(chrom, height, thickness)));
    BoxStyle style;
    if (chosen) {
        style.fill = QColor::fromRgba(kChosen);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2.5;
    }
    style.radius = 12;
    box->setBoxStyle(style);
    auto* margin = new SizedBox({-1, -1}, box);
    margin->setPadding(QMarginsF(1, 0, 1, 0));
    auto* tap = new GestureArea;
    tap->setObjectName(QStringLiteral("gx-chrom-") + chrom.id());
    tap->setContent(margin);
    tap->setOnTap([this, chrom] {
        QMetaObject::invokeMethod(this, [this, chrom] { toggleChrom(chrom); }, Qt::QueuedConnection);
    });
    return tap;
}

QGraphicsWidget* GeneticsCrossGame::builtCard(bool wide)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->setSpacing(wide ? 6 : 4);
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(cardTitle(trArgs(QStringLiteral("БЭЛГИЙН ЭС · {0}"), {QString::number(m_built.size())}),
                          wide, QStringLiteral("gx-built-count")));
    column->addFlex(new LayoutBuilder([this](QSizeF space, QGraphicsWidget*) {
        const int capacity = (1 << m_def.pairs) + 2;
        const auto [k, r] = gxTileGrid(m_def.pairs);
        const double w = (space.width() - 8 * (k - 1)) / k;
        const double h = (space.height() - 8 * (r - 1)) / r;
        std::vector<QGraphicsWidget*> tiles;
        for (int i = 0; i < int(m_built.size()); ++i)
            tiles.push_back(gameteTile(i, w, h));
        if (int(m_built.size()) < capacity && step().kind == GxStepKind::build) {
            auto* empty = new PainterView(std::make_shared<GxPillPainter>(
                QColor(0xFF, 0xF6, 0xEA), QColor::fromRgba(kDisabled), 2.5, true));
            tiles.push_back(new SizedBox(QSizeF(w, h), empty));
        }
        auto* grid = new LinearBox(Qt::Vertical);
        grid->setSpacing(8);
        for (int row = 0; row * k < int(tiles.size()); ++row) {
            auto* line = new LinearBox(Qt::Horizontal);
            line->setSpacing(8);
            for (int c = row * k; c < std::min(int(tiles.size()), (row + 1) * k); ++c)
                line->add(tiles[size_t(c)]);
            grid->add(line);
        }
        return grid;
    }));
    const bool hint = m_showHint;
    const QString note = hint ? hintText() : QStringLiteral("Бэлгийн эсийг дарвал хасагдана.");
    column->add(text(note,
                     AppText::body(wide ? 14 : 12, {.color = hint ? kHint : kMuted,
                                                    .weight = hint ? 800 : 600}),
                     2, QStringLiteral("gx-build-note")));
    const double m = wide ? 14 : 10;
    return card(column, QMarginsF(m, m, m, m), QStringLiteral("gx-built"));
}

QGraphicsWidget* GeneticsCrossGame::gameteTile(int index, double width, double height)
{
    const bool wrong = m_wrong.contains(index);
    std::vector<GxChrom> chroms(m_built[size_t(index)].begin(), m_built[size_t(index)].end());
    std::sort(chroms.begin(), chroms.end(), [](const GxChrom& a, const GxChrom& b) {
        return a.pair != b.pair ? a.pair < b.pair : a.paternal > b.paternal;
    });
    const int n = std::max(1, int(chroms.size()));
    const double t = std::min(width / (n * 2.6 + 1), 10.0);
    auto* row = new LinearBox(Qt::Horizontal);
    row->setMainAlign(MainAlign::Center);
    row->setCrossAlign(CrossAlign::Center);
    for (const GxChrom& c : chroms)
        row->add(new SizedBox(QSizeF(2.4 * t, 0.72 * height), gxChromosome(c, 0.72 * height, t)));
    auto* pill = new GxBackedBox(
        std::make_shared<GxPillPainter>(wrong ? over(kWrong, 0.16) : QColor(0xFF, 0xF6, 0xDC),
                                        wrong ? QColor::fromRgba(kWrong)
                                              : QColor::fromRgba(AppColors::ink),
                                        wrong ? 3 : 2.5, false),
        row);
    auto* tap = new GestureArea;
    tap->setObjectName(QStringLiteral("gx-built-%1").arg(index));
    tap->setContent(new SizedBox(QSizeF(width, height), pill));
    tap->setOnTap([this, index] {
        QMetaObject::invokeMethod(this, [this, index] { removeGamete(index); }, Qt::QueuedConnection);
    });
    return tap;
}

QGraphicsWidget* GeneticsCrossGame::countCard(bool wide)
{
    const int p = m_def.pairs;
    auto* column = new LinearBox(Qt::Vertical);
    column->setSpacing(wide ? 6 : 4);
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(cardTitle(trArgs(QStringLiteral("АЛХАМ {0}/{1} · {2}"),
                                 {QString::number(m_stepIndex + 1), QString::number(m_steps.size()),
                                  gxStepName(GxStepKind::count).toUpper()}),
                          wide));
    column->add(text(trCount(QStringLiteral("{0} хос хромосом"), p) + QStringLiteral(" — ")
                         + trCount(QStringLiteral("{0} янзын бэлгийн эс"), 1 << p),
                     AppText::body(wide ? 16 : 13, {.color = kCountGreen, .weight = 800}), 2));
    column->add(text(m_showHint ? hintText() : gxStepInstruction(GxStepKind::count),
                     AppText::body(wide ? 15 : 13, {.color = m_showHint ? kHint : AppColors::ink,
                                                    .weight = m_showHint ? 800 : 700}),
                     3, QStringLiteral("gx-instr")));
    column->addSpacing(wide ? 4 : 2);
    for (int i = 0; i < int(m_def.then.size()); ++i) {
        auto* row = new LinearBox(Qt::Horizontal);
        row->setSpacing(6);
        row->setCrossAlign(CrossAlign::Center);
        const TextStyle style = AppText::display(wide ? 18 : 14.5, {.weight = 900});
        row->addFlex(text(gxCountLabel(m_def.then[size_t(i)]), style, 2));
        BioSlot::Inputs in;
        const QString& entry = m_counts[size_t(i)];
        in.value = entry.isEmpty() ? QString() : showEntry(entry, m_decimalComma);
        in.placeholder = QStringLiteral("?");
        in.tone = m_wrong.contains(i)   ? SlotTone::wrong
                  : m_activeNum == i ? SlotTone::active
                                     : SlotTone::normal;
        in.height = wide ? 46 : 36;
        in.wide = wide;
        in.fontSize = wide ? 19 : 16;
        in.minWidth = wide ? 84 : 64;
        in.maxLines = 1;
        auto* tap = new GestureArea;
        tap->setObjectName(QStringLiteral("gx-num-%1").arg(i));
        tap->setContent(new SizedBox(QSizeF(wide ? 84 : 64, wide ? 46 : 36), new BioSlot(in)));
        tap->setOnTap([this, i] {
            QMetaObject::invokeMethod(this, [this, i] { tapNumber(i); }, Qt::QueuedConnection);
        });
        row->add(tap);
        row->add(text(QStringLiteral("янз"), style, 1));
        auto* capped = new SizedBox({-1, -1}, row);
        capped->setMaxSize(QSizeF(wide ? 480 : 360, -1));
        column->add(capped, CrossAlign::Start);
    }
    column->addStretch();
    const double m = wide ? 14 : 10;
    return card(column, QMarginsF(m, m, m, m), QStringLiteral("gx-count"));
}

QGraphicsWidget* GeneticsCrossGame::addTray(bool wide)
{
    const int capacity = (1 << m_def.pairs) + 2;
    auto* row = new LinearBox(Qt::Horizontal);
    row->setSpacing(10);
    row->setCrossAlign(CrossAlign::Center);
    const QString note =
        int(m_built.size()) < capacity
            ? trArgs(QStringLiteral("Сонгосон хромосом: {0}"), {QString::number(m_chosen.size())})
            : zirvel::tr(QStringLiteral("Бэлгийн эс олон боллоо — илүүг нь дарж хасаарай."));
    row->addFlex(text(note, AppText::body(wide ? 15 : 13, {.color = kMuted, .weight = 800}), 2,
                      QStringLiteral("gx-add-note")));
    const bool enabled = canAdd();
    auto* label = text(QStringLiteral("Бэлгийн эс нэмэх"),
                       AppText::display(wide ? 17 : 14.5,
                                        {.color = enabled ? 0xFFFFFFFF : kDisabled, .weight = 900}),
                       1, {}, false);
    label->setTextAlign(Qt::AlignCenter);
    auto* centred = new LinearBox(Qt::Vertical);
    centred->setMainAlign(MainAlign::Center);
    centred->add(label);
    auto* button = new DecoratedBox(centred);
    BoxStyle style;
    style.fill = enabled ? QColor::fromRgba(kAddOrange) : QColor(0xFF, 0xF1, 0xDD);
    style.borderColor = QColor::fromRgba(enabled ? AppColors::ink : kDisabled);
    style.borderWidth = 2.5;
    style.radius = 12;
    if (enabled)
        style.shadows = AppShadows::sticker(AppColors::ink, {0, 3});
    button->setBoxStyle(style);
    button->setPadsBorder(true);
    const double h = wide ? 52 : 44;
    button->setPadding(QMarginsF(16, 0, 16, 0));
    auto* tap = new GestureArea;
    tap->setObjectName(QStringLiteral("gx-add"));
    tap->setContent(new SizedBox(QSizeF(-1, h), button));
    tap->setOnTap([this] {
        QMetaObject::invokeMethod(this, [this] { addGamete(); }, Qt::QueuedConnection);
    });
    row->add(tap);
    return buildBioTray(row);
}

}  // namespace zirvel::biokit
