#pragma once
// The pH ladder: fifteen cells 0 to 14 with an everyday product beside each, alternately above
// and below; picking five different values counts as explored.
#include <QList>
#include <QRectF>
#include <QRgb>
#include <QSet>
#include <QString>

namespace zirvel {

struct PhProduct {
    QString name;  // Mongolian source
    QString icon;  // icon token or emoji
    QString fact;  // Mongolian source
};

// The ladder's geometry for a body of the given size: s the scale of the product and cell rows,
// w a column, P a product row, C the cell row, L two lines of a name, B a product block, F a
// cell box and G an icon. Between the cell row and each product row lies kTickRoom, where a
// viewed cell's tick and a picked cell's growth reach, clear of the names.
struct PhLadderLayout {
    static constexpr double kTickRoom = 11;
    double s = 1, w = 0, P = 0, C = 0, L = 0, B = 0, F = 0, G = 0;

    QSizeF ladder() const { return {15 * w, 2 * P + C + 2 * kTickRoom}; }
    QRectF cell(int ph) const { return {ph * w, P + kTickRoom, w, C}; }
    // Even values stand above the ladder, odd ones below, each centred on its column, and moved
    // inwards at the ladder's ends.
    QRectF block(int ph) const;
    // The point of a block that stays put while it grows: its edge on the ladder's side, and the
    // end of the ladder where it is cut there, so a picked block grows away from the cells and
    // never past the ladder.
    QPointF blockAnchor(int ph) const;
    // Where the block's column stands inside it (its middle, but at the ladder's ends).
    double columnIn(int ph) const { return (ph + 0.5) * w - block(ph).left(); }
    // The height above and below the ladder: the zone labels, gaps, margins, caption, progress.
    static double chrome(double textScale);
};

class PhLadderModel {
public:
    static constexpr int kCells = 15;
    static constexpr int kEnough = 5;

    static const QList<PhProduct>& products();
    static QRgb cellColour(int ph);
    static PhLadderLayout layoutFor(QSizeF body, double textScale);

    int selected() const { return m_selected; }
    const QSet<int>& viewed() const { return m_viewed; }
    bool explored() const { return m_viewed.size() >= kEnough; }
    int examScore() const { return std::min<int>(int(m_viewed.size()), kEnough); }

    void pick(int ph);
    // Translated texts: the caption (hint or the picked product) and the progress line.
    QString caption() const;
    QString progress() const;

private:
    int m_selected = -1;
    QSet<int> m_viewed;
};

}  // namespace zirvel
