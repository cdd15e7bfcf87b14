#pragma once
// The text of nearly every label, title and chip: given a Mongolian source text it translates it
// and picks the largest size (up to its style's) at which the text fits the box its parent
// gives it, within a number of lines, so longer translations shrink instead of overflowing.
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/text/fit_text.h"
#include "platform/ui/text/paragraph.h"

#include <utility>
#include <vector>

namespace zirvel {

class FitText : public platform::ui::LayoutBox, public platform::ui::Paragraph {
    Q_OBJECT
public:
    explicit FitText(const QString& source = {}, const TextStyle& style = AppText::bodyMd(),
                     QGraphicsItem* parent = nullptr);

    void setText(const QString& source);
    const QString& text() const { return m_source; }
    void setStyle(const TextStyle& style);
    const TextStyle& style() const { return m_style; }
    void setMaxLines(int lines);
    int maxLines() const { return m_maxLines; }
    void setMinFontSize(double size);
    void setTextAlign(Qt::Alignment align);
    void setWholeWords(bool on);
    void setBreakAfterHyphen(bool on);
    // An extra factor on top of the ambient text scale (the app's and the subtrees' above).
    void setTextScale(double scale);
    double effectiveTextScale() const;
    // The parent keeps this text's room whatever the text measures (a live count in the room of
    // the widest it can read): a new text shown in that room at the size the last one was is
    // painted anew without asking the layout anything.
    void setRoomKept(bool kept) { m_roomKept = kept; }
    // Fits a text this one will soon read (a clock's next reading) in the boxes it is asked about
    // and shown in, so that showing it later finds its size and lines made: the cost leaves the
    // frame that changes it. What is shown now does not change.
    void fitAhead(const QString& source) const;

    // The size chosen at the current geometry (the style's size when the width is unbounded).
    double fittedSize() const;
    // The size it would choose in a box of that size.
    double fittedSizeAt(QSizeF box) const;
    QString shownText() const;

    QString paragraphText() const override { return shownText(); }
    double paragraphFontPx() const override { return fittedSize() * effectiveTextScale(); }
    bool paragraphExceeded() const override;
    // Whether the text would end in an ellipsis in a box of that size (its lines all used and
    // still not whole at the smallest size).
    bool exceedsAt(QSizeF box) const;
    // Whether a word would be broken across two lines in a box of that size: at the size chosen
    // there, one word is wider than the box (a text that keeps its words whole and has shrunk
    // to its least size, or one that does not keep them).
    bool breaksWordAt(QSizeF box) const;
    // The same, asked only of a text that keeps its words whole (one that does not may break a
    // word by design): a caller that can give the text more room, another row, asks this.
    bool breaksAWordAt(QSizeF box) const;
    // Whether it does so in the box it is shown in.
    bool wordBroken() const;
    // Whether its lines, at the size chosen, are taller than the box it is shown in: it then
    // shows only the lines the box holds (a layout gave it less height than it asked for).
    bool cutByBox() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::FitRequest request(QSizeF box) const;
    platform::ui::FitRequest request(QSizeF box, const QString& source) const;
    QSizeF measured(QSizeF constraint) const;
    // Whether the text now measures as it did for every box the layout asked about since the
    // last change: the page would then come out as it is, so only the text is painted anew.
    bool measuresAsAsked() const;
    void changed();

    QString m_source;
    TextStyle m_style;
    int m_maxLines = 1;
    double m_minFontSize = 8;
    Qt::Alignment m_align = Qt::AlignLeft;
    bool m_wholeWords = false;
    bool m_breakAfterHyphen = false;
    double m_textScale = 1.0;
    bool m_roomKept = false;
    // Painted in its room since the text last asked for a layout: m_shown.size is that room's.
    mutable bool m_shownInRoom = false;
    QRectF m_content;
    // The boxes the layout measured the text for since it last changed, with their answers
    // (at most kAskedMax; beyond that a change always lays the page out again).
    static constexpr size_t kAskedMax = 8;
    mutable std::vector<std::pair<QSizeF, QSizeF>> m_asked;
    mutable bool m_askedMore = false;
    mutable std::pair<QString, QSizeF> m_fittedAhead;  // the last text fitted ahead, and where
    // The laid-out text of the last paint, reused while nothing it depends on changes.
    struct Shown {
        QString text;
        double size = 0;
        double width = 0;
        std::optional<platform::ui::TextBox> box;
    };
    mutable Shown m_shown;
};

// One text fitted twice, on one line and on two, showing the line wherever the text stands whole
// on it at its least size and the two lines where the one would lose its end: a title shrinks
// before it wraps, and wraps before it ends in an ellipsis.
class FitTextOneOrTwo final : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // Takes both texts (the second set to two lines).
    FitTextOneOrTwo(FitText* oneLine, FitText* twoLines);
    // A one-line text (with a lower least size) shown instead of the two lines where the box a
    // layout gives is too low for them (a title in a row of fixed height). Taken.
    void setLowBoxFallback(FitText* oneLine);
    void setText(const QString& source);
    // The text shown at that width.
    FitText* shownAt(double width) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    FitText* m_oneLine;
    FitText* m_twoLines;
    FitText* m_fallback = nullptr;
};

// A translated text in a style, wrapping over at most `maxLines` lines.
FitText* kitText(const QString& source, const TextStyle& style, int maxLines = 1);

// The text with a word joiner after each hyphen that ties a short ending or unit to its word
// ("7 см-ээс", "S-ийн", "1-р"), so that no line ends on "см-"; a hyphen between two longer
// words stays a place to break.
QString joinedAtShortHyphens(QString text);

}  // namespace zirvel
