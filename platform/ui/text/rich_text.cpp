#include "platform/ui/text/rich_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <climits>

namespace platform::ui {

std::vector<TextSpan> parseSubSup(const QString& text)
{
    std::vector<TextSpan> spans;
    auto addPlain = [&](const QString& part) {
        if (part.isEmpty())
            return;
        if (!spans.empty() && spans.back().shift == TextSpan::Shift::None)
            spans.back().text += part;
        else
            spans.push_back(TextSpan{.text = part});
    };
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype sub = text.indexOf(QStringLiteral("<sub>"), at);
        const qsizetype sup = text.indexOf(QStringLiteral("<sup>"), at);
        qsizetype open = sub < 0 ? sup : (sup < 0 ? sub : std::min(sub, sup));
        if (open < 0)
            break;
        const bool isSub = open == sub;
        const QString close = isSub ? QStringLiteral("</sub>") : QStringLiteral("</sup>");
        const qsizetype end = text.indexOf(close, open + 5);
        if (end < 0)
            break;
        addPlain(text.mid(at, open - at));
        spans.push_back(TextSpan{.text = text.mid(open + 5, end - open - 5),
                                 .shift = isSub ? TextSpan::Shift::Sub : TextSpan::Shift::Super});
        at = end + close.size();
    }
    addPlain(text.mid(at));
    return spans;
}

struct RichText::Data {
    std::vector<TextSpan> spans;
    TextStyle style;
    TextBoxOptions options;
    QString text;
    std::vector<int> starts;  // of each span in text
    QTextLayout layout;
    int lines = 0;
    bool exceeded = false;
    double lineHeight = 0;
    double baseline = 0;
    double width = 0;
};

namespace {

constexpr char16_t kBoxMarker = 0x25A0;

QFont spanFont(const TextStyle& style, const TextSpan& span)
{
    TextStyle s = style.withSize(style.size * span.sizeFactor);
    if (span.letterSpacing)
        s.letterSpacing = *span.letterSpacing;
    QFont f = s.resolvedFont();
    if (span.weight)
        f.setWeight(QFont::Weight(*span.weight));
    if (span.italic)
        f.setItalic(true);
    if (span.family)
        f.setFamilies(QStringList{*span.family});
    return f;
}

}  // namespace

RichText::RichText(std::vector<TextSpan> spans, const TextStyle& style,
                   const TextBoxOptions& options)
    : d(std::make_unique<Data>())
{
    Data& s = *d;
    s.spans = std::move(spans);
    s.style = style;
    s.options = options;
    QList<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : s.spans) {
        s.starts.push_back(int(s.text.size()));
        QTextLayout::FormatRange range;
        range.start = int(s.text.size());
        QString part = span.inlineBox ? QString(QChar(kBoxMarker)) : span.text;
        part.replace(u'\n', QChar::LineSeparator);
        range.length = int(part.size());
        const QFont font = spanFont(style, span);
        range.format.setFont(font, QTextCharFormat::FontPropertiesAll);
        if (span.inlineBox) {
            // A plain glyph stands in for the box, widened by letter spacing and not drawn.
            QFont plain = font;
            plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            range.format.setFontLetterSpacing(
                span.inlineBox->width()
                - QFontMetricsF(plain).horizontalAdvance(QChar(kBoxMarker)));
        }
        if (span.shift != TextSpan::Shift::None)
            range.format.setVerticalAlignment(span.shift == TextSpan::Shift::Sub
                                                  ? QTextCharFormat::AlignSubScript
                                                  : QTextCharFormat::AlignSuperScript);
        if (span.inlineBox || span.baselineShift != 0)
            range.format.setForeground(Qt::transparent);  // drawn apart, or not at all
        else if (span.color)
            range.format.setForeground(*span.color);
        formats.append(range);
        s.text += part;
    }
    const QFont base = style.resolvedFont();
    const QFontMetricsF metrics(base);
    const double natural = metrics.ascent() + metrics.descent();
    s.lineHeight = style.lineHeight ? style.size * *style.lineHeight : natural;
    s.baseline = style.lineHeight && natural > 0 ? metrics.ascent() * s.lineHeight / natural
                                                 : metrics.ascent();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    s.layout.setText(s.text);
    s.layout.setFont(base);
    s.layout.setTextOption(option);
    s.layout.setFormats(formats);
    const double width = std::isfinite(options.maxWidth) ? std::max(0.0, options.maxWidth) : 1e7;
    const int limit = options.maxLines > 0 ? options.maxLines : INT_MAX;
    s.layout.beginLayout();
    while (true) {
        QTextLine line = s.layout.createLine();
        if (!line.isValid())
            break;
        if (s.lines == limit) {
            s.exceeded = true;
            line.setNumColumns(0);
            break;
        }
        line.setLineWidth(width);
        ++s.lines;
    }
    s.layout.endLayout();
    for (int i = 0; i < s.lines; ++i)
        s.width = std::max(s.width, s.layout.lineAt(i).naturalTextWidth());
    const double alignWidth = std::isfinite(options.maxWidth) ? options.maxWidth : s.width;
    for (int i = 0; i < s.lines; ++i) {
        QTextLine line = s.layout.lineAt(i);
        const double free = alignWidth - line.naturalTextWidth();
        const double x = (style.align & Qt::AlignHCenter) ? free / 2
                         : (style.align & Qt::AlignRight) ? free
                                                          : 0;
        line.setPosition(QPointF(x, i * s.lineHeight + s.baseline - line.ascent()));
    }
}

RichText::~RichText() = default;
RichText::RichText(RichText&&) noexcept = default;
RichText& RichText::operator=(RichText&&) noexcept = default;

RichText RichText::fitted(std::vector<TextSpan> spans, const TextStyle& style,
                          const TextBoxOptions& options, double maxHeight, double minSize)
{
    auto fits = [&](const RichText& t) {
        return !t.didExceedMaxLines() && t.size().height() <= maxHeight + 0.5;
    };
    const double top = style.size > 0 ? style.size : 14;
    RichText best(spans, style.withSize(top), options);
    if (fits(best))
        return best;
    double lo = std::min(minSize, top), hi = top;
    std::optional<RichText> found;
    for (int step = 0; step < 8; ++step) {
        const double mid = (lo + hi) / 2;
        RichText t(spans, style.withSize(mid), options);
        if (fits(t)) {
            lo = mid;
            found.emplace(std::move(t));
        } else {
            hi = mid;
        }
    }
    if (found)
        return std::move(*found);
    return RichText(std::move(spans), style.withSize(std::min(minSize, top)), options);
}

QSizeF RichText::size() const
{
    return {d->width, d->lines * d->lineHeight};
}

int RichText::lineCount() const
{
    return d->lines;
}

bool RichText::didExceedMaxLines() const
{
    return d->exceeded;
}

QList<QRectF> RichText::inlineBoxRects() const
{
    const Data& s = *d;
    QList<QRectF> rects;
    for (size_t k = 0; k < s.spans.size(); ++k) {
        if (!s.spans[k].inlineBox)
            continue;
        const int at = s.starts[k];
        for (int i = 0; i < s.lines; ++i) {
            const QTextLine line = s.layout.lineAt(i);
            if (at < line.textStart() || at >= line.textStart() + line.textLength())
                continue;
            const QSizeF size = *s.spans[k].inlineBox;
            const double centre = i * s.lineHeight + s.lineHeight / 2;
            rects.append(QRectF(QPointF(line.cursorToX(at), centre - size.height() / 2), size));
        }
    }
    return rects;
}

double RichText::baseSize() const
{
    return d->style.size;
}

QString RichText::plainText() const
{
    return d->text;
}

void RichText::paint(QPainter* painter, QPointF topLeft, const QColor& color) const
{
    const Data& s = *d;
    painter->save();
    painter->setPen(color);
    for (int i = 0; i < s.lines; ++i)
        s.layout.lineAt(i).draw(painter, topLeft);
    // Spans placed by an exact offset: drawn again, in their colour, over their transparent
    // layout place, line by line.
    for (size_t k = 0; k < s.spans.size(); ++k) {
        const TextSpan& span = s.spans[k];
        if (span.baselineShift == 0 || span.inlineBox)
            continue;
        painter->setFont(spanFont(s.style, span));
        painter->setPen(span.color.value_or(color));
        const int from = s.starts[k];
        const int to = from + int(span.text.size());
        for (int i = 0; i < s.lines; ++i) {
            const QTextLine line = s.layout.lineAt(i);
            const int a = std::max(from, line.textStart());
            const int b = std::min(to, line.textStart() + line.textLength());
            if (a >= b)
                continue;
            const QPointF at(topLeft.x() + line.cursorToX(a),
                             topLeft.y() + line.y() + line.ascent() + span.baselineShift);
            painter->drawText(at, s.text.mid(a, b - a));
        }
    }
    const QList<QRectF> boxes = inlineBoxRects();
    qsizetype box = 0;
    for (const TextSpan& span : s.spans) {
        if (!span.inlineBox)
            continue;
        if (box >= boxes.size())
            break;
        if (span.paintBox) {
            painter->save();
            span.paintBox(*painter, boxes[box].translated(topLeft));
            painter->restore();
        }
        ++box;
    }
    // Underlines and strike lines, in their own colour and thickness, per line a span covers.
    for (size_t k = 0; k < s.spans.size(); ++k) {
        const TextSpan& span = s.spans[k];
        if ((!span.underline && !span.strike) || span.text.isEmpty())
            continue;
        const QFont font = spanFont(s.style, span);
        const QFontMetricsF metrics(font);
        const double thickness = span.lineWidth > 0 ? span.lineWidth : metrics.lineWidth();
        painter->setPen(QPen(span.lineColor.value_or(span.color.value_or(color)), thickness,
                             Qt::SolidLine, Qt::FlatCap));
        const int from = s.starts[k];
        const int to = from + int(span.text.size());
        for (int i = 0; i < s.lines; ++i) {
            const QTextLine line = s.layout.lineAt(i);
            const int a = std::max(from, line.textStart());
            const int b = std::min(to, line.textStart() + line.textLength());
            if (a >= b)
                continue;
            const double x0 = topLeft.x() + line.cursorToX(a);
            const double x1 = topLeft.x() + line.cursorToX(b);
            const double baseline = topLeft.y() + line.y() + line.ascent();
            if (span.underline) {
                const double y = baseline + std::max(metrics.underlinePos(), thickness);
                painter->drawLine(QLineF(x0, y, x1, y));
            }
            if (span.strike) {
                const double y = baseline - metrics.xHeight() / 2;
                painter->drawLine(QLineF(x0, y, x1, y));
            }
        }
    }
    painter->restore();
}

QPainterPath textOutlinePath(const QString& text, const TextStyle& style)
{
    QTextLayout layout(text, style.resolvedFont());
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QPainterPath path;
    if (!line.isValid())
        return path;
    line.setPosition(QPointF(0, 0));
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

void drawOutlinedText(QPainter* painter, const QString& text, const TextStyle& style,
                      QPointF topLeft, const QColor& fill, const QColor& outline,
                      double outlineWidth)
{
    const QPainterPath path = textOutlinePath(text, style).translated(topLeft);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0) {
        painter->strokePath(
            path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter->fillPath(path, fill);
    painter->restore();
}

namespace {

double digitCell(const QFontMetricsF& metrics)
{
    double widest = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(c)));
    return widest;
}

}  // namespace

double fixedCellWidth(const QString& text, const TextStyle& style)
{
    const QFontMetricsF metrics(style.resolvedFont());
    const double cell = digitCell(metrics);
    double width = 0;
    for (const QChar c : text)
        width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    return width;
}

void drawFixedCellDigits(QPainter* painter, const QString& text, const TextStyle& style,
                         QPointF topLeft, const QColor& color)
{
    const QFont font = style.resolvedFont();
    const QFontMetricsF metrics(font);
    const double cell = digitCell(metrics);
    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    double x = topLeft.x();
    const double baseline = topLeft.y() + metrics.ascent();
    for (const QChar c : text) {
        const double advance = metrics.horizontalAdvance(c);
        if (c.isDigit()) {
            painter->drawText(QPointF(x + (cell - advance) / 2, baseline), QString(c));
            x += cell;
        } else {
            painter->drawText(QPointF(x, baseline), QString(c));
            x += advance;
        }
    }
    painter->restore();
}

}  // namespace platform::ui
