#include "app/features/simulators/sims/bio_common/view/bio_halo_text.h"

#include "platform/ui/text/rich_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

// Greedy lines at one size; false when a word is wider than the width or the lines run over.
bool wrapAt(const QString& text, const QFontMetricsF& metrics, double width, int maxLines,
            QStringList& out)
{
    out.clear();
    for (const QString& paragraph : text.split(u'\n')) {
        // Only a plain space is a break: U+00A0 and U+2060 stay inside their word.
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        QString line;
        for (const QString& word : words) {
            if (metrics.horizontalAdvance(word) > width)
                return false;
            const QString joined = line.isEmpty() ? word : line + u' ' + word;
            if (metrics.horizontalAdvance(joined) <= width) {
                line = joined;
                continue;
            }
            out << line;
            line = word;
        }
        out << line;
    }
    return out.size() <= maxLines;
}

}  // namespace

BioHaloLayout bioHaloLayout(const QString& text, const ui::TextStyle& style, double width,
                            int maxLines, double minSize)
{
    BioHaloLayout layout;
    const double smallest = std::min(minSize, style.size);
    for (double size = style.size;; size -= 0.25) {
        size = std::max(size, smallest);
        const QFontMetricsF metrics(style.withSize(size).resolvedFont());
        QStringList lines;
        if (wrapAt(text, metrics, width, std::max(1, maxLines), lines)) {
            layout.lines = lines;
            layout.size = size;
            return layout;
        }
        if (size <= smallest) {
            // What fits is shown: the first lines, at the smallest size.
            layout.whole = false;
            layout.size = size;
            layout.lines = lines.mid(0, std::max(1, maxLines));
            if (layout.lines.isEmpty())
                layout.lines << text;
            return layout;
        }
    }
}

void bioPaintHaloText(QPainter& p, const QRectF& box, const BioHaloLayout& layout,
                      const ui::TextStyle& style, const QColor& fill, const QColor& halo,
                      double haloWidth, Qt::Alignment align)
{
    if (layout.lines.isEmpty())
        return;
    const ui::TextStyle sized = style.withSize(layout.size);
    const QFontMetricsF metrics(sized.resolvedFont());
    const double lineH = style.lineHeight ? *style.lineHeight * layout.size : metrics.height();
    const double total = lineH * double(layout.lines.size());
    double y = box.top();
    if (align & Qt::AlignVCenter)
        y = box.center().y() - total / 2;
    else if (align & Qt::AlignBottom)
        y = box.bottom() - total;
    for (const QString& line : layout.lines) {
        const double w = metrics.horizontalAdvance(line);
        double x = box.left();
        if (align & Qt::AlignHCenter)
            x = box.center().x() - w / 2;
        else if (align & Qt::AlignRight)
            x = box.right() - w;
        ui::drawOutlinedText(&p, line, sized, QPointF(x, y + (lineH - metrics.height()) / 2),
                             fill, halo, haloWidth);
        y += lineH;
    }
}

}  // namespace zirvel
