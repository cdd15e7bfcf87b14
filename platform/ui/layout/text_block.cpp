#include "platform/ui/layout/text_block.h"

#include "platform/ui/text/text_scale.h"
#include "platform/ui/text/unicode.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

namespace platform::ui {

namespace {

QString laidText(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return tieNumbersToUnits(text);
}

}  // namespace

TextBlock::TextBlock(const QString& text, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_text(text)
    , m_laid(laidText(text))
    , m_shownFont(m_font)
{
    connect(&TextScale::instance(), &TextScale::changed, this, [this] { rescale(); });
}

QFont TextBlock::shownFont() const
{
    return m_shownFont;
}

void TextBlock::rescale()
{
    const double scale = TextScale::at(this);
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_shownFont = scaledFont(m_font, scale);
    changed();
}

QVariant TextBlock::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged || change == ItemSceneHasChanged)
        rescale();
    return LayoutBox::itemChange(change, value);
}

void TextBlock::changed()
{
    m_cache[0] = {};
    m_cache[1] = {};
    updateGeometry();
    update();
}

void TextBlock::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_laid = laidText(text);
    changed();
}

void TextBlock::setFont(const QFont& font)
{
    m_font = font;
    m_shownFont = scaledFont(font, m_scale);
    changed();
}

void TextBlock::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TextBlock::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextBlock::setLineHeight(qreal factor)
{
    m_lineHeight = factor > 0 ? factor : 1.0;
    changed();
}

void TextBlock::setMaxLines(int lines)
{
    m_maxLines = std::max(0, lines);
    changed();
}

void TextBlock::setOverflowFade(qreal length)
{
    m_fade = std::max<qreal>(0, length);
    update();
}

qreal TextBlock::baseline(qreal) const
{
    // Every line has the same step, so the first baseline does not depend on the width.
    const QFontMetricsF metrics(m_shownFont);
    return padding().top() + (lineStep() - metrics.height()) / 2 + metrics.ascent();
}

qreal TextBlock::lineStep() const
{
    return QFontMetricsF(m_shownFont).lineSpacing() * m_lineHeight;
}

const TextBlock::Layout& TextBlock::layoutFor(qreal width) const
{
    // Measuring asks for the same one or two widths over and over (natural, then assigned).
    for (const Layout& cached : m_cache) {
        if (cached.width == width)
            return cached;
    }
    Layout& out = m_cache[m_nextSlot];
    m_nextSlot = 1 - m_nextSlot;
    out = {};
    out.width = width;

    QTextOption option;
    option.setWrapMode(width >= 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::ManualWrap);
    QTextLayout layout(m_laid, m_shownFont);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        if (m_maxLines > 0 && int(out.lines.size()) == m_maxLines) {
            out.cut = true;
            break;
        }
        line.setLineWidth(width >= 0 ? width : 1e6);
        out.lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return out;
}

qreal TextBlock::heightForWidth(qreal width) const
{
    const int lines = std::max<int>(1, int(layoutFor(width).lines.size()));
    return lines * lineStep();
}

qreal TextBlock::naturalWidth() const
{
    return std::ceil(layoutFor(-1).widest);
}

int TextBlock::lineCountForWidth(qreal width) const
{
    return int(layoutFor(width).lines.size());
}

QSizeF TextBlock::measureContent(QSizeF constraint) const
{
    const qreal width = constraint.width() >= 0 ? constraint.width() : naturalWidth();
    return {std::min(width, naturalWidth()), heightForWidth(width)};
}

double TextBlock::paragraphFontPx() const
{
    return fontPixelSize(m_shownFont);
}

bool TextBlock::paragraphExceeded() const
{
    return layoutFor(QRectF(QPointF(0, 0), size()).marginsRemoved(padding()).width()).cut;
}

void TextBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = QRectF(QPointF(0, 0), size()).marginsRemoved(padding());
    const Layout& layout = layoutFor(box.width());
    const QFontMetricsF metrics(m_shownFont);
    const qreal step = lineStep();
    // Extra line height is split above and below the glyphs, as text engines usually do.
    const qreal baseline0 = (step - metrics.height()) / 2 + metrics.ascent();
    painter->setFont(m_shownFont);
    painter->setPen(m_color);
    const QString& text = m_laid;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        QString part = text.mid(line.start, line.length);
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        qreal width = line.width;
        const qreal y = box.top() + qreal(i) * step + baseline0;
        if (layout.cut && i + 1 == layout.lines.size() && m_fade > 0) {
            // The rest of the text runs on unwrapped and fades out where the box ends.
            QString rest = text.mid(line.start);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            QLinearGradient fade(box.right() - m_fade, 0, box.right(), 0);
            fade.setColorAt(0, m_color);
            QColor clear = m_color;
            clear.setAlpha(0);
            fade.setColorAt(1, clear);
            painter->save();
            painter->setClipRect(QRectF(box.left(), box.top() + qreal(i) * step, box.width(), step),
                                 Qt::IntersectClip);
            painter->setPen(QPen(QBrush(fade), 1));
            painter->drawText(QPointF(box.left(), y), rest);
            painter->restore();
            continue;
        }
        if (layout.cut && i + 1 == layout.lines.size()) {
            part = metrics.elidedText(part + QChar(0x2026), Qt::ElideRight, box.width());
            width = metrics.horizontalAdvance(part);
        }
        qreal x = box.left();
        if (m_alignment & Qt::AlignHCenter)
            x += (box.width() - width) / 2;
        else if (m_alignment & Qt::AlignRight)
            x += box.width() - width;
        painter->drawText(QPointF(x, y), part);
    }
}

}  // namespace platform::ui
