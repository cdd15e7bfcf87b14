#include "app/features/simulators/sims/nerve_reflex/view/nr_arc_panel.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/text_scale.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::nerve_reflex {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kGoodFill = 0xFFE8F5EE;
constexpr quint32 kGoodEdge = 0xFF1A936F;
constexpr double kRowGap = 3;
constexpr double kButtonRow = 34;
constexpr double kSwatch = 9;

double itemSize(const NrPanelItem& item, bool compact)
{
    return compact ? std::max(12.0, item.textSize) : item.textSize;
}

}  // namespace

double nrSectionTitleHeight(bool compact)
{
    return compact ? 17 : 15;
}

// ---- Segment ----

NrSegment::NrSegment(const NrPanelItem& item, bool compact, std::function<void()> onTap)
    : m_item(item)
    , m_onTap(std::move(onTap))
{
    setObjectName(item.key);
    // A control: a tap on its label chooses, never opens the label's reading card.
    ui::markInteractive(this);
    const quint32 ink = item.selected ? AppColors::white : AppColors::ink;
    const Qt::Alignment align = item.swatch ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    // A label that does not fit its segment on one line takes two, and the row grows for it.
    auto* label = bioFitText(item.label, itemSize(item, compact), 800, ink, std::max(2, item.maxLines),
                             compact ? item.leastCompact : 8.5, align);
    label->setWholeWords(true);
    m_label = adopted(label);
    m_label->setAcceptedMouseButtons(Qt::NoButton);
    if (!item.enabled)
        setOpacity(0.5);
}

QSizeF NrSegment::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 60.0, 20};
}

namespace {

// The room beside the label: the padding, the bar and the swatch.
double besideLabel(const NrPanelItem& item)
{
    return 12 + (item.bar ? 5 : 0) + (item.swatch ? kSwatch + 5 : 0);
}

}  // namespace

double NrSegment::labelWidth() const
{
    return LayoutBox::measure(m_label, {-1, -1}).width() + besideLabel(m_item);
}

double NrSegment::heightAt(double width) const
{
    return std::ceil(LayoutBox::measure(m_label, {std::max(0.0, width - besideLabel(m_item)), -1}).height()) + 4;
}

void NrSegment::arrange(const QRectF& content)
{
    const double left = content.left() + besideLabel(m_item) - 6;
    place(m_label, QRectF(left, content.top() + 1, std::max(0.0, content.right() - 6 - left),
                          std::max(0.0, content.height() - 2)));
}

void NrSegment::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const double radius = std::min(7.0, r.height() / 2);
    QColor fill = bioColour(AppColors::white);
    QPen pen(bioColour(AppColors::ink, 0.22), 1);
    if (m_item.selected) {
        fill = bioColour(AppColors::ink);
        pen = QPen(bioColour(AppColors::ink), 2);
    } else if (m_item.good) {
        fill = bioColour(kGoodFill);
        pen = QPen(bioColour(kGoodEdge), 1.5);
    }
    const double inset = pen.widthF() / 2;
    const QRectF box = r.adjusted(inset, inset, -inset, -inset);
    p->setPen(Qt::NoPen);
    p->setBrush(fill);
    p->drawRoundedRect(box, radius, radius);
    if (m_item.bar) {
        p->save();
        QPainterPath clip;
        clip.addRoundedRect(box, radius, radius);
        p->setClipPath(clip, Qt::IntersectClip);
        p->fillRect(QRectF(box.left(), box.top(), 5, box.height()), bioColour(*m_item.bar));
        p->restore();
    }
    if (m_item.swatch) {
        const double x = box.left() + 6 + (m_item.bar ? 5 : 0);
        p->setPen(QPen(bioColour(AppColors::ink, 0.6), 1));
        p->setBrush(bioColour(*m_item.swatch));
        p->drawEllipse(QRectF(x, r.center().y() - kSwatch / 2, kSwatch, kSwatch));
    }
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(box, radius, radius);
}

void NrSegment::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_item.enabled || !m_onTap) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void NrSegment::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool tap = m_pressed && rect().contains(event->pos());
    m_pressed = false;
    if (tap && m_onTap) {
        auto action = m_onTap;  // the action may lay the card out again and delete this segment
        action();
    }
}

// ---- Panel ----

NrPanelView::NrPanelView(const NrController& controller, std::function<void(NrPanelAction, int)> act)
    : m_controller(controller)
    , m_compact(controller.compact())
{
    static const char* names[] = {"nr-arc-panel", "nr-syn-panel", "nr-speed-panel"};
    setObjectName(QString::fromLatin1(names[int(controller.mode())]));
    const NrArcPanel panel = nrModePanel(controller, 0);
    for (const NrPanelSection& s : panel.sections) {
        Section section;
        section.flow = s.flow;
        section.flex = s.flex;
        section.rowHeight = s.rowHeight;
        if (!s.title.isEmpty())
            section.title = adopted(bioFitText(s.title, m_compact ? 12.1 : 10, 900, kMuted, 1, 7));
        for (const NrPanelItem& item : s.items)
            section.items.push_back(
                adopted(new NrSegment(item, m_compact, [act, item] { act(item.action, item.value); })));
        m_sections.push_back(std::move(section));
    }
    if (panel.note)
        m_note = adopted(new NrSpeedNote(controller.race(), m_compact));
    m_buttonGap = panel.buttonGap;
    for (const NrPanelItem& item : panel.buttons) {
        const bool main = item.action == NrPanelAction::stimulate || item.accent;
        auto* button = new BioButton({.label = item.label,
                                      .onTap = item.enabled ? std::function<void()>([act, item] {
                                          act(item.action, item.value);
                                      })
                                                            : std::function<void()>(),
                                      .background = main ? 0xFFFFD166u : AppColors::white,
                                      .fontSize = itemSize(item, m_compact),
                                      .maxLines = item.maxLines,
                                      .key = item.key,
                                      .wholeWords = item.maxLines > 1});
        m_buttons.push_back(adopted(button));
    }
}

std::vector<int> NrPanelView::rowsOf(const Section& section, double width) const
{
    const int n = int(section.items.size());
    switch (section.flow) {
    case NrPanelFlow::column:
        return std::vector<int>(size_t(n), 1);
    case NrPanelFlow::row:
        return {n};
    case NrPanelFlow::grid: {
        std::vector<int> rows(size_t(n / 2), 2);
        if (n % 2)
            rows.push_back(1);
        return rows;
    }
    case NrPanelFlow::packed: {
        // Two share a row when both labels stand whole on one line in half of it.
        std::vector<double> widths;
        for (const NrSegment* item : section.items)
            widths.push_back(item->labelWidth());
        return nrPackRows(widths, (width - kRowGap) / 2);
    }
    }
    return {};
}

double NrPanelView::layOut(const QRectF& content, double rowHeight, double gap, bool placing)
{
    const double w = content.width();
    double y = content.top();
    for (const Section& s : m_sections) {
        if (s.title) {
            const double th = nrSectionTitleHeight(m_compact);
            if (placing)
                place(s.title, QRectF(content.left(), y, w, th));
            y += th + 2;
        }
        size_t next = 0;
        const auto rows = rowsOf(s, w);
        for (size_t r = 0; r < rows.size(); ++r) {
            const int count = rows[r];
            // Equal shares, or the section's own shares for a row of that many.
            std::vector<double> cells(size_t(count), (w - (count - 1) * kRowGap) / count);
            if (int(s.flex.size()) == count) {
                double total = 0;
                for (double f : s.flex)
                    total += f;
                for (int i = 0; i < count; ++i)
                    cells[size_t(i)] = (w - (count - 1) * kRowGap) * s.flex[size_t(i)] / total;
            }
            double h = s.rowHeight > 0 ? s.rowHeight : rowHeight;
            for (size_t i = next; i < next + size_t(count) && i < s.items.size(); ++i)
                h = std::max(h, s.items[i]->heightAt(cells[i - next]));
            double x = content.left();
            for (int i = 0; i < count && next < s.items.size(); ++i, ++next) {
                if (placing)
                    place(s.items[next], QRectF(x, y, cells[size_t(i)], h));
                x += cells[size_t(i)] + kRowGap;
            }
            y += h + (r + 1 < rows.size() ? gap : 0);
        }
        y += kNrSectionGap;
    }
    return y - content.top() + (m_buttons.empty() ? 0 : buttonRowHeight(w));
}

double NrPanelView::buttonRowHeight(double width) const
{
    const int count = int(m_buttons.size());
    if (count == 0)
        return 0;
    const double cell = (width - (count - 1) * m_buttonGap) / count;
    double h = kButtonRow;
    for (QGraphicsWidget* button : m_buttons)
        h = std::max(h, measure(button, QSizeF(cell, -1)).height());
    return h;
}

double NrPanelView::height(double width, double rowHeight, double gap) const
{
    return const_cast<NrPanelView*>(this)->layOut(QRectF(0, 0, width, 0), rowHeight, gap, false);
}

QSizeF NrPanelView::measureContent(QSizeF constraint) const
{
    const double width = constraint.width() > 0 ? constraint.width() : 180;
    const NrArcPanel panel = nrModePanel(m_controller, 0);
    return {width, height(width, panel.rowHeight, panel.gap) + (m_note ? 24 : 0)};
}

void NrPanelView::arrange(const QRectF& content)
{
    const NrArcPanel panel = nrModePanel(m_controller, content.height());
    const double used = layOut(content, panel.rowHeight, panel.gap, true);
    if (m_buttons.empty())
        return;
    // The closing row stands at the card's foot when there is room, else right below the choices.
    const double row = buttonRowHeight(content.width());
    const double top = std::max(content.top() + used - row, content.bottom() - row);
    if (m_note) {
        const double noteTop = content.top() + used - row;
        place(m_note, QRectF(content.left(), noteTop, content.width(), std::max(0.0, top - 6 - noteTop)));
    }
    const double w = content.width();
    const int count = int(m_buttons.size());
    const double cell = (w - (count - 1) * panel.buttonGap) / count;
    for (int i = 0; i < count; ++i)
        place(m_buttons[size_t(i)], QRectF(content.left() + i * (cell + panel.buttonGap), top, cell, row));
}

// ---- Speed note ----

namespace {

constexpr quint32 kNoteBrown = 0xFF4F3E38;
constexpr quint32 kNoteModel = 0xFFE05A24;

// The note at its natural size: the title, then a name and a value per row, and the model's mark.
class NrNoteBody final : public ui::LayoutBox {
public:
    NrNoteBody(const NrRace& race, bool compact)
        : m_compact(compact)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        m_title = adopted(bioFitText(bioSay("ХИЧЭЭЛИЙН ХУРД"), compact ? 12.1 : 10, 900, kMuted, 1, 7));
        const double size = compact ? 12 : 10.5;
        for (const NrNoteRow& row : nrSpeedNote(race)) {
            const quint32 colour = row.model ? kNoteModel : kNoteBrown;
            auto* name = bioFitText(row.name, size, 800, colour, 1, 7);
            auto* value = bioFitText(row.value, size, 900, colour, 1, 7, Qt::AlignRight | Qt::AlignVCenter);
            value->setObjectName(row.key);
            name->setObjectName(row.key + QStringLiteral("-name"));
            m_rows.push_back({adopted(name), adopted(value)});
            if (row.model) {
                m_model = adopted(bioFitText(bioSay("загварын жишээ"), compact ? 12 : 9.5, 700, colour, 1, 7,
                                             Qt::AlignRight | Qt::AlignVCenter));
                m_model->setObjectName(QStringLiteral("nr-note-model"));
            }
        }
    }
    double rowHeight() const { return m_compact ? 17 : 15; }
    double naturalHeight() const
    {
        return nrSectionTitleHeight(m_compact) + 2 + double(m_rows.size()) * rowHeight() + (m_model ? rowHeight() : 0);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 160.0, naturalHeight()};
    }
    void arrange(const QRectF& content) override
    {
        double y = content.top();
        place(m_title, QRectF(content.left(), y, content.width(), nrSectionTitleHeight(m_compact)));
        y += nrSectionTitleHeight(m_compact) + 2;
        const double h = rowHeight();
        for (const auto& [name, value] : m_rows) {
            const double vw = std::min(content.width() * 0.5, LayoutBox::measure(value, {-1, -1}).width());
            place(value, QRectF(content.right() - vw, y, vw, h));
            place(name, QRectF(content.left(), y, std::max(0.0, content.width() - vw - 6), h));
            y += h;
        }
        if (m_model)
            place(m_model, QRectF(content.left(), y, content.width(), h));
    }

private:
    bool m_compact;
    QGraphicsWidget* m_title = nullptr;
    std::vector<std::pair<QGraphicsWidget*, QGraphicsWidget*>> m_rows;
    QGraphicsWidget* m_model = nullptr;
};

}  // namespace

NrSpeedNote::NrSpeedNote(const NrRace& race, bool compact)
{
    setObjectName(QStringLiteral("nr-note"));
    setAcceptedMouseButtons(Qt::NoButton);
    m_body = adopted(new NrNoteBody(race, compact));
}

QSizeF NrSpeedNote::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 160.0, 0};
}

void NrSpeedNote::arrange(const QRectF& content)
{
    const double natural = static_cast<NrNoteBody*>(m_body)->naturalHeight();
    const double scale = natural > 0 ? std::min(1.0, std::max(0.0, content.height()) / natural) : 1.0;
    // Too little room to read it: the note steps aside rather than shrink to specks.
    m_body->setVisible(scale >= 0.4);
    if (scale < 0.4)
        return;
    m_body->setTransformOriginPoint(0, 0);
    m_body->setScale(scale);
    place(m_body, QRectF(content.topLeft(), QSizeF(content.width() / scale, natural)));
}

// ---- Chain ----

NrChainView::NrChainView(const std::vector<NrPart>& chain, bool compact)
    : m_chain(chain)
    , m_compact(compact)
{
    setObjectName(QStringLiteral("nr-chain"));
    setAcceptedMouseButtons(Qt::NoButton);
    for (size_t i = 0; i < chain.size(); ++i) {
        auto* name = bioFitText(nrPartName(NrStimulus::knee, chain[i]), compact ? 12 : 10.5, 800, AppColors::ink, 2,
                                compact ? 12 : 7);
        name->setWholeWords(true);
        name->setObjectName(QStringLiteral("nr-chain-%1").arg(i));
        m_names.push_back(adopted(name));
    }
    if (chain.size() < 5)
        m_open = adopted(bioFitText(QStringLiteral("?"), compact ? 12 : 10.5, 900, kMuted, 1, 7));
}

double NrChainView::rowHeight(double height) const
{
    return std::max(0.0, std::min(m_compact ? 30.0 : 24.0, (height - 48) / 5));
}

QSizeF NrChainView::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 120.0, 60};
}

void NrChainView::arrange(const QRectF& content)
{
    const double h = rowHeight(content.height());
    const double arrow = 10;
    const double d = std::max(0.0, h - 4);
    m_circles.clear();
    m_arrows.clear();
    double y = content.top() + 4;
    const size_t rows = m_names.size() + (m_open ? 1 : 0);
    for (size_t i = 0; i < rows; ++i) {
        const QRectF circle(content.left() + 6, y + (h - d) / 2, d, d);
        m_circles.push_back(circle);
        QGraphicsWidget* text = i < m_names.size() ? m_names[i] : m_open;
        place(text, QRectF(circle.right() + 6, y, std::max(0.0, content.right() - circle.right() - 10), h));
        y += h;
        if (i + 1 < rows) {
            m_arrows.push_back(QPointF(circle.center().x(), y + arrow / 2));
            y += arrow;
        }
    }
    update();
}

void NrChainView::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < m_circles.size(); ++i) {
        const QRectF c = m_circles[i];
        if (i < m_chain.size()) {
            p->setPen(QPen(bioColour(AppColors::ink), 1.5));
            p->setBrush(bioColour(nrPartColour(m_chain[i])));
            p->drawEllipse(c);
            const QFont font = AppText::body(std::max(7.0, c.height() * 0.55), {.weight = 900}).toUi().resolvedFont();
            p->setFont(font);
            p->setPen(bioColour(AppColors::ink));
            p->drawText(c, Qt::AlignCenter, QString::number(i + 1));
        } else {
            QPen dash(bioColour(AppColors::ink, 0.45), 1.5, Qt::DashLine);
            p->setPen(dash);
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(c);
        }
    }
    p->setPen(QPen(bioColour(AppColors::ink, 0.6), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPointF& a : m_arrows) {
        p->drawLine(a + QPointF(0, -4), a + QPointF(0, 4));
        p->drawLine(a + QPointF(-3, 1), a + QPointF(0, 4));
        p->drawLine(a + QPointF(3, 1), a + QPointF(0, 4));
    }
}

}  // namespace zirvel::nerve_reflex
