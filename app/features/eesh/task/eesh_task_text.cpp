#include "app/features/eesh/task/eesh_task_text.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/task/eesh_text_layout.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel {

using namespace eesh_look;
using platform::ui::CrossAlign;
using platform::ui::LinearBox;
using platform::ui::MainAlign;
using platform::ui::TextSpan;

// ---- one marked-up string --------------------------------------------------------------------

namespace {

// Answer boxes read the mark when they paint, so a moved mark repaints them without a new layout.
using SharedMark = std::shared_ptr<const std::optional<QString>>;
using SharedTyped = std::shared_ptr<const QHash<QString, int>>;

void appendSpans(const std::vector<EeshRichRun>& runs, const TextStyle& style, double size,
                 double factor, double shift, const SharedMark& mark, const SharedTyped& typed,
                 bool strike, std::vector<TextSpan>& out)
{
    for (const EeshRichRun& run : runs) {
        if (run.kind == EeshRichRun::Kind::sub || run.kind == EeshRichRun::Kind::sup) {
            const double s = run.kind == EeshRichRun::Kind::sub ? 0.28 * size : -0.38 * size;
            appendSpans(run.inner, style, size, factor * 0.68, shift + s, mark, typed, strike, out);
            continue;
        }
        TextSpan span;
        span.sizeFactor = factor;
        span.baselineShift = shift;
        span.underline = run.underline;
        span.strike = strike;
        if (run.bold)
            span.weight = 900;
        if (run.kind == EeshRichRun::Kind::text) {
            span.text = run.text;
            out.push_back(std::move(span));
            continue;
        }
        // An answer box: its content in weight 900, 6 px inside and 2 px outside each side.
        QFont font = style.withSize(size * factor).font();
        font.setWeight(QFont::Black);
        const QFontMetricsF fm(font);
        // Wide enough for the keys and for a digit typed into each of them.
        QHash<QString, int> widest;
        for (const QChar c : run.text)
            widest.insert(QString(c), 8);
        widest.insert(run.text, 8);
        const double inside = std::max({fm.horizontalAdvance(run.text),
                                        fm.horizontalAdvance(eeshBoxShown(run.text, widest)),
                                        fm.horizontalAdvance(QStringLiteral("8"))});
        const double w = inside + 12 + 4 + 4;
        const double h = size * factor * 1.2 + 4;
        span.inlineBox = QSizeF(w, h);
        span.paintBox = [text = run.text, font, mark, typed](QPainter& p, const QRectF& r) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF box = r.adjusted(3, 1, -3, -1);
            p.setBrush(QColor::fromRgba(eeshBoxHolds(text, *mark) ? kYellow : kCream));
            p.setPen(QPen(QColor::fromRgba(kInk), 2));
            p.drawRoundedRect(box, 6, 6);
            p.setFont(font);
            p.setPen(QColor::fromRgba(kInk));
            p.drawText(box, Qt::AlignCenter, eeshBoxShown(text, *typed));
            p.restore();
        };
        out.push_back(std::move(span));
    }
}

}  // namespace

EeshRichTextView::EeshRichTextView(QString text, TextStyle style, std::optional<QString> mark,
                                   Qt::Alignment align, bool strike, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_text(std::move(text))
    , m_style(std::move(style))
    , m_mark(std::move(mark))
    , m_align(align)
    , m_strike(strike)
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_hasBoxes = m_text.contains(QStringLiteral("[["));
    m_markNow = std::make_shared<std::optional<QString>>(m_mark);
    m_typedNow = std::make_shared<QHash<QString, int>>();
}

void EeshRichTextView::setTyped(const QHash<QString, int>& typed)
{
    if (typed == *m_typedNow)
        return;
    *m_typedNow = typed;
    if (m_hasBoxes)
        update();
}

void EeshRichTextView::setPlain(bool plain)
{
    m_plain = plain;
    m_hasBoxes = !plain && m_text.contains(QStringLiteral("[["));
    m_rich.clear();
    updateGeometry();
}

std::vector<TextSpan> EeshRichTextView::spans() const
{
    std::vector<TextSpan> out;
    if (m_plain) {
        out.push_back(TextSpan{.text = m_text});
        return out;
    }
    appendSpans(eeshRichRuns(m_text, m_mark), m_style, m_style.size > 0 ? m_style.size : 15, 1.0,
                0, m_markNow, m_typedNow, m_strike, out);
    return out;
}

const platform::ui::RichText& EeshRichTextView::laidOut(double width) const
{
    for (const auto& [w, rich] : m_rich)
        if (w == width)
            return *rich;
    platform::ui::TextBoxOptions options;
    options.maxWidth = width < 0 ? platform::ui::kUnbounded : std::max(1.0, width);
    auto rich = std::make_shared<platform::ui::RichText>(spans(), m_style.toUi(m_align), options);
    ++m_layouts;
    if (m_rich.size() >= 4)
        m_rich.erase(m_rich.begin());
    m_rich.emplace_back(width, rich);
    return *rich;
}

namespace {

void collectBoxes(const std::vector<EeshRichRun>& runs, QStringList& out)
{
    for (const EeshRichRun& run : runs) {
        if (run.kind == EeshRichRun::Kind::box)
            out << run.text;
        collectBoxes(run.inner, out);
    }
}

}  // namespace

void EeshRichTextView::setMark(const std::optional<QString>& mark)
{
    if (mark == m_mark)
        return;
    const std::optional<QString> before = m_mark;
    m_mark = mark;
    *m_markNow = mark;
    if (!m_hasBoxes)
        return;
    // Only the colours of the boxes follow the mark: sizes and line breaks stay, and the laid
    // out blocks paint their boxes from the mark, so only the boxes whose colour changes are
    // painted again.
    const double shown = size().width();
    const auto it = std::find_if(m_rich.begin(), m_rich.end(),
                                 [&](const auto& entry) { return entry.first == shown; });
    if (it == m_rich.end()) {
        update();
        return;
    }
    QStringList boxes;
    collectBoxes(eeshRichRuns(m_text, std::nullopt), boxes);
    const QList<QRectF> rects = it->second->inlineBoxRects();
    if (rects.size() != boxes.size()) {
        update();
        return;
    }
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (eeshBoxHolds(boxes[i], before) != eeshBoxHolds(boxes[i], mark))
            update(rects[i].adjusted(-2, -2, 2, 2));
}

QSizeF EeshRichTextView::measureContent(QSizeF constraint) const
{
    const QSizeF s = laidOut(constraint.width()).size();
    return {constraint.width() >= 0 ? constraint.width() : s.width(), s.height()};
}

void EeshRichTextView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const platform::ui::RichText& rich = laidOut(size().width());
    rich.paint(painter, QPointF(0, 0), QColor::fromRgba(m_style.color));
}

// ---- pieces of the task text -----------------------------------------------------------------

namespace {

// A box that paints a fill, border and rules behind its child.
class Framed : public platform::ui::LayoutBox {
public:
    std::optional<quint32> fill;
    std::optional<quint32> border;
    double borderWidth = 2;
    double radius = 10;
    std::optional<quint32> topRule;
    QGraphicsWidget* child = nullptr;

    explicit Framed(QGraphicsWidget* c)
        : child(c)
    {
        adopt(child);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        if (topRule)
            p->fillRect(QRectF(0, 0, size().width(), 2), QColor::fromRgba(*topRule));
        if (!fill && !border)
            return;
        const double half = border ? borderWidth / 2 : 0;
        p->setBrush(fill ? QBrush(QColor::fromRgba(*fill)) : QBrush(Qt::NoBrush));
        if (border)
            p->setPen(QPen(QColor::fromRgba(*border), borderWidth));
        else
            p->setPen(Qt::NoPen);
        p->drawRoundedRect(rect().adjusted(half, half, -half, -half), radius, radius);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return measure(child, c); }
    void arrange(const QRectF& content) override { place(child, content); }
};

Framed* framed(QGraphicsWidget* child, QMarginsF padding)
{
    auto* f = new Framed(child);
    f->setPadding(padding);
    return f;
}

// A tappable wrapper: the whole area calls the action.
class TapArea : public platform::ui::LayoutBox {
public:
    std::function<void()> action;
    QGraphicsWidget* child;
    TapArea(QGraphicsWidget* c, std::function<void()> a)
        : action(std::move(a))
        , child(c)
    {
        adopt(child);
        child->setAcceptedMouseButtons(Qt::NoButton);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return measure(child, c); }
    void arrange(const QRectF& content) override { place(child, content); }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->setAccepted(bool(action)); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (action && rect().contains(e->pos()))
            action();
    }
};

// What fills up a last row that is not full: a bare widget would ask for its default 50 × 50.
QGraphicsWidget* emptyCell()
{
    return new platform::ui::SizedBox(QSizeF(0, 0));
}

// Cells in rows, columns as wide as their widest cell (or equal), with rules and row fills.
class CellTable : public platform::ui::LayoutBox {
public:
    std::vector<std::vector<QGraphicsWidget*>> rows;
    std::vector<std::optional<quint32>> rowFills;
    bool equalColumns = false;
    bool allBorders = false;   // else only horizontal rules between rows
    bool innerColumns = false;  // with rules between the columns too
    quint32 ruleColor = kRule;
    double ruleWidth = 1.5;
    std::optional<quint32> frame;  // an outer border with rounded corners
    QMarginsF cellPadding{10, 5, 10, 5};
    std::function<void(size_t row)> onRowTap;

    void addRow(std::vector<QGraphicsWidget*> cells, std::optional<quint32> fill = std::nullopt)
    {
        for (QGraphicsWidget* c : cells)
            adopt(c);
        rows.push_back(std::move(cells));
        rowFills.push_back(fill);
    }
    size_t columns() const
    {
        size_t n = 0;
        for (const auto& r : rows)
            n = std::max(n, r.size());
        return n;
    }
    std::vector<double> widths(double available) const
    {
        const size_t n = columns();
        std::vector<double> w(n, 0);
        if (n == 0)
            return w;
        const double pad = cellPadding.left() + cellPadding.right();
        if (equalColumns && available >= 0) {
            std::fill(w.begin(), w.end(), available / double(n));
            return w;
        }
        for (const auto& r : rows)
            for (size_t i = 0; i < r.size(); ++i)
                w[i] = std::max(w[i], measure(r[i], {-1, -1}).width() + pad);
        return w;
    }
    std::vector<double> heights(const std::vector<double>& w) const
    {
        std::vector<double> h;
        const double pad = cellPadding.left() + cellPadding.right();
        for (const auto& r : rows) {
            double rowH = 0;
            for (size_t i = 0; i < r.size(); ++i)
                rowH = std::max(rowH, measure(r[i], {std::max(0.0, w[i] - pad), -1}).height());
            h.push_back(rowH + cellPadding.top() + cellPadding.bottom());
        }
        return h;
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF all = rect();
        QPainterPath clip;
        clip.addRoundedRect(all, frame ? 10 : 0, frame ? 10 : 0);
        p->save();
        p->setClipPath(clip);
        if (frame)
            p->fillRect(all, Qt::white);
        double y = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rowFills[i])
                p->fillRect(QRectF(0, y, all.width(), m_heights[i]), QColor::fromRgba(*rowFills[i]));
            if (i > 0 || allBorders)
                p->fillRect(QRectF(0, y - (i > 0 ? ruleWidth / 2 : 0), all.width(), ruleWidth),
                            QColor::fromRgba(ruleColor));
            y += m_heights[i];
        }
        if (innerColumns && !allBorders) {
            double x = 0;
            for (size_t c = 0; c + 1 < m_widths.size(); ++c) {
                x += m_widths[c];
                p->fillRect(QRectF(x - ruleWidth / 2, 0, ruleWidth, all.height()), QColor::fromRgba(ruleColor));
            }
        }
        if (allBorders) {
            p->fillRect(QRectF(0, all.height() - ruleWidth, all.width(), ruleWidth), QColor::fromRgba(ruleColor));
            double x = 0;
            for (size_t c = 0; c <= m_widths.size(); ++c) {
                const double at = std::min(x, all.width() - ruleWidth);
                p->fillRect(QRectF(at, 0, ruleWidth, all.height()), QColor::fromRgba(ruleColor));
                if (c < m_widths.size())
                    x += m_widths[c];
            }
        }
        p->restore();
        if (frame) {
            p->setPen(QPen(QColor::fromRgba(*frame), 2));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(all.adjusted(1, 1, -1, -1), 10, 10);
        }
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const auto w = widths(c.width());
        const auto h = heights(w);
        double tw = 0, th = 0;
        for (double x : w)
            tw += x;
        for (double y : h)
            th += y;
        return {equalColumns && c.width() >= 0 ? c.width() : tw, th};
    }
    void arrange(const QRectF& content) override
    {
        m_widths = widths(content.width());
        m_heights = heights(m_widths);
        double y = content.top();
        for (size_t r = 0; r < rows.size(); ++r) {
            double x = content.left();
            for (size_t i = 0; i < rows[r].size(); ++i) {
                place(rows[r][i], QRectF(x + cellPadding.left(), y + cellPadding.top(),
                                         std::max(0.0, m_widths[i] - cellPadding.left() - cellPadding.right()),
                                         m_heights[r] - cellPadding.top() - cellPadding.bottom()));
                x += m_widths[i];
            }
            y += m_heights[r];
        }
        update();
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->setAccepted(bool(onRowTap)); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (!onRowTap)
            return;
        double y = 0;
        for (size_t r = 0; r < m_heights.size(); ++r) {
            if (e->pos().y() >= y && e->pos().y() < y + m_heights[r]) {
                onRowTap(r);
                return;
            }
            y += m_heights[r];
        }
    }

private:
    std::vector<double> m_widths;
    std::vector<double> m_heights;
};

// The letter badge of an option in row form.
class LetterBadge : public platform::ui::LayoutBox {
public:
    QString letter;
    EeshOptState state;
    bool filled = false;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        if (state.icon != EeshOptState::Icon::none) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor::fromRgba(state.badge.value_or(kInk)));
            p->drawRoundedRect(r, 7, 7);
            EeshIconView::paintIcon(p, state.icon == EeshOptState::Icon::check ? EeshIcon::none : EeshIcon::close,
                                    QRectF(r.center() - QPointF(8, 8), QSizeF(16, 16)), kWhite);
            if (state.icon == EeshOptState::Icon::check) {
                QPen pen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                p->setPen(pen);
                const QPointF c = r.center();
                p->drawPolyline(QPolygonF({c + QPointF(-5, 0), c + QPointF(-1.5, 3.5), c + QPointF(5, -3.5)}));
            }
            return;
        }
        p->setPen(QPen(QColor::fromRgba(state.ink), 2));
        p->setBrush(filled ? QBrush(QColor::fromRgba(state.ink)) : QBrush(Qt::NoBrush));
        p->drawRoundedRect(r, 7, 7);
        const QColor c = QColor::fromRgba(filled ? kYellow : state.ink);
        p->setPen(c);
        p->setFont(eeshHead(13, state.ink, 1.0).font());
        p->drawText(r, Qt::AlignCenter, letter);
        if (state.struck) {
            p->setPen(QPen(c, 2));
            p->drawLine(QPointF(r.left() + 5, r.center().y()), QPointF(r.right() - 5, r.center().y()));
        }
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {24, 24}; }
    void arrange(const QRectF&) override {}
};

class FigureFrame : public platform::ui::LayoutBox {
public:
    FigureFrame(EeshTaskImage* image, double width)
        : m_image(image)
        , m_width(width)
    {
        adopt(image);
        setPadding(8);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(Qt::white);
        p->setPen(QPen(QColor::fromRgba(kRule), 2));
        p->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 12, 12);
        // The zoom badge sticks out over the top right corner.
        const QPointF c(rect().right() - 14 + 12, rect().top() + 14 - 12);
        p->setBrush(QColor::fromRgba(kInk));
        p->setPen(QPen(Qt::white, 2));
        p->drawEllipse(c, 12, 12);
        EeshIconView::paintIcon(p, EeshIcon::zoomIn, QRectF(c - QPointF(7, 7), QSizeF(14, 14)), kWhite);
    }
    QRectF boundingRect() const override { return rect().adjusted(0, -14, 14, 0); }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        const double w = std::max(0.0, m_width - 16);
        return {w, measure(m_image, {w, -1}).height()};
    }
    void arrange(const QRectF& content) override { place(m_image, content); }

private:
    EeshTaskImage* m_image;
    double m_width;
};

}  // namespace

struct EeshTaskText::OptionItem {
    QString letter;
    Framed* frame = nullptr;  // row form
    LetterBadge* badge = nullptr;
    EeshRichTextView* text = nullptr;
    QGraphicsWidget* label = nullptr;
};

// ---- the task text ---------------------------------------------------------------------------

EeshTaskText::EeshTaskText(EeshTask task, EeshTaskMarks marks, EeshImageSource images,
                           QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_task(std::move(task))
    , m_marks(std::move(marks))
    , m_images(std::move(images))
{
    setObjectName(QStringLiteral("eesh-task-text"));
    if (m_task.text)
        m_figures = m_task.text->figures();
}

void EeshTaskText::setMarks(EeshTaskMarks marks)
{
    const bool optionsChanged = marks.chosen != m_marks.chosen || marks.struck != m_marks.struck
                                || marks.correct != m_marks.correct || marks.given != m_marks.given
                                || bool(marks.onChoose) != bool(m_marks.onChoose);
    m_marks = std::move(marks);
    for (EeshRichTextView* view : m_marked) {
        view->setMark(m_marks.activeSlot);
        view->setTyped(m_marks.typed);
    }
    if (optionsChanged) {
        // The option looks change sizes (weights, labels): the text is built again.
        m_sizes.clear();
        if (m_root)
            build(m_builtWidth);
        updateGeometry();
    }
}

void EeshTaskText::zoom(const QString& url)
{
    if (m_figures.empty())
        return;
    int start = 0;
    for (size_t i = 0; i < m_figures.size(); ++i)
        if (m_figures[i].url == url) {
            start = int(i);
            break;
        }
    platform::ui::launch([context = QPointer<EeshTaskText>(this), figures = m_figures, start,
                          title = eeshTaskLabel(m_task, false), source = m_images]() -> QCoro::Task<void> {
        if (context)
            co_await showEeshImageViewer(context, figures, title, start, source);
    });
}

QGraphicsWidget* EeshTaskText::figure(const EeshImage& image, const std::optional<QString>& alt,
                                      double width, Qt::Alignment align)
{
    const double frameW = eesh_text::figureFrameWidth(width, image.w);
    auto* view = new EeshTaskImage(image, [this, url = image.url] { zoom(url); }, m_images);
    view->setObjectName(QStringLiteral("eesh-fig-") + image.url);
    auto* frame = new FigureFrame(view, frameW);
    platform::ui::setSemantics(frame, {.label = alt.value_or(zirvel::tr("Схемийг томруулах")),
                                       .role = platform::ui::SemanticsRole::Button});
    auto* row = new LinearBox(Qt::Horizontal);
    if (align & Qt::AlignHCenter)
        row->setMainAlign(MainAlign::Center);
    row->add(frame);
    return row;
}

QGraphicsWidget* EeshTaskText::block(const EeshBlockPtr& b, double width)
{
    const std::optional<QString>& mark = m_marks.activeSlot;
    switch (b->type()) {
    case EeshBlock::Type::paragraph: {
        const auto& p = static_cast<const EeshParagraph&>(*b);
        if (p.kind == u"note") {
            auto* text = new EeshRichTextView(p.text, eeshText(13.5, kMuted, 1.35), mark);
            m_marked.push_back(text);
            auto* f = framed(text, QMarginsF(0, 8, 0, 0));
            f->topRule = kRule;
            auto* outer = framed(f, QMarginsF(0, 6, 0, 4));
            return outer;
        }
        const bool eq = p.kind == u"eq";
        auto* text = new EeshRichTextView(p.text, eeshText(16, kInk, 1.38), mark,
                                          eq ? Qt::AlignHCenter : Qt::AlignLeft);
        m_marked.push_back(text);
        return framed(text, eq ? QMarginsF(0, 4, 0, 4) : QMarginsF(0, 0, 0, 6));
    }
    case EeshBlock::Type::row: {
        const auto& r = static_cast<const EeshRowBlock&>(*b);
        const double n = double(r.items.size());
        if (width >= 520) {
            auto* row = new LinearBox(Qt::Horizontal);
            row->setSpacing(10);
            row->setCrossAlign(CrossAlign::Start);
            for (const EeshBlockPtr& item : r.items) {
                QGraphicsWidget* w = item->type() == EeshBlock::Type::figure
                                         ? figure(static_cast<const EeshFigureBlock&>(*item).image,
                                                  static_cast<const EeshFigureBlock&>(*item).alt,
                                                  width / n, Qt::AlignHCenter)
                                         : block(item, width / n);
                row->addFlex(w, 1);
            }
            return framed(row, QMarginsF(0, 0, 0, 8));
        }
        auto* column = new LinearBox(Qt::Vertical);
        column->setCrossAlign(CrossAlign::Stretch);
        for (const EeshBlockPtr& item : r.items)
            column->add(block(item, width));
        return column;
    }
    case EeshBlock::Type::figure: {
        const auto& f = static_cast<const EeshFigureBlock&>(*b);
        return framed(figure(f.image, f.alt, width, Qt::AlignLeft), QMarginsF(0, 0, 0, 8));
    }
    case EeshBlock::Type::choices: {
        const auto& c = static_cast<const EeshChoicesBlock&>(*b);
        auto* table = new CellTable;
        table->setObjectName(QStringLiteral("eesh-choices-grid"));
        table->equalColumns = true;
        table->allBorders = false;
        table->innerColumns = true;
        table->frame = kInk;
        table->cellPadding = QMarginsF(6, 3, 6, 5);
        const int cols = std::max(1, c.cols);
        std::vector<QGraphicsWidget*> row;
        auto flush = [&] {
            while (!row.empty() && int(row.size()) < cols)
                row.push_back(emptyCell());
            if (!row.empty())
                table->addRow(row);
            row.clear();
        };
        for (const auto& item : c.items) {
            auto* cell = new LinearBox(Qt::Vertical);
            cell->setCrossAlign(CrossAlign::Stretch);
            cell->add(new EeshRichTextView(item.n, AppText::display(11.5, {.color = kDisabled, .height = 1.3, .letterSpacing = 0, .weight = 900}),
                                           std::nullopt, Qt::AlignHCenter));
            auto* text = new EeshRichTextView(item.s, AppText::display(14.5, {.color = kInk, .height = 1.3, .letterSpacing = 0, .weight = 800}),
                                              mark, Qt::AlignHCenter);
            m_marked.push_back(text);
            cell->add(text);
            row.push_back(cell);
            if (int(row.size()) == cols)
                flush();
        }
        flush();
        return framed(table, QMarginsF(0, 0, 0, 8));
    }
    case EeshBlock::Type::table: {
        const auto& t = static_cast<const EeshTableBlock&>(*b);
        auto* table = new CellTable;
        table->setObjectName(QStringLiteral("eesh-text-table"));
        table->allBorders = true;
        table->ruleColor = kInk;
        const auto rows = eesh_text::paddedRows(t.rows);
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<QGraphicsWidget*> cells;
            const bool head = t.head && r == 0;
            for (const QString& s : rows[r]) {
                auto* text = new EeshRichTextView(
                    s, AppText::display(14.5, {.color = kInk, .height = 1.3, .letterSpacing = 0, .weight = head ? 900 : 700}),
                    mark, Qt::AlignHCenter);
                m_marked.push_back(text);
                cells.push_back(text);
            }
            table->addRow(cells, head ? std::optional<quint32>(kCream) : std::nullopt);
        }
        // Columns as wide as their content: a table wider than its place scrolls sideways.
        auto* row = new platform::ui::ScrollView(Qt::Horizontal);
        row->setContent(table);
        return framed(row, QMarginsF(0, 0, 0, 8));
    }
    }
    return new QGraphicsWidget;
}

QGraphicsWidget* EeshTaskText::options(double width)
{
    const EeshText& text = *m_task.text;
    m_options.clear();
    if (text.options.empty())
        return nullptr;
    const bool review = m_marks.correct.has_value();
    if (eesh_text::optionTable(m_task)) {
        auto* table = new CellTable;
        table->setObjectName(QStringLiteral("eesh-option-table"));
        const auto rows = eesh_text::optionTableRows(m_task);
        const bool hasHead = rows.size() > text.options.size();
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<QGraphicsWidget*> cells;
            const bool head = hasHead && r == 0;
            std::optional<quint32> fill;
            EeshOptState state;
            if (!head) {
                const QString& letter = text.options[r - (hasHead ? 1 : 0)].key;
                state = eeshOptStateOf(letter, m_marks.chosen, m_marks.struck, m_marks.correct, m_marks.given);
                fill = state.fill;
            }
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                if (!head && c == 0) {
                    cells.push_back(new EeshRichTextView(rows[r][0] + u'.', eeshHead(14), std::nullopt));
                    continue;
                }
                const TextStyle style = head ? eeshText(13.5, kMuted, std::nullopt, 900)
                                             : eeshText(15, state.ink);
                cells.push_back(new EeshRichTextView(rows[r][c], style, std::nullopt, Qt::AlignHCenter,
                                                     !head && state.struck));
            }
            table->addRow(cells, fill);
        }
        if (m_marks.onChoose)
            table->onRowTap = [this, hasHead, on = m_marks.onChoose](size_t r) {
                if (hasHead && r == 0)
                    return;
                const size_t i = r - (hasHead ? 1 : 0);
                if (i < m_task.text->options.size())
                    on(m_task.text->options[i].key);
            };
        // Columns as wide as their content: a table wider than its place scrolls sideways.
        auto* row = new platform::ui::ScrollView(Qt::Horizontal);
        row->setContent(table);
        return framed(row, QMarginsF(0, 2, 0, 0));
    }

    m_optionColumns = eesh_text::optionColumns(width, text.optCols);
    auto* column = new LinearBox(Qt::Vertical);
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(3);
    column->setPadding(QMarginsF(0, 2, 0, 0));
    const int cols = m_optionColumns;
    for (size_t start = 0; start < text.options.size(); start += size_t(cols)) {
        auto* line = new LinearBox(Qt::Horizontal);
        line->setSpacing(8);
        line->setCrossAlign(CrossAlign::Start);
        for (int c = 0; c < cols; ++c) {
            const size_t i = start + size_t(c);
            if (i >= text.options.size()) {
                line->addFlex(emptyCell(), 1);
                continue;
            }
            const EeshOption& o = text.options[i];
            const EeshOptState state = eeshOptStateOf(o.key, m_marks.chosen, m_marks.struck,
                                                      m_marks.correct, m_marks.given);
            auto item = std::make_shared<OptionItem>();
            item->letter = o.key;
            auto* content = new LinearBox(Qt::Horizontal);
            content->setCrossAlign(CrossAlign::Center);
            auto* badge = new LetterBadge;
            badge->letter = o.key;
            badge->state = state;
            badge->filled = !review && m_marks.chosen == o.key;
            content->add(badge);
            content->addSpacing(9);
            if (o.fig) {
                const double w = std::max(0.6 * o.fig->w, 120.0);
                auto* img = new EeshTaskImage(*o.fig, {}, m_images);
                auto* limit = new platform::ui::SizedBox(QSizeF(-1, -1), img);
                limit->setMaxSize(QSizeF(w, -1));
                limit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                content->addFlex(limit, 1);
            } else {
                const bool heavy = (!review && m_marks.chosen == o.key) || state.icon != EeshOptState::Icon::none;
                auto* t = new EeshRichTextView(o.text.value_or(QString()),
                                               eeshText(15, state.ink, 1.3, heavy ? 800 : 700),
                                               std::nullopt, Qt::AlignLeft, state.struck);
                item->text = t;
                content->addFlex(t, 1);
            }
            if (state.label) {
                content->addSpacing(6);
                content->add(new EeshRichTextView(zirvel::tr(*state.label),
                                                  eeshText(11.5, state.badge.value_or(kInk), std::nullopt, 900),
                                                  std::nullopt));
            }
            auto* f = framed(content, QMarginsF(8, 3, 8, 3));
            f->fill = state.fill;
            f->border = state.border;
            QGraphicsWidget* cell = f;
            if (m_marks.onChoose) {
                auto* tap = new TapArea(f, [on = m_marks.onChoose, letter = o.key] { on(letter); });
                tap->setObjectName(QStringLiteral("eesh-opt-") + o.key);
                platform::ui::setSemantics(tap, {.label = trArgs("{0} хариулт", {o.key}),
                                                 .role = platform::ui::SemanticsRole::Button});
                cell = tap;
            }
            item->frame = f;
            item->badge = badge;
            m_options.push_back(item);
            line->addFlex(cell, 1);
        }
        column->add(line);
    }
    return column;
}

void EeshTaskText::build(double width)
{
    // A choice rebuilds the text from the tapped option's own handler: the old tree is retired,
    // not deleted.
    if (m_root) {
        release(m_root);
        m_retired.retire(m_root);
    }
    m_root = nullptr;
    m_marked.clear();
    m_options.clear();
    m_builtWidth = width;
    if (!m_task.text)
        return;
    const double w = eesh_text::widthOf(width);
    m_side = eesh_text::sideFigure(m_task, width);
    const double contentW = eesh_text::contentWidth(m_task, width);
    auto* column = new LinearBox(Qt::Vertical);
    column->setCrossAlign(CrossAlign::Stretch);
    if (m_task.text->title) {
        auto* title = new EeshRichTextView(*m_task.text->title, eeshHead(15.5), std::nullopt);
        title->setPlain(true);
        column->add(framed(title, QMarginsF(0, 0, 0, 6)));
    }
    const EeshFigureBlock* sideFig = nullptr;
    for (const EeshBlockPtr& b : m_task.text->blocks) {
        if (m_side && b->type() == EeshBlock::Type::figure) {
            sideFig = static_cast<const EeshFigureBlock*>(b.get());
            continue;
        }
        column->add(block(b, contentW));
    }
    for (EeshRichTextView* view : m_marked)
        view->setTyped(m_marks.typed);
    if (QGraphicsWidget* opts = options(contentW))
        column->add(opts);
    if (m_side && sideFig) {
        auto* row = new LinearBox(Qt::Horizontal);
        row->setCrossAlign(CrossAlign::Start);
        row->setSpacing(14);
        row->addFlex(column, 1);
        const double c = eesh_text::sideFigureWidth(w);
        auto* fig = figure(sideFig->image, sideFig->alt, c, Qt::AlignLeft);
        row->add(fig);
        m_root = row;
    } else {
        m_root = column;
    }
    adopt(m_root);
}

QSizeF EeshTaskText::measureContent(QSizeF constraint) const
{
    const double width = constraint.width();
    for (const auto& [w, size] : m_sizes)
        if (w == width)
            return size;
    auto* self = const_cast<EeshTaskText*>(this);
    if (!m_root)
        self->build(width);
    QSizeF size(0, 0);
    if (m_root && width == m_builtWidth) {
        size = QSizeF(eesh_text::widthOf(width),
                      measure(m_root, QSizeF(eesh_text::widthOf(width), -1)).height());
    } else if (m_root) {
        // Another width lays out differently (side figure, columns): measured on a tree of its
        // own, so the one on screen stays as it is.
        // Building and dropping that tree changes nothing here: it must not ask for a layout
        // (which would measure again, build again, and so on every pass of the event loop).
        self->m_measuring = true;
        QGraphicsWidget* shown = m_root;
        auto marked = std::move(self->m_marked);
        auto options = std::move(self->m_options);
        const bool side = m_side;
        const int cols = m_optionColumns;
        const double built = m_builtWidth;
        self->m_root = nullptr;
        self->build(width);
        if (m_root) {
            size = QSizeF(eesh_text::widthOf(width),
                          measure(m_root, QSizeF(eesh_text::widthOf(width), -1)).height());
            self->release(m_root);
            delete m_root;
        }
        self->m_root = shown;
        self->m_marked = std::move(marked);
        self->m_options = std::move(options);
        self->m_side = side;
        self->m_optionColumns = cols;
        self->m_builtWidth = built;
        self->m_measuring = false;
    }
    if (m_sizes.size() >= 4)
        m_sizes.erase(m_sizes.begin());
    m_sizes.emplace_back(width, size);
    return size;
}

void EeshTaskText::updateGeometry()
{
    if (m_measuring)
        return;
    m_sizes.clear();
    LayoutBox::updateGeometry();
}

void EeshTaskText::arrange(const QRectF& content)
{
    if (content.width() != m_builtWidth || !m_root)
        build(content.width());
    if (m_root)
        place(m_root, content);
}

}  // namespace zirvel
