#pragma once
// Text of several styled spans laid out as one block: inline sub- and superscripts, spans in
// their own colour, weight, size factor and letter spacing, underlines and strike lines with
// their own colour and thickness (Qt draws both in the text colour at the font's thickness).
// The whole block can be fitted: one scale for every span until it keeps within its lines.
#include "platform/ui/text/text_box.h"

#include <QPainterPath>
#include <functional>
#include <vector>

namespace platform::ui {

struct TextSpan {
    enum class Shift { None, Sub, Super };

    QString text{};
    std::optional<QColor> color{};    // else the block's colour
    std::optional<int> weight{};      // QFont::Weight value
    std::optional<QString> family{};  // in place of the block's families (colour emoji)
    bool italic = false;
    double sizeFactor = 1.0;  // of the block's size (sub- and superscripts shrink on their own)
    std::optional<double> letterSpacing{};
    Shift shift = Shift::None;
    // Drawn this far down (negative: up) without changing the line's layout, for scripts placed
    // by exact offsets rather than by the font.
    double baselineShift = 0;
    // The span is an inline box of this size instead of text (an answer box), centred on its
    // line; `paintBox` draws it in the rectangle given, in the painter's coordinates.
    std::optional<QSizeF> inlineBox{};
    std::function<void(QPainter&, const QRectF&)> paintBox{};
    bool underline = false;
    bool strike = false;
    std::optional<QColor> lineColor{};  // underline and strike; else the span's colour
    double lineWidth = 0;               // 0: the font's own thickness
};

// Splits text with <sub>…</sub> and <sup>…</sup> (not nested) into spans; other text and
// unmatched tags stay plain text.
std::vector<TextSpan> parseSubSup(const QString& text);

class RichText {
public:
    RichText(std::vector<TextSpan> spans, const TextStyle& style,
             const TextBoxOptions& options = {});
    ~RichText();
    RichText(RichText&&) noexcept;
    RichText& operator=(RichText&&) noexcept;

    // The block at the largest base size up to style.size (not below minSize) that keeps within
    // options.maxLines and maxHeight; eight bisection steps, like single-style fitting.
    static RichText fitted(std::vector<TextSpan> spans, const TextStyle& style,
                           const TextBoxOptions& options, double maxHeight = kUnbounded,
                           double minSize = 8);

    QSizeF size() const;
    int lineCount() const;
    bool didExceedMaxLines() const;
    // The inline boxes laid out, in block coordinates, in span order (boxes on lines cut by the
    // line limit are left out).
    QList<QRectF> inlineBoxRects() const;
    double baseSize() const;
    QString plainText() const;

    void paint(QPainter* painter, QPointF topLeft, const QColor& color) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// Text stroked with an outline behind its fill (the outline's outer half shows), with round
// joins so corners stay soft. One line, the top-left of its box at `topLeft`.
void drawOutlinedText(QPainter* painter, const QString& text, const TextStyle& style,
                      QPointF topLeft, const QColor& fill, const QColor& outline,
                      double outlineWidth);
// The glyph outlines of one line of text, its box's top-left at (0, 0).
QPainterPath textOutlinePath(const QString& text, const TextStyle& style);

// Digits drawn in cells of equal width (the widest digit of the font), so a running clock does
// not jiggle; other characters (":" and spaces) take their own width. Qt 6.4 offers no switch
// for tabular figures.
double fixedCellWidth(const QString& text, const TextStyle& style);
void drawFixedCellDigits(QPainter* painter, const QString& text, const TextStyle& style,
                         QPointF topLeft, const QColor& color);

}  // namespace platform::ui
