#include "platform/ui/text/text_box.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/shadow.h"
#include "platform/ui/text/unicode.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <climits>
#include <optional>
#include <cmath>

namespace platform::ui {

namespace {

const QString kIconPlaceholder = QStringLiteral("{icon}");
// Stands in for an icon while laying out: a plain glyph (so lines may break around it like
// around a letter) drawn transparent and widened by letter spacing to the icon's width.
constexpr char16_t kIconMarker = 0x25A0;
constexpr double kNoWrapWidth = 1e7;
// Far below the 64th of a pixel that Qt lays lines out in, far above a sum's rounding error.
constexpr double kWidthRoundingSlack = 1e-4;

double pixelsPerPoint()
{
    // Fonts are resolved at the resolution of images and of the view, which Qt keeps equal.
    static const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
    return dpi / 72.0;
}

// Where the last line, starting at `start`, holds a lone short word (one or two letters, with the
// marks around it: «я», "of", «и,») that a line break at a plain space put there: that space's
// index, unless the line before would be left with no word of its own.
std::optional<qsizetype> loneLastWordTie(const QString& text, qsizetype start)
{
    if (start < 2 || text[start - 1] != u' ')
        return std::nullopt;
    qsizetype letters = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLetter()) {
            if (++letters > 2)
                return std::nullopt;
        } else if (c.isSpace() || !(c.isPunct() || c.isSymbol()) || c == QChar(kIconMarker)) {
            // Trailing spaces end the word; anything else (a digit, an icon) is no short word.
            if (!c.isSpace())
                return std::nullopt;
            for (qsizetype j = i; j < text.size(); ++j)
                if (!text[j].isSpace())
                    return std::nullopt;
            break;
        }
    }
    if (letters == 0)
        return std::nullopt;
    // The word before it, on the line before (not a line of spaces or a line break).
    const qsizetype space = start - 1;
    qsizetype before = space;
    while (before > 0 && text[before - 1] == u' ')
        --before;
    if (before == 0 || text[before - 1] == QChar::LineSeparator || before != space)
        return std::nullopt;
    return space;
}

}  // namespace

QFont fontAtPixelSize(QFont font, double pixelSize)
{
    font.setPointSizeF(std::max(0.01, pixelSize / pixelsPerPoint()));
    return font;
}

double fontPixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF() * pixelsPerPoint();
}

QFont TextStyle::resolvedFont() const
{
    QFont f = fontAtPixelSize(font, size);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setKerning(true);
    return f;
}

TextStyle TextStyle::withSize(double newSize) const
{
    TextStyle copy = *this;
    copy.size = newSize;
    return copy;
}

struct TextBox::Data {
    TextStyle style;
    TextBoxOptions options;
    QFont font;
    // Laid out once by the constructor and never changed after: copies of a box share it.
    std::shared_ptr<QTextLayout> layout = std::make_shared<QTextLayout>();
    QList<int> iconPositions;  // in the laid-out text
    int lines = 0;
    bool exceeded = false;
    double lineHeight = 0;
    double baseline = 0;
    double naturalWidth = 0;
    double alignWidth = 0;

    // Text that keeps turning (a tilt or wobble animation) is drawn from a picture of itself:
    // Qt renders glyphs anew for every new transform.
    QTransform lastTurn;
    bool hasTurn = false;
    bool turning = false;
    QImage sprite;
    QRgb spriteColor = 0;
    double spriteScale = 0;
};

TextBox::TextBox(const QString& text, const TextStyle& style, const TextBoxOptions& options)
    : d(std::make_unique<Data>())
{
    d->style = style;
    d->options = options;
    d->font = style.resolvedFont();
    const QFontMetricsF metrics(d->font);
    const double natural = metrics.ascent() + metrics.descent();
    if (style.lineHeight) {
        d->lineHeight = style.size * *style.lineHeight;
        // The extra (or missing) height is shared above and below in the font's proportions.
        d->baseline = natural > 0 ? metrics.ascent() * d->lineHeight / natural : 0;
    } else {
        d->lineHeight = natural;
        d->baseline = metrics.ascent();
    }

    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    for (qsizetype i = 0; i < options.iconSizes.size(); ++i) {
        const qsizetype at = shown.indexOf(kIconPlaceholder);
        if (at < 0)
            break;
        shown.replace(at, kIconPlaceholder.size(), QChar(kIconMarker));
        d->iconPositions.append(int(at));
    }
    // A number keeps its unit on its line, an icon after the unit included («300 bar.■»). The tie
    // adds a joiner after a unit's slash, which moves the icons after it on.
    const QString tied = tieNumbersToUnits(shown);
    if (tied.size() != shown.size()) {
        // A joiner in `tied` where `shown` has none is one the tie put in.
        const auto added = [&](qsizetype at, qsizetype from) {
            return tied[at] == QChar(0x2060) && shown[from] != QChar(0x2060);
        };
        qsizetype from = 0, at = 0;  // in `shown` and in `tied`
        for (int& position : d->iconPositions) {
            for (; from <= position; ++from, ++at)
                while (added(at, from))
                    ++at;
            position = int(at - 1);
        }
    }
    layout(tied);
}

TextBox::~TextBox() = default;
TextBox::TextBox(TextBox&&) noexcept = default;

TextBox::TextBox(const TextBox& other)
    : d(std::make_unique<Data>(*other.d))
{
    // The copy paints on its own: it has not been seen turning, and has no picture yet.
    d->lastTurn = {};
    d->hasTurn = false;
    d->turning = false;
    d->sprite = {};
    d->spriteColor = 0;
    d->spriteScale = 0;
}
TextBox& TextBox::operator=(TextBox&&) noexcept = default;

void TextBox::layout(const QString& text)
{
    Data& s = *d;
    // QTextLine takes a width in 64ths of a pixel and drops the rest: a width that a layout's
    // sums (a chip less its padding, a scene scaled and back) left a rounding error short of the
    // natural width it was measured from would push the text's last word to a line of its own,
    // or cut it to an ellipsis. The width handed to Qt keeps such an error on the full 64th.
    const double width = std::isfinite(s.options.maxWidth)
                             ? std::max(0.0, s.options.maxWidth) + kWidthRoundingSlack
                             : kNoWrapWidth;
    const int limit = s.options.maxLines > 0 ? s.options.maxLines : INT_MAX;

    QList<QTextLayout::FormatRange> formats;
    if (!s.iconPositions.isEmpty()) {
        QFont plain = s.font;
        plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const double markerAdvance = QFontMetricsF(plain).horizontalAdvance(QChar(kIconMarker));
        for (qsizetype i = 0; i < s.iconPositions.size(); ++i) {
            QTextLayout::FormatRange range;
            range.start = s.iconPositions[i];
            range.length = 1;
            range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            range.format.setFontLetterSpacing(s.options.iconSizes[i].width() - markerAdvance);
            range.format.setForeground(Qt::transparent);
            formats.append(range);
        }
    }

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    auto run = [&](const QString& content, int maxLines, bool& more) {
        s.layout->clearLayout();
        s.layout->setText(content);
        s.layout->setFont(s.font);
        s.layout->setTextOption(option);
        s.layout->setFormats(formats);
        s.layout->beginLayout();
        int count = 0;
        more = false;
        while (true) {
            QTextLine line = s.layout->createLine();
            if (!line.isValid())
                break;
            if (count == maxLines) {
                // A line past the limit: note it, and keep it out of the drawn lines.
                more = true;
                line.setNumColumns(0);
                break;
            }
            line.setLineWidth(width);
            ++count;
        }
        s.layout->endLayout();
        return count;
    };

    bool more = false;
    s.lines = run(text, limit, more);
    if (!more && s.lines >= 2 && std::isfinite(s.options.maxWidth)) {
        // A short word alone on the last line («кто / я») takes the word before it along, where
        // the two fit a line: the space between them is made a no-break one. Only the last line
        // changes, so the text keeps its number of lines; where the pair does not fit, the text
        // stays as it was rather than break inside a word.
        if (const std::optional<qsizetype> tie = loneLastWordTie(text, s.layout->lineAt(s.lines - 1).textStart())) {
            QString tied = text;
            tied[*tie] = QChar(0x00A0);
            const int lines = s.lines;
            bool tiedMore = false;
            const int tiedLines = run(tied, limit, tiedMore);
            qsizetype pairStart = *tie;
            while (pairStart > 0 && text[pairStart - 1] != u' '
                   && text[pairStart - 1] != QChar::LineSeparator)
                --pairStart;
            if (!tiedMore && tiedLines == lines
                && s.layout->lineAt(lines - 1).textStart() == pairStart) {
                s.lines = tiedLines;
            } else {
                s.lines = run(text, limit, more);
            }
        }
    }
    s.exceeded = more;
    if (more && s.options.ellipsis && s.lines > 0) {
        const int start = s.layout->lineAt(s.lines - 1).textStart();
        QString tail = text.mid(start);
        tail.replace(QChar::LineSeparator, u' ');
        const QFontMetricsF metrics(s.font);
        QString elided = metrics.elidedText(tail, Qt::ElideRight, width);
        if (elided == tail)
            elided = metrics.elidedText(tail + QChar(0x2026), Qt::ElideRight, width);
        // Icons cut off by the ellipsis are dropped.
        while (!s.iconPositions.isEmpty() && s.iconPositions.last() >= start + elided.size())
            s.iconPositions.removeLast();
        formats.resize(s.iconPositions.size());
        bool ignored = false;
        s.lines = run(text.left(start) + elided, limit, ignored);
    }
    // The line past the limit, if any, is the last one of the layout and is never drawn.
    s.naturalWidth = 0;
    for (int i = 0; i < s.lines; ++i)
        s.naturalWidth = std::max(s.naturalWidth, s.layout->lineAt(i).naturalTextWidth());
    s.alignWidth = std::isfinite(s.options.maxWidth) ? s.options.maxWidth : s.naturalWidth;
    for (int i = 0; i < s.lines; ++i) {
        QTextLine line = s.layout->lineAt(i);
        double x = 0;
        const double free = s.alignWidth - line.naturalTextWidth();
        if (s.style.align & Qt::AlignHCenter)
            x = free / 2;
        else if (s.style.align & Qt::AlignRight)
            x = free;
        line.setPosition(QPointF(x, i * s.lineHeight + s.baseline - line.ascent()));
    }
}

QSizeF TextBox::size() const
{
    return {d->naturalWidth, d->lines * d->lineHeight};
}

double TextBox::naturalWidth() const
{
    return d->naturalWidth;
}

int TextBox::lineCount() const
{
    return d->lines;
}

bool TextBox::didExceedMaxLines() const
{
    return d->exceeded;
}

double TextBox::lineHeight() const
{
    return d->lineHeight;
}

double TextBox::firstBaseline() const
{
    return d->baseline;
}

QList<QRectF> TextBox::iconRects() const
{
    QList<QRectF> rects;
    for (qsizetype i = 0; i < d->iconPositions.size(); ++i) {
        const int position = d->iconPositions[i];
        for (int l = 0; l < d->lines; ++l) {
            const QTextLine line = d->layout->lineAt(l);
            if (position < line.textStart() || position >= line.textStart() + line.textLength())
                continue;
            const QSizeF size = d->options.iconSizes[i];
            const double x = line.cursorToX(position);
            const double top = l * d->lineHeight + (d->lineHeight - size.height()) / 2;
            rects.append(QRectF(QPointF(x, top), size));
            break;
        }
    }
    return rects;
}

void TextBox::paint(QPainter* painter, QPointF topLeft, const QColor& color) const
{
    const QTransform device = painter->deviceTransform();
    // Upright text at a zoom step (1/8) is drawn as glyphs; turned or freely scaled text too,
    // until a second paint with another turn or scale shows that it is animating.
    const double steps = device.m11() * 8.0;
    const bool plain = device.type() <= QTransform::TxScale && device.m11() == device.m22()
                       && std::abs(steps - std::round(steps)) < 1e-6;
    const bool turned = !plain && device.type() != QTransform::TxProject;
    if (turned) {
        const QTransform linear(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
        if (d->hasTurn && linear != d->lastTurn)
            d->turning = true;
        d->lastTurn = linear;
        d->hasTurn = true;
    }
    if (!turned || !d->turning || isRecording(painter)) {
        painter->save();
        painter->setPen(color);
        for (int i = 0; i < d->lines; ++i)
            d->layout->lineAt(i).draw(painter, topLeft);
        painter->restore();
        return;
    }
    // Room for glyphs that reach past their line boxes.
    const double margin = std::ceil(d->style.size * 0.5) + 2;
    const double scale = std::clamp(
        std::ceil(std::sqrt(std::abs(device.determinant())) * 4.0 - 1e-9) / 4.0, 0.25, 8.0);
    const QRectF area(-margin, -margin, std::max(d->alignWidth, d->naturalWidth) + 2 * margin,
                      d->lines * d->lineHeight + 2 * margin);
    if (d->sprite.isNull() || d->spriteColor != color.rgba() || d->spriteScale != scale) {
        QImage image((area.size() * scale).toSize() + QSize(1, 1),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.scale(scale, scale);
            p.translate(-area.topLeft());
            p.setPen(color);
            for (int i = 0; i < d->lines; ++i)
                d->layout->lineAt(i).draw(&p, QPointF(0, 0));
        }
        image.setDevicePixelRatio(scale);
        d->sprite = image;
        d->spriteColor = color.rgba();
        d->spriteScale = scale;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);  // the margin is transparent
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawSprite(painter, topLeft + area.topLeft(), d->sprite);
    painter->restore();
}

void drawRotatedText(QPainter* painter, const QString& text, const TextStyle& style,
                     const QColor& color, QPointF anchor, double degrees, Qt::Alignment anchorAlign)
{
    const TextBox box(text, style);
    const QSizeF size = box.size();
    QPointF point(size.width() / 2, size.height() / 2);
    if (anchorAlign & Qt::AlignLeft)
        point.setX(0);
    else if (anchorAlign & Qt::AlignRight)
        point.setX(size.width());
    if (anchorAlign & Qt::AlignTop)
        point.setY(0);
    else if (anchorAlign & Qt::AlignBottom)
        point.setY(size.height());
    painter->save();
    painter->translate(anchor);
    painter->rotate(degrees);
    box.paint(painter, -point, color);
    painter->restore();
}

namespace {

// Laid-out texts by everything their layout depends on. Labels come and go with their items (a
// chip back in its tray, a slot's answer taken back) while the same few texts recur.
struct LayoutKey {
    QString text;
    QFont font;
    double size;
    double lineHeight;  // -1: the font's own spacing
    double letterSpacing;
    int align;
    double maxWidth;
    int maxLines;
    bool ellipsis;
    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.size, k.lineHeight, k.letterSpacing, k.align,
                      k.maxWidth, k.maxLines, k.ellipsis);
}

struct LayoutCache {
    QHash<LayoutKey, std::shared_ptr<const TextBox>> boxes;
    LayoutCache()
    {
        CacheRegistry::add([this] { boxes.clear(); });
    }
};

LayoutCache& layoutCache()
{
    static LayoutCache cache;
    return cache;
}

std::shared_ptr<const TextBox> laidOut(const QString& text, const TextStyle& style,
                                       const TextBoxOptions& options)
{
    constexpr qsizetype kMaxEntries = 2048;
    const LayoutKey key{text,
                        style.font,
                        style.size,
                        style.lineHeight.value_or(-1),
                        style.letterSpacing,
                        int(style.align),
                        options.maxWidth,
                        options.maxLines,
                        options.ellipsis};
    LayoutCache& cache = layoutCache();
    if (auto it = cache.boxes.constFind(key); it != cache.boxes.constEnd())
        return *it;
    auto box = std::make_shared<const TextBox>(text, style, options);
    if (cache.boxes.size() >= kMaxEntries)
        cache.boxes.clear();
    cache.boxes.insert(key, box);
    return box;
}

}  // namespace

TextBox cachedTextBox(const QString& text, const TextStyle& style, const TextBoxOptions& options)
{
    if (!options.iconSizes.isEmpty())
        return TextBox(text, style, options);
    return TextBox(*laidOut(text, style, options));
}

QSizeF textBoxSize(const QString& text, const TextStyle& style, const TextBoxOptions& options)
{
    if (!options.iconSizes.isEmpty())
        return TextBox(text, style, options).size();
    return laidOut(text, style, options)->size();
}

int textLayoutCacheSize()
{
    return int(layoutCache().boxes.size());
}

}  // namespace platform::ui
