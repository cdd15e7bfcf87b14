#include "app/features/simulators/sims/bio_common/view/bio_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace zirvel {

FitText* bioFitText(const QString& shown, double size, int weight, quint32 colour, int lines,
                    double minSize, Qt::Alignment align)
{
    auto* t = new FitText(shown,
                          AppText::body(size, {.color = colour, .height = 1.05, .weight = weight}));
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setWholeWords(lines > 1);
    t->setTextAlign(align);
    return t;
}

QGraphicsWidget* bioModeHeader(const QStringList& modes, int current,
                               std::function<void(int)> onMode, const QString& taskLabel,
                               bool tasksOn, std::function<void()> onTasks, const QString& prefix,
                               double gap)
{
    namespace ui = platform::ui;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills(modes, current, std::move(onMode), prefix + QStringLiteral("-mode")));
    row->addSpacing(gap);
    row->add(new ui::SizedBox(
        QSizeF(-1, 32), new BioButton({.label = taskLabel,
                                       .onTap = std::move(onTasks),
                                       .background = tasksOn ? AppColors::ink : AppColors::white,
                                       .foreground = tasksOn ? AppColors::white : AppColors::ink,
                                       .fontSize = 12,
                                       .key = prefix + QStringLiteral("-task")})));
    row->addSpacing(4);
    return row;
}

QGraphicsWidget* bioPreviewView(platform::ui::PainterPtr painter, const QString& key)
{
    namespace ui = platform::ui;
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return new ui::Padding(QMarginsF(6, 6, 6, 6), view);
}

BioFootColumn::BioFootColumn(QGraphicsWidget* top, QGraphicsWidget* foot, double share,
                             double least, double most, double gap, double natural)
    : m_top(adopted(top))
    , m_foot(adopted(foot))
    , m_share(share)
    , m_least(least)
    , m_most(most)
    , m_gap(gap)
    , m_natural(natural)
{
}

QSizeF BioFootColumn::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 300 : constraint.width(),
            constraint.height() < 0 ? m_natural : constraint.height()};
}

double BioFootColumn::footHeight(QSizeF column) const
{
    double foot = std::clamp(m_share * column.height(), m_least, m_most);
    if (m_growTo > 0) {
        const double wanted = measure(m_foot, QSizeF(column.width(), -1)).height();
        foot = std::max(foot, std::min(wanted, m_growTo * column.height()));
    }
    return foot;
}

void BioFootColumn::arrange(const QRectF& content)
{
    const double foot = footHeight(content.size());
    place(m_top, QRectF(content.left(), content.top(), content.width(),
                        std::max(0.0, content.height() - foot - m_gap)));
    place(m_foot, QRectF(content.left(), content.bottom() - foot, content.width(), foot));
}

void BioLoweringColumn::add(QGraphicsWidget* part)
{
    m_parts.push_back({adopted(part)});
    updateGeometry();
}

void BioLoweringColumn::addLowering(QGraphicsWidget* part, double height, double least)
{
    m_parts.push_back({adopted(part), height, std::min(least, height)});
    updateGeometry();
}

void BioLoweringColumn::addGap(double height, double least)
{
    m_parts.push_back({nullptr, height, std::min(least, height)});
    updateGeometry();
}

void BioLoweringColumn::addRest()
{
    m_parts.push_back({nullptr, 0, 0, true});
    updateGeometry();
}

std::vector<double> BioLoweringColumn::heights(double width, double room) const
{
    std::vector<double> out(m_parts.size(), 0);
    double asked = 0, givable = 0;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        const Part& p = m_parts[i];
        if (p.rest)
            continue;
        out[i] = p.height >= 0 ? p.height : measure(p.widget, {width, -1}).height();
        asked += out[i];
        if (p.height >= 0)
            givable += p.height - p.least;
    }
    if (room < 0)
        return out;
    const double over = asked - room;
    if (over > 0 && givable > 0) {
        const double given = std::min(1.0, over / givable);
        for (size_t i = 0; i < m_parts.size(); ++i)
            if (const Part& p = m_parts[i]; !p.rest && p.height >= 0)
                out[i] -= given * (p.height - p.least);
    }
    double used = 0;
    for (double h : out)
        used += h;
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].rest)
            out[i] = std::max(0.0, room - used);
    return out;
}

QSizeF BioLoweringColumn::measureContent(QSizeF constraint) const
{
    double width = constraint.width();
    if (width < 0) {
        width = 0;
        for (const Part& p : m_parts)
            if (p.widget)
                width = std::max(width, measure(p.widget, {-1, -1}).width());
    }
    double height = 0;
    for (double h : heights(width, -1))
        height += h;
    return {width, constraint.height() < 0 ? height : std::min(height, constraint.height())};
}

void BioLoweringColumn::arrange(const QRectF& content)
{
    const std::vector<double> hs = heights(content.width(), content.height());
    double y = content.top();
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].widget)
            place(m_parts[i].widget, QRectF(content.left(), y, content.width(), hs[i]));
        y += hs[i];
    }
}

void BioKeptScroll::startLayout(bool keep)
{
    m_view = nullptr;
    m_kept = keep ? m_offset : 0;
    m_offset = m_kept;
}

platform::ui::ScrollView* BioKeptScroll::wrap(QGraphicsWidget* content, const QString& key)
{
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(key);
    // The bar stays while there is more to see: a learner who has not scrolled knows of it.
    scroll->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(content);
    QObject::connect(scroll, &platform::ui::ScrollView::offsetChanged, scroll, [this, scroll](qreal at) {
        if (scroll == m_view)
            m_offset = at;
    });
    m_view = scroll;
    return scroll;
}

void BioKeptScroll::restore()
{
    if (!m_view || m_kept <= 0)
        return;
    // The new area knows how far it can scroll once the layout has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_view->setOffset(m_kept);
}

BioSegmentRows::BioSegmentRows(std::vector<std::vector<QGraphicsWidget*>> rows, double rowHeight,
                               double gap)
    : m_rows(std::move(rows))
    , m_rowHeight(rowHeight)
    , m_gap(gap)
{
    for (const auto& row : m_rows)
        for (QGraphicsWidget* segment : row)
            adopt(segment);
}

std::vector<std::vector<std::pair<QGraphicsWidget*, double>>> BioSegmentRows::lines(double width) const
{
    std::vector<std::vector<std::pair<QGraphicsWidget*, double>>> out;
    for (const auto& row : m_rows)
        layRow(row, width, out);
    return out;
}

void BioSegmentRows::layRow(const std::vector<QGraphicsWidget*>& row, double width,
                            std::vector<std::vector<std::pair<QGraphicsWidget*, double>>>& out) const
{
    if (row.empty())
        return;
    std::vector<double> natural;
    double sum = m_gap * double(row.size() - 1);
    for (QGraphicsWidget* segment : row) {
        natural.push_back(measure(segment, QSizeF(-1, -1)).width());
        sum += natural.back();
    }
    if (row.size() == 1 || sum <= width) {
        const double extra = std::max(0.0, width - sum) / double(row.size());
        auto& line = out.emplace_back();
        for (std::size_t i = 0; i < row.size(); ++i)
            line.push_back({row[i], row.size() == 1 ? width : natural[i] + extra});
        return;
    }
    // Too wide on one line each: a segment whose one line fits an even share keeps that
    // width, the others share the rest evenly and may take the lines their labels allow.
    std::vector<double> w(row.size(), -1);
    double room = width - m_gap * double(row.size() - 1);
    for (bool fixed = true; fixed;) {
        fixed = false;
        int open = 0;
        for (double v : w)
            open += v < 0 ? 1 : 0;
        for (std::size_t i = 0; open > 0 && i < row.size(); ++i) {
            if (w[i] < 0 && natural[i] <= room / open) {
                w[i] = natural[i];
                room -= natural[i];
                fixed = true;
                break;
            }
        }
    }
    int open = 0;
    for (double v : w)
        open += v < 0 ? 1 : 0;
    bool fits = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (w[i] < 0)
            w[i] = room / open;
        const auto* button = dynamic_cast<const BioButton*>(row[i]);
        const QSizeF at(w[i], m_rowHeight);
        fits = fits && (button ? button->labelFitsAt(at) && !(m_keepsWordsWhole && button->labelBreaksWordAt(at))
                               : w[i] >= natural[i]);
    }
    if (fits) {
        auto& line = out.emplace_back();
        for (std::size_t i = 0; i < row.size(); ++i)
            line.push_back({row[i], w[i]});
        return;
    }
    // Still too wide: the first half on one line and the rest on the next (four temperatures
    // two by two, not one a line), each laid out the same way.
    const auto half = row.begin() + std::ptrdiff_t((row.size() + 1) / 2);
    layRow(std::vector<QGraphicsWidget*>(row.begin(), half), width, out);
    layRow(std::vector<QGraphicsWidget*>(half, row.end()), width, out);
}

int BioSegmentRows::rowCountAt(double width) const
{
    return int(lines(width).size());
}

double BioSegmentRows::lineHeight(const std::vector<std::pair<QGraphicsWidget*, double>>& line) const
{
    if (m_growsToLabels) {
        double h = m_rowHeight;
        for (const auto& [segment, w] : line)
            h = std::max(h, measure(segment, QSizeF(w, -1)).height());
        if (h > m_rowHeight)
            return h;
    }
    if (m_oneLineHeight <= 0 || m_oneLineHeight >= m_rowHeight)
        return m_rowHeight;
    for (const auto& [segment, w] : line) {
        const auto* button = dynamic_cast<const BioButton*>(segment);
        if (!button || !button->labelFitsAt(QSizeF(w, m_oneLineHeight)) ||
            button->labelBreaksWordAt(QSizeF(w, m_oneLineHeight)))
            return m_rowHeight;
    }
    return m_oneLineHeight;
}

QSizeF BioSegmentRows::measureContent(QSizeF constraint) const
{
    const double width = constraint.width() < 0 ? 200 : constraint.width();
    double height = 0;
    for (const auto& line : lines(width))
        height += (height > 0 ? m_gap : 0) + lineHeight(line);
    return {width, height};
}

void BioSegmentRows::arrange(const QRectF& content)
{
    double y = content.top();
    for (const auto& line : lines(content.width())) {
        const double h = lineHeight(line);
        double x = content.left();
        for (const auto& [segment, w] : line) {
            place(segment, QRectF(x, y, w, h));
            x += w + m_gap;
        }
        y += h + m_gap;
    }
}

BioBarRow::BioBarRow(QGraphicsWidget* message, QGraphicsWidget* actions,
                     std::function<double(double)> actionWidth)
    : m_message(adopted(message))
    , m_actions(actions ? adopted(actions) : nullptr)
    , m_actionWidth(std::move(actionWidth))
{
}

QSizeF BioBarRow::measureContent(QSizeF constraint) const
{
    if (!m_followsMessage || constraint.width() < 0)
        return {constraint.width() < 0 ? 300 : constraint.width(), 50};
    const double w = m_actions ? std::max(0.0, constraint.width() - m_actionWidth(constraint.width()) - 6)
                               : constraint.width();
    return {constraint.width(), std::max(50.0, measure(m_message, QSizeF(w, -1)).height())};
}

void BioBarRow::arrange(const QRectF& r)
{
    if (!m_actions) {
        place(m_message, r);
        return;
    }
    const double w = m_actionWidth(r.width());
    place(m_message, QRectF(r.left(), r.top(), std::max(0.0, r.width() - w - 6), r.height()));
    place(m_actions, QRectF(r.right() - w, r.top(), w, r.height()));
}

}  // namespace zirvel
