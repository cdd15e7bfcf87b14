#include "app/features/eesh/result/eesh_task_grid.h"

#include "app/core/json/path_segment.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/result/eesh_grid_layout.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "platform/router/location.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"

#include <QGraphicsSceneMouseEvent>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

EeshStatusLook eeshStatusLook(EeshTaskStatus status)
{
    switch (status) {
    case EeshTaskStatus::correct: return {0xFF12755A, 0, 0xFFFFFFFF};
    case EeshTaskStatus::wrong: return {0xFFFBE3DF, 0xFFD94B3D, 0xFFA8352A};
    case EeshTaskStatus::partial: return {0xFFFFE7A8, 0xFFC99700, 0xFF5C4500};
    case EeshTaskStatus::unanswered: break;
    }
    return {0xFFEFE7DC, 0, 0xFF4F3E38};
}

QString eeshGridCellText(const EeshTask& task, const EeshTaskResult* result)
{
    if (!task.isOpen())
        return task.no;
    const double earned = result ? result->score : 0;
    return task.no + QStringLiteral(" · ") + formatScore(earned) + u'/' + formatScore(eeshTaskMax(task, result));
}

namespace {

class Swatch : public platform::ui::LayoutBox {
public:
    explicit Swatch(EeshStatusLook look) : m_look(look) {}
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(0.75, 0.75, -0.75, -0.75);
        p->setBrush(QColor::fromRgba(m_look.fill));
        if (m_look.border)
            p->setPen(QPen(QColor::fromRgba(m_look.border), 1.5));
        else
            p->setPen(Qt::NoPen);
        p->drawRoundedRect(r, 3, 3);
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {11, 11}; }
    void arrange(const QRectF&) override {}

private:
    EeshStatusLook m_look;
};

// One chapter line: the name in its column, 10 px, the bar taking the free width, the percent
// right-aligned in 52 px; at least 36 px high.
class ChapterLine : public platform::ui::LayoutBox {
public:
    ChapterLine(double nameWidth, FitText* name, QGraphicsWidget* bar, FitText* percent, std::function<void()> onTap)
        : m_nameWidth(nameWidth), m_name(name), m_bar(bar), m_percent(percent), m_onTap(std::move(onTap))
    {
        for (QGraphicsWidget* w : {static_cast<QGraphicsWidget*>(name), bar, static_cast<QGraphicsWidget*>(percent)})
            w->setParentItem(this);
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(QCursor(Qt::PointingHandCursor));
        platform::ui::setSemantics(this, {.label = name->shownText() + QStringLiteral(", ") + percent->shownText(),
                                          .role = platform::ui::SemanticsRole::Button});
    }
    void tap()
    {
        if (m_onTap)
            m_onTap();
    }

protected:
    // The name column is 0.38 of the line within 110..200 (the given width before the line is laid out).
    double nameWidth(double width) const { return width > 0 ? std::clamp(width * 0.38, 110.0, 200.0) : m_nameWidth; }
    QSizeF measureContent(QSizeF c) const override
    {
        const double nw = nameWidth(c.width());
        const double h = measure(m_name, QSizeF(nw, -1)).height();
        return {c.width() > 0 ? c.width() : nw + 10 + 120 + 52, std::max(36.0, h)};
    }
    void arrange(const QRectF& r) override
    {
        const double nw = nameWidth(r.width());
        const double nh = std::min(r.height(), measure(m_name, QSizeF(nw, -1)).height());
        place(m_name, QRectF(r.left(), r.center().y() - nh / 2, nw, nh));
        const double barLeft = r.left() + nw + 10;
        const double barWidth = std::max(0.0, r.width() - nw - 10 - 52);
        place(m_bar, QRectF(barLeft, r.center().y() - 8, barWidth, 16));
        const double ph = measure(m_percent, QSizeF(52, -1)).height();
        place(m_percent, QRectF(r.right() - 52, r.center().y() - ph / 2, 52, ph));
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_pressed)
            return;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x2A, 0x1F, 0x1D, 28));  // the ink of a pressed row
        p->drawRoundedRect(rect(), 8, 8);
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        m_pressed = true;
        update();
        e->accept();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        const bool inside = rect().contains(e->pos());
        m_pressed = false;
        update();
        if (inside)
            tap();
    }

private:
    double m_nameWidth;
    FitText* m_name;
    QGraphicsWidget* m_bar;
    FitText* m_percent;
    std::function<void()> m_onTap;
    bool m_pressed = false;
};

}  // namespace

QGraphicsWidget* makeEeshGridLegend(bool hint)
{
    auto* flow = new platform::ui::Flow;
    flow->setSpacing(8);
    flow->setRunSpacing(2);
    flow->setObjectName(QStringLiteral("eesh-grid-legend"));
    for (EeshTaskStatus s : {EeshTaskStatus::correct, EeshTaskStatus::wrong, EeshTaskStatus::unanswered,
                             EeshTaskStatus::partial}) {
        auto* item = new Row;
        item->setCrossAlign(CrossAlign::Center);
        item->add(new Swatch(eeshStatusLook(s)));
        item->addSpacing(4);
        auto* label = new FitText(QString(), eeshText(11, kMuted));
        label->setText(eeshStatusLabel(s));
        item->add(label);
        flow->add(item);
    }
    if (hint) {
        auto* t = kitText(QStringLiteral("Дугаар дээр дарж хариуг харна"), eeshText(11, kMuted));
        t->setObjectName(QStringLiteral("eesh-grid-hint"));
        flow->add(t);
    }
    return flow;
}

// The cells and the legend, laid out for the width and the height of the visible area.
class EeshTaskGrid::Area : public platform::ui::LayoutBox {
public:
    size_t choices = 0;
    size_t opens = 0;
    bool wantHint = false;
    double viewHeight = 0;
    std::vector<EeshKeyView*> cells;
    QGraphicsWidget* legend = nullptr;
    QGraphicsWidget* legendHint = nullptr;
    QGraphicsWidget* legendPlain = nullptr;
    eesh_grid::Layout last;

    double lay(double width, bool place)
    {
        const eesh_grid::Layout l = eesh_grid::fit(choices, opens, width, viewHeight, wantHint);
        last = l;
        double y = 0;
        auto line = [&](size_t from, size_t count, double cellWidth, int perLine) {
            for (size_t i = 0; i < count; ++i) {
                const size_t col = i % perLine;
                if (i > 0 && col == 0)
                    y += l.cellHeight + eesh_grid::kGap;
                if (place) {
                    EeshKeyView* cell = cells[from + i];
                    auto look = cell->look();
                    look.fontSize = std::min(12.5, 0.48 * l.cellHeight);
                    cell->setLook(look);
                    this->place(cell, QRectF(col * (cellWidth + eesh_grid::kGap), y, cellWidth, l.cellHeight));
                }
            }
            if (count > 0)
                y += l.cellHeight;
        };
        line(0, choices, l.choiceWidth, 10);
        if (choices > 0 && opens > 0)
            y += eesh_grid::kGap;
        line(choices, opens, l.openWidth, 4);
        y += 6;
        legend = l.hint ? legendHint : legendPlain;
        QGraphicsWidget* other = l.hint ? legendPlain : legendHint;
        other->setVisible(false);
        legend->setVisible(true);
        const double lh = measure(legend, QSizeF(width, -1)).height();
        if (place)
            this->place(legend, QRectF(0, y, width, lh));
        return y + lh;
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double w = c.width() > 0 ? c.width() : 300;
        return {w, const_cast<Area*>(this)->lay(w, false)};
    }
    void arrange(const QRectF& r) override { lay(r.width(), true); }
};

EeshTaskGrid::EeshTaskGrid(const EeshAttempt& a, std::function<void(const EeshTask&)> onTap, bool allowHint,
                           QGraphicsWidget* heading, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("eesh-task-grid"));
    if (!heading)
        heading = kitText(QStringLiteral("Даалгавар бүрээр"), eeshHead(14));
    m_heading = heading;
    m_heading->setParentItem(this);
    m_counts = new FitText(QString(), eeshText(12, kMuted), this);
    m_counts->setText(EeshStatusCounts::of(a).line());
    m_counts->setMinFontSize(9);
    m_counts->setObjectName(QStringLiteral("eesh-grid-counts"));
    m_area = new Area;
    m_area->wantHint = allowHint;
    std::vector<const EeshTask*> order;
    for (const EeshTask& t : a.tasks)
        if (!t.isOpen())
            order.push_back(&t);
    m_area->choices = order.size();
    for (const EeshTask& t : a.tasks)
        if (t.isOpen())
            order.push_back(&t);
    m_area->opens = order.size() - m_area->choices;
    for (const EeshTask* t : order) {
        const EeshTaskResult* r = a.resultFor(t->id);
        const EeshTaskStatus status = eeshTaskStatus(*t, r);
        const EeshStatusLook look = eeshStatusLook(status);
        auto* cell = new EeshKeyView(QStringLiteral("eesh-grid-") + t->id, m_area);
        cell->setText(eeshGridCellText(*t, r));
        cell->setLook({.fill = look.fill,
                       .ink = look.border ? look.border : look.fill,
                       .textColor = look.text,
                       .border = look.border ? 1.5 : 0,
                       .radius = 7,
                       .fontSize = 12.5});
        cell->setSpokenLabel(t->isOpen() ? trArgs(QStringLiteral("Даалгавар {0}: {1}, {2}/{3} оноо"),
                                                  {t->no, eeshStatusLabel(status), formatScore(r ? r->score : 0),
                                                   formatScore(eeshTaskMax(*t, r))})
                                         : trArgs(QStringLiteral("Даалгавар {0}: {1}"), {t->no, eeshStatusLabel(status)}));
        if (onTap)
            cell->setAction([onTap, task = *t] { onTap(task); });
        m_cells.push_back(cell);
    }
    m_area->cells = m_cells;
    m_area->legendHint = makeEeshGridLegend(true);
    m_area->legendHint->setParentItem(m_area);
    m_area->legendPlain = makeEeshGridLegend(false);
    m_area->legendPlain->setParentItem(m_area);
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical, this);
    scroll->setContent(m_area);
    m_scroll = scroll;
}

bool EeshTaskGrid::hintShown() const
{
    return m_area->last.hint;
}

QSizeF EeshTaskGrid::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 320, constraint.height() > 0 ? constraint.height() : 240};
}

void EeshTaskGrid::arrange(const QRectF& r)
{
    const double hh = measure(m_heading, QSizeF(r.width(), -1)).height();
    place(m_heading, QRectF(r.left(), r.top(), r.width(), hh));
    const double ch = measure(m_counts, QSizeF(r.width(), -1)).height();
    double y = r.top() + hh + 2;
    place(m_counts, QRectF(r.left(), y, r.width(), ch));
    y += ch + 6;
    const QRectF area(r.left(), y, r.width(), std::max(0.0, r.bottom() - y));
    m_area->viewHeight = area.height();
    m_area->updateGeometry();
    place(m_scroll, area);
}

QString eeshChapterLocation(const QString& chapter, std::span<const Group> groups)
{
    for (const Group& g : groups)
        if (g.id == chapter)
            return isPathSegment(g.slug) ? QStringLiteral("/group/") + platform::router::encodeSegment(g.slug)
                                         : QStringLiteral("/groups");
    return QStringLiteral("/groups");
}

QGraphicsWidget* makeEeshChapters(const std::vector<EeshChapterScore>& chapters, std::span<const Group> groups,
                                  double width, std::function<void(const QString&)> onChapter,
                                  QGraphicsWidget* heading)
{
    const double nameWidth = std::clamp(width * 0.38, 110.0, 200.0);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("eesh-chapters"));
    column->add(heading ? heading : kitText(QStringLiteral("Бүлгээр"), eeshHead(14)));
    column->addSpacing(6);
    if (chapters.empty()) {
        column->addStretch();
        auto* none = kitText(QStringLiteral("Бүлгийн задаргаа алга"), eeshText(13, kMuted), 2);
        none->setTextAlign(Qt::AlignHCenter);
        none->setObjectName(QStringLiteral("eesh-chapters-none"));
        column->add(none);
        column->addStretch();
        return column;
    }
    auto* list = new Column;
    list->setCrossAlign(CrossAlign::Stretch);
    list->setSpacing(8);
    for (const EeshChapterScore& ch : chapters) {
        auto* name = new FitText(QString(), eeshText(13));
        name->setText(eeshChapterName(ch.chapter, groups));
        name->setMaxLines(2);
        name->setMinFontSize(9);
        auto* pct = new FitText(QString(), eeshHead(13));
        pct->setText(QString::number(ch.percent()) + u'%');
        pct->setTextAlign(Qt::AlignRight);
        auto* tap = new ChapterLine(nameWidth, name, new EeshBar(ch.percent(), 16), pct, [onChapter, id = ch.chapter] {
            if (onChapter)
                onChapter(id);
        });
        tap->setObjectName(QStringLiteral("eesh-chapter-") + ch.chapter);
        list->add(tap);
    }
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setContent(list);
    column->addFlex(scroll);
    return column;
}

}  // namespace zirvel
