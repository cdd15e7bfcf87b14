#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"

#include "app/core/format/unit_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/view/layer.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kYellow = 0xFFFFD166;

QColor over(quint32 argb, double alpha)
{
    const QColor c = QColor::fromRgba(argb);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

}  // namespace

// The row block of a tray: rows 6 apart, chips 8 apart, left-aligned.
class ChipRowsBox : public LayoutBox {
public:
    ChipRowsBox(std::vector<std::vector<QGraphicsWidget*>> rows, double rowHeight, double tail)
        : m_rowHeight(rowHeight)
        , m_tail(tail)
    {
        setRows(std::move(rows));
    }

    void setRows(std::vector<std::vector<QGraphicsWidget*>> rows)
    {
        m_rows = std::move(rows);
        std::vector<QGraphicsWidget*> order;
        for (const auto& row : m_rows) {
            for (auto* chip : row) {
                adopt(chip);
                order.push_back(chip);
            }
        }
        // Stacked in reading order, as a tray built afresh stacks them: a chip that comes back
        // goes under the next one's shadow, not over it.
        for (size_t i = order.size(); i-- > 1;) {
            const QList<QGraphicsItem*> siblings = childItems();
            if (siblings.indexOf(order[i - 1]) > siblings.indexOf(order[i]))
                order[i - 1]->stackBefore(order[i]);
        }
        updateGeometry();
    }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        double width = 0;
        for (const auto& row : m_rows) {
            double w = 0;
            for (size_t i = 0; i < row.size(); ++i)
                w += measure(row[i]).width() + (i + 1 < row.size() ? kChipGap : m_tail);
            width = std::max(width, w);
        }
        const double n = double(m_rows.size());
        return {width, n * m_rowHeight + std::max(0.0, n - 1) * kRowGap};
    }
    void arrange(const QRectF& content) override
    {
        double y = content.top();
        for (const auto& row : m_rows) {
            double x = content.left();
            for (auto* chip : row) {
                const QSizeF s = measure(chip);
                place(chip, QRectF(x, y + (m_rowHeight - s.height()) / 2, s.width(), s.height()));
                x += s.width() + kChipGap;
            }
            y += m_rowHeight + kRowGap;
        }
    }

private:
    std::vector<std::vector<QGraphicsWidget*>> m_rows;
    double m_rowHeight;
    double m_tail;
};

QPainterPath dashedOutline(const QPainterPath& path, double dash, double gap)
{
    return dashPath(path, {dash, gap});
}

void paintDashedRRect(QPainter* painter, const QRectF& rect, const QColor& colour, double stroke,
                      double radius)
{
    // A box with a dashed border and no fill: drawn from the box painter's sprites, since
    // dashing and stroking the outline again on every frame costs far more than a blit.
    BoxStyle style;
    style.borderColor = colour;
    style.borderWidth = stroke;
    style.radius = radius;
    style.borderDash = 7;
    style.borderGap = 5;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintBox(painter, rect, style);
    painter->restore();
}

BioChip::BioChip(const QString& label, bool selected, bool wide, std::optional<BioChipPlan> plan,
                 QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_label(label)
    , m_selected(selected)
    , m_wide(wide)
    , m_plan(std::move(plan))
    , m_scale(selected ? 1.06 : 1.0, std::chrono::milliseconds(140),
              platform::time::curves::easeOutBack)
{
    setObjectName(QStringLiteral("bio-chip"));
    m_scale.onChanged([this] {
        setTransformOriginPoint(rect().center());
        setScale(m_scale.value());
    });
    setScale(m_scale.value());
    const double font = m_plan ? m_plan->fontSize : (wide ? 15 : 14);
    m_text = new FitText(label, BioChipPlan::style(font));
    m_text->setMaxLines(2);
    m_text->setMinFontSize(8);
    m_text->setTextAlign(Qt::AlignCenter);
    m_text->setWholeWords(true);
    m_text->setBreakAfterHyphen(true);
    adopt(m_text);
}

void BioChip::setSelected(bool selected, bool animated)
{
    m_selected = selected;
    if (animated)
        m_scale.animateTo(selected ? 1.06 : 1.0);
    else
        m_scale.jumpTo(selected ? 1.06 : 1.0);
    update();
}

QSizeF BioChip::measureContent(QSizeF) const
{
    if (m_plan)
        return {m_plan->widthOf(m_label), m_plan->rowHeight};
    const double inset = m_wide ? 16 : 13;
    const double text = measure(m_text).width();
    return {std::clamp(text + 2 * inset + 6, 48.0, m_wide ? 280.0 : 220.0), m_wide ? 50.0 : 42.0};
}

void BioChip::arrange(const QRectF& content)
{
    // A selected chip grows about its centre, also one built selected.
    setTransformOriginPoint(rect().center());
    const double inset = m_plan ? m_plan->chipInset : (m_wide ? 16 : 13);
    const QRectF inner = content.adjusted(inset, 3, -inset, -3);
    // The text centres itself in the whole inner box, so a new value moves no item: a slot
    // inside a layer repaints alone.
    place(m_text, inner);
}

BoxStyle BioChip::style() const
{
    BoxStyle style;
    style.radius = 12;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 3});
    if (m_selected) {
        style.fill = over(kBlue, 0.18);
        style.borderColor = QColor::fromRgba(kBlue);
        style.borderWidth = 3.5;
    } else {
        style.fill = Qt::white;
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2.5;
    }
    return style;
}

QMarginsF BioChip::paintMargins()
{
    // As a decorated box reaches: its shadows, blurred and spread, and a pixel of edge.
    BoxStyle style;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 3});
    QMarginsF m(1, 1, 1, 1);
    for (const auto& s : style.shadows) {
        const double grow = s.blurRadius * 2 + std::max(0.0, s.spreadRadius) + 1;
        m.setLeft(std::max(m.left(), grow - s.offset.x()));
        m.setTop(std::max(m.top(), grow - s.offset.y()));
        m.setRight(std::max(m.right(), grow + s.offset.x()));
        m.setBottom(std::max(m.bottom(), grow + s.offset.y()));
    }
    return m;
}

void BioChip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintBox(painter, rect(), style());
}

BioChipTray::BioChipTray(Inputs inputs, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_in(std::move(inputs))
{
    setObjectName(QStringLiteral("bio-chip-tray"));
    if (!m_in.measure)
        m_in.measure = chipTextMeasure(1.0);
}

void BioChipTray::setInputs(Inputs inputs)
{
    m_in = std::move(inputs);
    if (!m_in.measure)
        m_in.measure = chipTextMeasure(1.0);
    if (!m_in.chipRefresh) {
        // Nothing can bring the old chips up to date: all are built again.
        if (m_body) {
            retire(m_body);
            m_body = nullptr;
            m_rows = nullptr;
        }
        m_chips.clear();
    }
    m_builtFor = {};
    updateGeometry();
}

void BioChipTray::retire(QGraphicsWidget* item)
{
    // The swap may come from a handler of the old part (a drop on a slot): it goes after the
    // current event, out of the scene at once.
    release(item);
    // A chip's link to the rows it leaves goes too: the rows may be deleted first.
    item->setParentLayoutItem(nullptr);
    item->hide();
    item->setParentItem(nullptr);
    item->deleteLater();
}

QGraphicsWidget* BioChipTray::chipFor(int index, std::map<int, QGraphicsWidget*>& kept)
{
    if (auto it = kept.find(index); it != kept.end()) {
        QGraphicsWidget* chip = it->second;
        kept.erase(it);
        m_in.chipRefresh(index, chip);
        return chip;
    }
    return m_in.chipBuilder ? m_in.chipBuilder(index, m_inUse.plan)
                            : new BioChip(m_in.chips[index], false, m_inUse.plan.wide,
                                          m_inUse.plan);
}

QGraphicsWidget* BioChipTray::chipView(int index) const
{
    auto it = m_chips.find(index);
    return it == m_chips.end() ? nullptr : it->second;
}

QSizeF BioChipTray::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void BioChipTray::arrange(const QRectF& content)
{
    if (m_body && m_builtFor == content.size()) {
        // Where it was built.
        place(m_body, m_bodyRect.translated(content.topLeft() - m_builtAt));
        return;
    }
    m_builtAt = content.topLeft();
    m_builtFor = content.size();
    const auto visible = [this](int i) { return !m_in.chipVisible || m_in.chipVisible(i); };
    PlacedChips use{m_in.plan, {}};
    bool chosen = false;
    if (m_in.repack) {
        auto placed = m_in.plan.place(m_in.chips, visible, m_in.measure);
        if (!placed.plan.overflow) {
            use = std::move(placed);
            chosen = true;
        }
    }
    if (!chosen && m_in.plan.overflow) {
        QStringList rest;
        std::vector<int> indices;
        for (int i = 0; i < m_in.chips.size(); ++i) {
            if (visible(i)) {
                rest << m_in.chips[i];
                indices.push_back(i);
            }
        }
        use.plan = BioChipPlan::compute(rest, m_in.plan.wide, m_in.measure, content.height(),
                                        content.width());
        use.rows = mapRows(use.plan.rows, indices);
        chosen = true;
    }
    if (!chosen) {
        for (const auto& row : m_in.plan.rows) {
            std::vector<int> kept;
            for (int i : row)
                if (visible(i))
                    kept.push_back(i);
            use.rows.push_back(std::move(kept));
        }
    }
    std::erase_if(use.rows, [](const auto& r) { return r.empty(); });
    // Chips of the same look stay where they are and are only brought up to date.
    const BioChipPlan& before = m_inUse.plan;
    const bool keep = m_rows && m_in.chipRefresh && !use.rows.empty() && !use.plan.overflow &&
                      before.fontSize == use.plan.fontSize &&
                      before.rowHeight == use.plan.rowHeight &&
                      before.chipInset == use.plan.chipInset && before.wide == use.plan.wide;
    m_inUse = std::move(use);
    std::map<int, QGraphicsWidget*> kept;
    // A chip paints its shadow past its box, which Qt does not repaint when the chip moves or
    // goes: those places are asked for here.
    const auto repaintAround = [this](const QRectF& r) {
        if (scene())
            scene()->update(r.marginsAdded(BioChip::paintMargins()));
    };
    std::vector<std::pair<QPointer<QGraphicsWidget>, QRectF>> movedFrom;
    if (keep) {
        kept.swap(m_chips);
        for (const auto& [index, chip] : kept)
            movedFrom.emplace_back(chip, chip->sceneBoundingRect());
    } else {
        if (m_body) {
            retire(m_body);
            m_body = nullptr;
            m_rows = nullptr;
        }
        m_chips.clear();
    }
    if (m_inUse.rows.empty()) {
        auto* empty =
            new FitText(m_in.emptyText, AppText::body(13, {.color = kMuted, .weight = 700}));
        empty->setMinFontSize(10);
        empty->setTextAlign(Qt::AlignCenter);
        empty->setObjectName(QStringLiteral("bio-tray-empty"));
        m_body = empty;
        adopt(m_body);
        const QSizeF s = measure(m_body, {content.width(), -1});
        m_bodyRect = QRectF(content.left(), content.center().y() - s.height() / 2,
                            content.width(), s.height());
        place(m_body, m_bodyRect);
        m_builtFor = {};
        return;
    }
    std::vector<std::vector<QGraphicsWidget*>> rows;
    for (const auto& row : m_inUse.rows) {
        std::vector<QGraphicsWidget*> views;
        for (int i : row) {
            QGraphicsWidget* chip = chipFor(i, kept);
            m_chips[i] = chip;
            views.push_back(chip);
        }
        rows.push_back(std::move(views));
    }
    for (const auto& [index, chip] : kept) {
        repaintAround(chip->sceneBoundingRect());
        retire(chip);
    }
    const bool overflow = m_inUse.plan.overflow;
    ChipRowsBox* block = m_rows;
    if (keep) {
        block->setRows(std::move(rows));
    } else {
        block = new ChipRowsBox(std::move(rows), m_inUse.plan.rowHeight, overflow ? 24 : 0);
        m_rows = block;
        if (overflow) {
            auto* scroll = new ScrollView(Qt::Horizontal);
            scroll->setObjectName(QStringLiteral("bio-tray-scroll"));
            scroll->setContent(block);
            auto* fade = new FadeMask(scroll);
            fade->setStops(Qt::Horizontal, {{0, QColor(0, 0, 0, 255)},
                                            {0.88, QColor(0, 0, 0, 255)},
                                            {1, QColor(0, 0, 0, 0)}});
            m_body = fade;
            m_rows = nullptr;  // a scrolled tray is built again whole
        } else {
            m_body = m_rows;
        }
        adopt(m_body);
    }
    // The rows from the top of the tray, the same on every layout.
    m_bodyRect = content;
    place(m_body, m_bodyRect);
    for (const auto& [chip, before] : movedFrom) {
        if (chip && chip->isVisible() && chip->sceneBoundingRect() != before) {
            repaintAround(before);
            repaintAround(chip->sceneBoundingRect());
        }
    }
}

BioSlot::BioSlot(Inputs inputs, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("bio-slot"));
    m_text = new FitText;
    m_text->setTextAlign(Qt::AlignCenter);
    adopt(m_text);
    setInputs(std::move(inputs));
}

QString BioSlot::shownText() const
{
    if (!m_in.value.isEmpty())
        return m_in.unit.isEmpty() ? zirvel::tr(m_in.value)
                                   : zirvel::tr(m_in.value) + u' ' + unitText(m_in.unit);
    return m_placeholderFits ? zirvel::tr(m_in.placeholder) : QString();
}

void BioSlot::setInputs(Inputs inputs)
{
    m_in = std::move(inputs);
    const bool filled = !m_in.value.isEmpty();
    if (filled) {
        m_text->setText(shownText());
        m_text->setStyle(
            AppText::body(m_in.fontSize, {.color = AppColors::ink, .height = 1.1, .weight = 800}));
        m_text->setMaxLines(m_in.maxLines);
        m_text->setWholeWords(true);
    } else {
        m_text->setText(m_in.placeholder);
        m_text->setStyle(
            AppText::body(m_in.wide ? 14 : 13,
                          {.color = m_in.tone == SlotTone::wrong ? kRed : kMuted, .weight = 700}));
        m_text->setMaxLines(1);
        m_text->setWholeWords(false);
    }
    m_text->setMinFontSize(m_in.minFontSize);
    relayout();
    update();
}

QSizeF BioSlot::measureContent(QSizeF constraint) const
{
    if (m_in.fill && constraint.width() >= 0)
        return {constraint.width(), m_in.height};
    const double inset = m_in.fill ? 8 : 12;
    const double text = measure(m_text).width() + 2 * inset;
    return {std::clamp(text, m_in.minWidth, std::max(m_in.minWidth, m_in.wide ? 300.0 : 240.0)),
            m_in.height};
}

void BioSlot::arrange(const QRectF& content)
{
    const double inset = m_in.fill ? 8 : 12;
    const QRectF inner = content.adjusted(inset, 2, -inset, -2);
    if (m_in.value.isEmpty()) {
        // A placeholder that does not fit at its smallest size is left out altogether.
        TextBoxOptions o;
        const TextBox box(zirvel::tr(m_in.placeholder),
                          AppText::body(m_in.minFontSize, {.weight = 700}).toUi(), o);
        m_placeholderFits = box.size().width() <= inner.width() + 0.5;
        m_text->setVisible(m_placeholderFits);
    } else {
        m_text->setVisible(true);
    }
    // The text centres itself in the whole inner box, so a new value moves no item: a slot
    // inside a layer repaints alone.
    place(m_text, inner);
}

QColor BioSlot::edgeColour() const
{
    switch (m_in.tone) {
    case SlotTone::normal:
        return QColor::fromRgba(AppColors::ink);
    case SlotTone::wrong:
        return QColor::fromRgba(kRed);
    default:
        return QColor::fromRgba(kBlue);
    }
}

void BioSlot::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double stroke = m_in.tone == SlotTone::normal ? 2.5 : 3;
    BoxStyle style;
    style.radius = 12;
    if (m_in.value.isEmpty()) {
        switch (m_in.tone) {
        case SlotTone::wrong:
            style.fill = over(kRed, 0.10);
            break;
        case SlotTone::hover:
        case SlotTone::active:
            style.fill = over(kBlue, 0.14);
            break;
        default:
            style.fill = m_in.emptyColor;
        }
        paintBox(painter, rect(), style);
        paintDashedRRect(painter, rect(),
                         m_in.tone == SlotTone::normal ? QColor::fromRgba(kMuted) : edgeColour(),
                         stroke, 12);
        return;
    }
    style.fill = m_in.tone == SlotTone::wrong ? over(kRed, 0.18) : QColor::fromRgba(kYellow);
    style.borderColor = edgeColour();
    style.borderWidth = stroke;
    paintBox(painter, rect(), style);
}

void setSlotChipFeedback(DragSource* source, std::function<QString()> label, bool wide)
{
    // Held by its middle. The chip's shadow and grown scale reach past its bounds, so it rides
    // in a padded holder that repaints where it has been.
    source->setFeedback([source, label = std::move(label), wide] {
        auto* chip = new BioChip(label(), true, wide);
        chip->resize(chip->effectiveSizeHint(Qt::PreferredSize));
        auto* holder = new QGraphicsRectItem(chip->rect().adjusted(-10, -10, 10, 10));
        holder->setPen(Qt::NoPen);
        holder->setBrush(Qt::NoBrush);
        chip->setParentItem(holder);
        source->setFeedbackAnchor(chip->rect().center());
        return holder;
    });
}

DragSource* slotChipSource(const BioSlot::Inputs& filled, BioSlot::Inputs empty, int chip,
                           std::function<void()> onTap)
{
    auto* source = new DragSource;
    auto* slot = new BioSlot(filled);
    source->setContent(slot);
    source->setPayload(chip);
    source->setDraggingOpacity(1);
    source->setOnTap(std::move(onTap));
    setSlotChipFeedback(source, [label = filled.value] { return label; }, filled.wide);
    empty.value.clear();
    empty.tone = SlotTone::normal;
    QObject::connect(source, &DragSource::draggingChanged, slot,
                     [slot, filled, empty](bool away) { slot->setInputs(away ? empty : filled); });
    return source;
}

QGraphicsWidget* slotDropTarget(QGraphicsWidget* slot, SlotDrop drop)
{
    auto* target = new DropTarget;
    target->setContent(slot);
    if (drop.refusesChips)
        target->setWillAccept([](const DragInfo&) { return false; });
    target->setOnMove([hover = drop.hover, index = drop.index](const DragInfo&) { *hover = index; });
    target->setOnLeave([hover = drop.hover, index = drop.index](const DragInfo&) {
        if (*hover == index)
            hover->reset();
    });
    target->setOnAccept([context = drop.context, place = drop.place](const DragInfo& info) {
        const int chip = info.payload.toInt();
        QMetaObject::invokeMethod(context, [place, chip] { place(chip); }, Qt::QueuedConnection);
    });
    auto* tap = new GestureArea;
    tap->setObjectName(drop.name);
    tap->setContent(target);
    tap->setOnTap([context = drop.context, onTap = drop.tap] {
        QMetaObject::invokeMethod(context, onTap, Qt::QueuedConnection);
    });
    return tap;
}

}  // namespace zirvel::biokit
