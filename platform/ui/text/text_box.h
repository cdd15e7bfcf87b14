#pragma once
// Text laid out with QTextLayout the way the screens state it: a size in (fractional) pixels,
// line heights as a multiple of the size, letter spacing, a line limit with an ellipsis and a
// flag telling that the limit cut the text, and inline icon boxes where the text says "{icon}".
#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <limits>
#include <memory>
#include <optional>

class QPainter;
class QTextLayout;

namespace platform::ui {

// The font at a fractional pixel size (QFont::setPixelSize takes whole pixels only).
QFont fontAtPixelSize(QFont font, double pixelSize);
// The font's size in pixels, however it was set.
double fontPixelSize(const QFont& font);

struct TextStyle {
    QFont font;        // family, weight, style; its own size is ignored
    double size = 14;  // pixels
    // Line height as a multiple of size (1.0 makes each line exactly `size` tall); unset uses
    // the font's natural line spacing.
    std::optional<double> lineHeight;
    double letterSpacing = 0;  // pixels after every character
    Qt::Alignment align = Qt::AlignLeft;

    QFont resolvedFont() const;
    TextStyle withSize(double newSize) const;
};

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct TextBoxOptions {
    double maxWidth = kUnbounded;
    int maxLines = 0;      // 0: no limit
    bool ellipsis = true;  // end the last kept line with "…" when the limit cuts the text
    // Each "{icon}" of the text becomes an inline box of the next size, in order; an icon
    // placeholder beyond the list stays text.
    QList<QSizeF> iconSizes;
};

class TextBox {
public:
    TextBox(const QString& text, const TextStyle& style, const TextBoxOptions& options = {});
    ~TextBox();
    TextBox(TextBox&&) noexcept;
    // A copy shares the laid-out lines (they never change) and keeps its own paint state.
    TextBox(const TextBox& other);
    TextBox& operator=(TextBox&&) noexcept;

    // Width of the widest line and the height of the kept lines.
    QSizeF size() const;
    double naturalWidth() const;
    int lineCount() const;
    // The text needed more lines than maxLines allows.
    bool didExceedMaxLines() const;
    double lineHeight() const;
    // Distance from the top to the first baseline.
    double firstBaseline() const;
    // Boxes of the inline icons that were laid out, in box coordinates, in text order.
    QList<QRectF> iconRects() const;

    // Paints the lines with the top-left of the box at `topLeft`, aligned within maxWidth when
    // it is bounded (else within the natural width). Text painted under a turn or scale that
    // keeps changing (an animation) is drawn from a cached picture of itself, since Qt would
    // render its glyphs anew for every frame.
    void paint(QPainter* painter, QPointF topLeft, const QColor& color) const;

private:
    void layout(const QString& text);

    struct Data;
    std::unique_ptr<Data> d;
};

// A TextBox laid out once per text, style and options and kept in a process-wide cache: layouts
// measure the same labels again and again, and items that come and go show the same few texts.
// A text with inline icons is laid out anew each time.
TextBox cachedTextBox(const QString& text, const TextStyle& style, const TextBoxOptions& options = {});
// The size such a box takes.
QSizeF textBoxSize(const QString& text, const TextStyle& style, const TextBoxOptions& options = {});
int textLayoutCacheSize();

// Draws one line of text turned `degrees` clockwise about `anchor`; the anchor is the point of
// the text's box given by `anchorAlign` (its centre by default).
void drawRotatedText(QPainter* painter, const QString& text, const TextStyle& style,
                     const QColor& color, QPointF anchor, double degrees,
                     Qt::Alignment anchorAlign = Qt::AlignCenter);

}  // namespace platform::ui
