#include "app/features/simulators/sims/reaction_time/view/rt_card_views.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/reaction_time/model/rt_cards.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"
#include "app/features/simulators/sims/reaction_time/view/rt_chart_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zirvel::reaction_time {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kSoftBrown = 0xFF4F3E38;
constexpr quint32 kStrikeRed = 0xFFD94B3D;
constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kStruckGround = 0xFFFDE3DE;
constexpr quint32 kNewestGround = 0xFFFFF1DD;
constexpr quint32 kLitGround = 0xFFFFD166;

// One cell: a centred line that shrinks to fit, struck through in red when asked.
class RtCell final : public ui::LayoutBox {
public:
    RtCell(const QString& text, quint32 colour, bool struck, double size, bool bold = false,
           Qt::Alignment align = Qt::AlignCenter)
        : m_struck(struck)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        m_text = adopted(bioFitText(text, size, bold ? 900 : 700, colour, 1, 7, align));
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    FitText* text() const { return m_text; }
    bool struck() const { return m_struck; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF s = LayoutBox::measure(m_text, constraint);
        return {constraint.width() > 0 ? constraint.width() : s.width(), s.height()};
    }
    void arrange(const QRectF& content) override { place(m_text, content); }

private:
    FitText* m_text = nullptr;
    bool m_struck = false;
};

// The red line through a struck cell's text, drawn over it.
class RtStrikeOver final : public ui::LayoutBox {
public:
    explicit RtStrikeOver(QGraphicsWidget* row)
        : m_row(adopted(row))
    {
    }
    void addStruck(RtCell* cell) { m_cells.push_back(cell); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    QSizeF measureContent(QSizeF constraint) const override { return LayoutBox::measure(m_row, constraint); }
    void arrange(const QRectF& content) override { place(m_row, content); }

public:
    class Lines final : public QGraphicsWidget {
    public:
        explicit Lines(RtStrikeOver* owner)
            : m_owner(owner)
        {
            setAcceptedMouseButtons(Qt::NoButton);
        }
        QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size()); }
        void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            p->setPen(QPen(bioColour(kStrikeRed), 2));
            for (RtCell* cell : m_owner->m_cells) {
                const QRectF r = mapRectFromItem(cell, cell->rect());
                const double w = std::min(r.width(), LayoutBox::measure(cell->text(), {-1, -1}).width() + 4);
                const double y = r.center().y();
                p->drawLine(QPointF(r.center().x() - w / 2, y), QPointF(r.center().x() + w / 2, y));
            }
        }

    private:
        RtStrikeOver* m_owner;
    };

private:
    QGraphicsWidget* m_row;
    std::vector<RtCell*> m_cells;
};

// A row's or a cell's ground, with the tap that strikes it.
class RtGroundBox final : public ui::LayoutBox {
public:
    RtGroundBox(QGraphicsWidget* child, RtGround ground, std::function<void()> onTap)
        : m_child(adopted(child))
        , m_ground(ground)
        , m_onTap(std::move(onTap))
    {
        setAcceptedMouseButtons(m_onTap ? Qt::LeftButton : Qt::NoButton);
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_ground == RtGround::none)
            return;
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(0.5, 0.5, -0.5, -0.5);
        switch (m_ground) {
        case RtGround::struck:
            p->setPen(Qt::NoPen);
            p->setBrush(bioColour(kStruckGround));
            break;
        case RtGround::newest:
            p->setPen(Qt::NoPen);
            p->setBrush(bioColour(kNewestGround));
            break;
        case RtGround::tappable:
            p->setPen(QPen(bioColour(AppColors::ink, 0.25), 1));
            p->setBrush(bioColour(AppColors::white, 0.7));
            break;
        case RtGround::none:
            break;
        }
        p->drawRoundedRect(r, 5, 5);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return LayoutBox::measure(m_child, constraint); }
    void arrange(const QRectF& content) override { place(m_child, content); }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (m_onTap)
            e->accept();
        else
            e->ignore();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (m_onTap && rect().contains(e->pos()))
            m_onTap();
    }

private:
    QGraphicsWidget* m_child;
    RtGround m_ground;
    std::function<void()> m_onTap;
};

double cellSize(bool compact)
{
    return compact ? 12.5 : 11;
}

// A row of cells in fixed proportions, with its struck cells lined through.
QGraphicsWidget* cellRow(const std::vector<std::pair<RtCell*, int>>& cells, double height)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const auto& [cell, flex] : cells)
        row->addFlex(cell, flex);
    auto* over = new RtStrikeOver(row);
    bool any = false;
    for (const auto& [cell, flex] : cells)
        if (cell->struck()) {
            over->addStruck(cell);
            any = true;
        }
    if (any) {
        auto* lines = new RtStrikeOver::Lines(over);
        lines->setParentItem(over);
        lines->setZValue(1);
        QObject::connect(over, &QGraphicsWidget::geometryChanged, lines,
                         [over, lines] { lines->setGeometry(QRectF(QPointF(0, 0), over->size())); });
    }
    return new ui::SizedBox(QSizeF(-1, height), over);
}

QGraphicsWidget* quickRows(RtController& lab, bool compact, double rowH)
{
    const double size = cellSize(compact);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto head = rtQuickHeader();
    column->add(cellRow({{new RtCell(head[0], kGrey, false, size), 10},
                         {new RtCell(head[1], kGrey, false, size), 30},
                         {new RtCell(head[2], kGrey, false, size), 30},
                         {new RtCell(QString(), kGrey, false, size), 6}},
                        rowH));
    const std::vector<RtQuickRow> rows = rtQuickRows(lab);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RtQuickRow& r = rows[i];
        const quint32 colour = !r.hasTrial ? kGrey : r.struck ? kStrikeRed : kInk;
        auto* line = cellRow({{new RtCell(r.number, colour, false, size), 10},
                              {new RtCell(r.cm, colour, r.struck, size), 30},
                              {new RtCell(r.sec, colour, r.struck, size), 30},
                              {new RtCell(r.tooFast ? QStringLiteral("!") : QString(), kOrange, false, size, true), 6}},
                             rowH);
        std::function<void()> tap;
        if (r.tappable)
            tap = [&lab, i] { lab.toggleStrike(RtMeanOf::quick, int(i)); };
        auto* box = new RtGroundBox(line, r.ground, tap);
        box->setObjectName(QStringLiteral("rt-row-%1").arg(i));
        column->add(box);
    }
    return column;
}

QGraphicsWidget* fairRows(RtController& lab, bool compact, double rowH)
{
    const double size = cellSize(compact);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto names = lab.factor() ? rtConditionNames(*lab.factor()) : std::pair<QString, QString>();
    {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(new RtCell(QStringLiteral("№"), kGrey, false, size), 10);
        row->addFlex(new RtCell(names.first, kRtFirstColour, false, size, true), 30);
        if (compact)
            row->addSpacing(4);
        row->addFlex(new RtCell(names.second, kRtSecondColour, false, size, true), 30);
        column->add(new ui::SizedBox(QSizeF(-1, rowH), row));
    }
    const std::vector<RtFairRow> rows = rtFairRows(lab);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(new RtCell(rows[i].number, kInk, false, size), 10);
        for (int c = 0; c < 2; ++c) {
            const RtFairCell& cell = rows[i].cells[std::size_t(c)];
            const quint32 colour = !cell.exists ? kGrey : cell.struck ? kStrikeRed : kInk;
            auto* text = new RtCell(cell.text, colour, cell.struck, size);
            std::function<void()> tap;
            if (cell.tappable)
                tap = [&lab, c, i] { lab.toggleStrike(c == 0 ? RtMeanOf::first : RtMeanOf::second, int(i)); };
            const RtGround ground = cell.struck ? RtGround::struck : cell.tappable ? RtGround::tappable : RtGround::none;
            auto* box = new RtGroundBox(cellRow({{text, 1}}, rowH), ground, tap);
            box->setObjectName(QStringLiteral("rt-row-%1-%2").arg(c == 0 ? QStringLiteral("a") : QStringLiteral("b")).arg(i));
            if (c == 1 && compact)
                row->addSpacing(4);
            row->addFlex(box, 30);
        }
        column->add(new ui::SizedBox(QSizeF(-1, rowH), row));
    }
    const auto means = rtFairMeanRow(lab);
    auto* last = new ui::Row;
    last->setCrossAlign(ui::CrossAlign::Stretch);
    last->addFlex(new RtCell(QString::fromUtf8("x̄"), kGrey, false, size, true), 10);
    last->addFlex(new RtCell(means[0], kRtFirstColour, false, size, true), 30);
    if (compact)
        last->addSpacing(4);
    last->addFlex(new RtCell(means[1], kRtSecondColour, false, size, true), 30);
    column->add(bioKeyed(new ui::SizedBox(QSizeF(-1, rowH), last), QStringLiteral("rt-mean-row")));
    return column;
}

// The card's inner height decides the rows' height: the column is built at the height it gets.
class RtDataColumn final : public ui::LayoutBox {
public:
    RtDataColumn(RtController& lab, bool compact)
        : m_lab(lab)
        , m_compact(compact)
    {
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 240.0, constraint.height() > 0 ? constraint.height() : 300.0};
    }
    void arrange(const QRectF& content) override
    {
        const bool fair = m_lab.mode() == kRtFairMode;
        const double rowH = rtDataRowHeight(content.height(), fair);
        if (!m_column || rowH != m_rowH) {
            if (m_column)
                discard(m_column);
            m_rowH = rowH;
            auto* column = new ui::Column;
            column->setCrossAlign(ui::CrossAlign::Stretch);
            column->add(new BioPanelTitle(rtDataCardTitle(m_lab), std::nullopt, 2));
            column->addSpacing(4);
            column->add(fair ? fairRows(m_lab, m_compact, rowH) : quickRows(m_lab, m_compact, rowH));
            column->addSpacing(4);
            column->add(new BioPanelTitle(rtChartTitle(m_lab), std::nullopt, 2));
            // The chart changes only with the tries, strikes and checks, which lay the screen out
            // again: it is drawn once per layout.
            RtChartInput input = rtChartInputOf(m_lab);
            input.fontSize = m_compact ? 12.5 : 9;
            auto* chart = bioPainterView(std::make_shared<RtChartPainter>(std::move(input)), QStringLiteral("rt-chart"));
            auto* framed = bioBoxed(chart, bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1, 8,
                                    QMarginsF(2, 2, 2, 2));
            column->addFlex(framed, 1);
            m_column = adopted(column);
        }
        place(m_column, content);
    }

private:
    RtController& m_lab;
    bool m_compact;
    QGraphicsWidget* m_column = nullptr;
    double m_rowH = -1;
};

}  // namespace

QGraphicsWidget* rtDataCard(RtController& lab, bool compact)
{
    auto* card = new BioCard(new RtDataColumn(lab, compact), QMarginsF(8, 8, 8, 8));
    card->setObjectName(QStringLiteral("rt-data"));
    return card;
}

QGraphicsWidget* rtTableCard(const RtController& lab, bool compact,
                             const std::function<QGraphicsWidget*(QGraphicsWidget*)>& wrap)
{
    const std::optional<int> last = lab.lastTrial() ? std::optional<int>(lab.lastTrial()->cm) : std::nullopt;
    const std::vector<RtTableRow> rows = rtTableRows(last);
    const double size = compact ? 12.5 : 11;
    auto tableColumn = [&](bool left) {
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Stretch);
        if (compact) {
            auto* head = new ui::Row;
            head->addFlex(new RtCell(bioSay("см"), kGrey, false, size, false, Qt::AlignRight | Qt::AlignVCenter), 1);
            head->addSpacing(6);
            head->addFlex(new RtCell(bioSay("с"), kGrey, false, size, false, Qt::AlignLeft | Qt::AlignVCenter), 1);
            column->addFlex(head, 1);
        }
        int count = 0;
        for (const RtTableRow& r : rows) {
            if (r.lesson != left)
                continue;
            ++count;
            const quint32 colour = r.lesson ? kInk : kSoftBrown;
            QGraphicsWidget* content = nullptr;
            if (compact) {
                auto* line = new ui::Row;
                line->addFlex(new RtCell(QString::number(r.cm), colour, false, size, false,
                                         Qt::AlignRight | Qt::AlignVCenter),
                              1);
                line->addSpacing(6);
                line->addFlex(new RtCell(r.sec, colour, false, size, false, Qt::AlignLeft | Qt::AlignVCenter), 1);
                content = line;
            } else {
                content = new RtCell(r.text, colour, false, size);
            }
            QGraphicsWidget* cell = content;
            if (r.highlighted)
                cell = bioBoxed(content, bioColour(kLitGround), bioColour(kLitGround), 0, 4, QMarginsF(2, 0, 2, 0));
            column->addFlex(bioKeyed(cell, QStringLiteral("rt-table-%1").arg(r.cm)), 1);
        }
        if (compact && left)
            column->addFlex(new QGraphicsWidget, 1);
        (void)count;
        return column;
    };
    auto* table = new ui::Row;
    table->setCrossAlign(ui::CrossAlign::Stretch);
    table->addFlex(tableColumn(true), 1);
    table->addSpacing(8);
    table->addFlex(tableColumn(false), 1);

    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioSay("ЗАЙ → ХУГАЦАА (ХҮСНЭГТ)"), 13));
    column->addSpacing(4);
    // The table takes what the texts under it leave, so that they always read whole; in a scroll
    // it keeps its own height.
    if (wrap)
        column->add(new ui::SizedBox(QSizeF(-1, compact ? 130 : 110), table));
    else
        column->addFlex(table, 1);
    column->addSpacing(4);
    auto* lesson = bioFitText(bioSay("Хичээлийн хүснэгт 30 см хүртэл; 40–100 см-ийн мөрийг ижил аргаар нэмсэн."),
                              compact ? 12 : 10, 600, kGrey, compact ? 6 : 4, compact ? 12 : 7.5);
    lesson->setWholeWords(true);
    column->add(lesson);
    column->addSpacing(4);
    column->add(bioBoxed(new ui::SizedBox(QSizeF(-1, 0), new QGraphicsWidget), bioColour(AppColors::ink, 0.2),
                         bioColour(AppColors::ink, 0.2), 0.5, 0, QMarginsF(0, 0, 0, 0)));
    column->addSpacing(4);
    auto* note = bioFitText(rtTableNote(last), compact ? 12.5 : 11, 700, AppColors::ink, 4, compact ? 12 : 7.5);
    note->setWholeWords(true);
    column->add(bioKeyed(note, QStringLiteral("rt-table-note")));
    // A few units to spare under the note: a zoomed text may lay out a little taller than it
    // measures.
    column->addSpacing(6);
    auto* card = new BioCard(wrap ? wrap(column) : column, QMarginsF(8, 8, 8, 8));
    card->setObjectName(QStringLiteral("rt-table"));
    return card;
}

}  // namespace zirvel::reaction_time
