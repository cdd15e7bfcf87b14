#pragma once
// Wrapped text that reports its height for a given width. Lines break at word boundaries, and
// anywhere inside a word longer than the width.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/text/paragraph.h"

#include <QFont>

namespace platform::ui {

class TextBlock : public LayoutBox, public Paragraph {
    Q_OBJECT
public:
    explicit TextBlock(const QString& text = {}, QGraphicsItem* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setFont(const QFont& font);
    QFont font() const { return m_font; }
    // The font drawn: the set one enlarged by the text scale in effect here.
    QFont shownFont() const;
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    // Horizontal alignment of each line (left, centre, right).
    void setAlignment(Qt::Alignment alignment);
    // Line height as a factor of the font's line spacing (1.0 = the font's own).
    void setLineHeight(qreal factor);
    // At most this many lines (0 = no limit); cut text ends in an ellipsis.
    void setMaxLines(int lines);
    // Cut text fades out over the last `length` pixels of its line instead of ending in an
    // ellipsis (0: ellipsis).
    void setOverflowFade(qreal length);

    // Height of the text wrapped at `width`, and the widest line when not wrapped.
    qreal heightForWidth(qreal width) const;
    qreal naturalWidth() const;
    int lineCountForWidth(qreal width) const;
    qreal baseline(qreal width) const override;

    QString paragraphText() const override { return m_text; }
    double paragraphFontPx() const override;
    bool paragraphExceeded() const override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF&) override {}
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    struct Line {
        int start;
        int length;
        qreal width;
    };
    struct Layout {
        qreal width = -2;
        std::vector<Line> lines;
        qreal widest = 0;
        bool cut = false;
    };
    const Layout& layoutFor(qreal width) const;
    qreal lineStep() const;
    void changed();
    void rescale();

    QString m_text;
    // The text as laid out and painted: line breaks made line separators, and each number tied to
    // its unit (tieNumbersToUnits), as every text box does.
    QString m_laid;
    QFont m_font;
    QFont m_shownFont;
    double m_scale = 1.0;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    qreal m_lineHeight = 1.0;
    int m_maxLines = 0;
    qreal m_fade = 0;
    mutable Layout m_cache[2];
    mutable int m_nextSlot = 0;
};

}  // namespace platform::ui
