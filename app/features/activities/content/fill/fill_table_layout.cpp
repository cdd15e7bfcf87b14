#include "app/features/activities/content/fill/fill_table_layout.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/text_scale.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel::biokit {
namespace {

// Every grid text shrinks to this size at most, so sizes are worked out at it.
constexpr double kMeasureSize = 13;

platform::ui::TextStyle styleOf(FillTableText style)
{
    const auto at = [](TextStyle s) { return s.toUi(); };
    switch (style) {
    case FillTableText::Heading:
        return at(AppText::display(kMeasureSize, {.height = 1.05, .weight = 900}));
    case FillTableText::RowLabel:
        return at(AppText::display(kMeasureSize, {.height = 1.15, .weight = 900}));
    case FillTableText::Cell:
        return at(AppText::body(kMeasureSize, {.height = 1.15, .weight = 700}));
    case FillTableText::Chip:
        break;
    }
    return at(AppText::body(kMeasureSize, {.height = 1.1, .weight = 800}));
}

platform::ui::TextStyle scaled(FillTableText style)
{
    auto s = styleOf(style);
    s.size *= platform::ui::TextScale::app();
    return s;
}

QString keyOf(const QString& text, FillTableText style, double width, int maxLines)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(int(style))
        .arg(width, 0, 'g', 12)
        .arg(maxLines)
        .arg(platform::ui::TextScale::app(), 0, 'g', 12)
        .arg(text);
}

}  // namespace

FillTextMeasure::Measured FillTextMeasure::measure(const QString& text, FillTableText style,
                                                   double width, int maxLines)
{
    const QString key = keyOf(text, style, width, maxLines);
    if (const auto it = m_cache.constFind(key); it != m_cache.constEnd())
        return *it;
    ++m_layouts;
    const platform::ui::TextBox box(tr(text), scaled(style),
                                    {.maxWidth = std::max(10.0, width), .maxLines = maxLines});
    const Measured m{box.size().height(), box.lineCount()};
    m_cache.insert(key, m);
    return m;
}

double FillTextMeasure::wordWidth(const QString& word, FillTableText style)
{
    const QString key = keyOf(word, style, -1, 1);
    if (const auto it = m_words.constFind(key); it != m_words.constEnd())
        return *it;
    ++m_layouts;
    const double w = platform::ui::TextBox(word, scaled(style), {.maxLines = 1}).naturalWidth();
    m_words.insert(key, w);
    return w;
}

double FillTextMeasure::need(const QString& text, FillTableText style, double width, int maxLines)
{
    return measure(text, style, width, maxLines).height;
}

int FillTextMeasure::lines(const QString& text, FillTableText style, double width)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : tr(text).split(blanks, Qt::SkipEmptyParts)) {
        if (std::ceil(wordWidth(word, style)) > width)
            return 99;
    }
    return measure(text, style, width, 0).lines;
}

FillTableMetrics fillTableMetrics(const FillSlotsDef& def, double width, double height, bool wide,
                                  FillTextMeasure& measure)
{
    FillTableMetrics m;
    const int rows = int(def.rows.size());
    m.cols = int(def.header.size());
    for (const auto& row : def.rows)
        m.cols = std::max(m.cols, int(row.size()));
    m.cols = std::max(1, m.cols);
    m.gap = wide ? 8 : rows >= 5 ? 4 : 6;

    const bool split = m.cols >= 2;
    m.labelWidth = split ? std::clamp(0.19 * width, 80.0, wide ? 240.0 : 160.0) : width;
    m.labelCap = m.labelWidth;
    if (split) {
        QStringList labels;
        for (const auto& row : def.rows) {
            if (!row.front().isSlot() && !row.front().text.trimmed().isEmpty())
                labels << row.front().text;
        }
        if (!def.header.isEmpty() && !def.header.front().trimmed().isEmpty())
            labels << def.header.front();
        const double f = m.cols == 2 ? 0.5 : m.cols == 3 ? 0.36 : 0.28;
        m.labelCap = std::max(m.labelWidth, width * f);
        const auto allFit = [&] {
            return std::all_of(labels.begin(), labels.end(), [&](const QString& label) {
                return measure.lines(label, FillTableText::RowLabel, m.labelWidth) <= 2;
            });
        };
        bool fit = allFit();
        while (!fit && m.labelWidth < m.labelCap) {
            m.labelWidth = std::min(m.labelWidth + 8, m.labelCap);
            fit = allFit();
        }
        if (!fit)
            m.labelLines = 3;
    }
    m.dataWidth = split ? (width - m.labelWidth - m.gap * (m.cols - 1)) / (m.cols - 1) : width;

    for (const QString& chip : def.bank) {
        m.chipNeed = std::max(
            m.chipNeed, measure.need(chip, FillTableText::Chip, m.dataWidth - 21, 2) + 9);
    }
    for (const auto& row : def.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            const FillPart& part = row[i];
            double need = 0;
            if (part.isSlot())
                need = m.chipNeed;
            else if (i == 0 && split)
                need = measure.need(part.text, FillTableText::RowLabel, m.labelWidth,
                                    m.labelLines) + 2;
            else
                need = measure.need(part.text, FillTableText::Cell, m.dataWidth, 3) + 2;
            m.contentNeed = std::max(m.contentNeed, need);
        }
    }

    const bool anyHeading = std::any_of(def.header.begin(), def.header.end(),
                                        [](const QString& h) { return !h.isEmpty(); });
    if (anyHeading) {
        m.headerHeight = wide ? 44 : 30;
        for (qsizetype k = 0; k < def.header.size(); ++k) {
            const double w = k == 0 && split ? m.labelWidth : m.dataWidth;
            m.headerHeight = std::max(
                m.headerHeight, measure.need(def.header[k], FillTableText::Heading, w - 12, 3) + 6);
        }
    }
    const double share =
        (height - m.headerHeight - (m.headerHeight > 0 ? m.gap : 0) - m.gap * (rows - 1)) / rows;
    m.rowHeight = std::max(std::clamp(share, wide ? 46.0 : 26.0, wide ? 96.0 : 64.0),
                           m.contentNeed);
    return m;
}

QColor fillHeaderColor(const FillSlotsDef& def, int column)
{
    if (column >= 0 && column < int(def.headerColors.size()) && def.headerColors[column])
        return *def.headerColors[column];
    static constexpr quint32 palette[] = {0xFFD94B3D, 0xFF3D84C6, 0xFF8E5CD4, 0xFF4F9E53,
                                          0xFFE97A2B};
    return QColor::fromRgba(palette[std::min(std::max(column - 1, 0), 99) % 5]);
}

FillTableBox::FillTableBox(FillSlotsDef def, bool wide, std::shared_ptr<FillTextMeasure> measure,
                           double areaHeight, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_def(std::move(def))
    , m_wide(wide)
    , m_measure(std::move(measure))
    , m_areaHeight(areaHeight)
{
    setObjectName(QStringLiteral("fill-table"));
}

void FillTableBox::setCells(std::vector<QGraphicsWidget*> header,
                            std::vector<std::vector<QGraphicsWidget*>> rows)
{
    const auto drop = [this](QGraphicsWidget* cell) {
        if (cell) {
            release(cell);
            delete cell;
        }
    };
    for (QGraphicsWidget* cell : m_header)
        drop(cell);
    for (const auto& row : m_rows)
        std::for_each(row.begin(), row.end(), drop);
    m_header = std::move(header);
    m_rows = std::move(rows);
    // Adopted in reading order, so the cells stack as the table reads.
    for (QGraphicsWidget* cell : m_header) {
        if (cell)
            adopt(cell);
    }
    for (const auto& row : m_rows) {
        for (QGraphicsWidget* cell : row) {
            if (cell)
                adopt(cell);
        }
    }
    updateGeometry();
}

void FillTableBox::setAreaHeight(double height)
{
    if (height == m_areaHeight)
        return;
    m_areaHeight = height;
    updateGeometry();
}

void FillTableBox::setOnArrange(std::function<void(const FillTableMetrics&)> onArrange)
{
    m_onArrange = std::move(onArrange);
    updateGeometry();
}

FillTableMetrics FillTableBox::metricsAt(double width) const
{
    const double scale = platform::ui::TextScale::app();
    for (const Sized& s : m_sized) {
        if (s.width == width && s.height == m_areaHeight && s.textScale == scale)
            return s.metrics;
    }
    const FillTableMetrics m = fillTableMetrics(m_def, width, m_areaHeight, m_wide, *m_measure);
    if (m_sized.size() >= 4)
        m_sized.erase(m_sized.begin());
    m_sized.push_back({width, m_areaHeight, scale, m});
    return m;
}

double FillTableBox::rowsHeight(const FillTableMetrics& m) const
{
    const int rows = int(m_rows.size());
    double h = rows * m.rowHeight + m.gap * std::max(0, rows - 1);
    if (m.headerHeight > 0)
        h += m.headerHeight + (rows > 0 ? m.gap : 0);
    return h;
}

QSizeF FillTableBox::measureContent(QSizeF constraint) const
{
    const double width = std::max(40.0, constraint.width());
    const double h = rowsHeight(metricsAt(width));
    return {width, m_wide ? h : std::max(h, m_areaHeight)};
}

void FillTableBox::arrange(const QRectF& content)
{
    const double width = std::max(40.0, content.width());
    const FillTableMetrics m = metricsAt(width);
    if (m_onArrange)
        m_onArrange(m);
    const bool split = m.cols >= 2;
    const double dataWidth = std::max(0.0, m.dataWidth);
    double y = content.top() + std::max(0.0, content.height() - rowsHeight(m)) / 2;
    const auto line = [&](const std::vector<QGraphicsWidget*>& cells, double h) {
        double x = content.left();
        for (int k = 0; k < m.cols; ++k) {
            const double w = split && k == 0 ? m.labelWidth : dataWidth;
            if (k < int(cells.size()) && cells[size_t(k)])
                place(cells[size_t(k)], QRectF(x, y, w, h));
            x += w + m.gap;
        }
        y += h + m.gap;
    };
    if (m.headerHeight > 0)
        line(m_header, m.headerHeight);
    for (const auto& row : m_rows)
        line(row, m.rowHeight);
}

}  // namespace zirvel::biokit
