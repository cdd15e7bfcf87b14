#pragma once
// The table's key: the colour of each element family with its name and, while the cells show
// their mass and name, a sample cell that names the parts of a cell. It stands over the empty
// block of the table above the transition metals and follows the table as it fits, zooms and
// pans, but its words keep a size of their own: the table shrinks to fit a small window, and
// words drawn at the table's scale would shrink with it past reading.
#include "platform/ui/text/text_box.h"

#include <QGraphicsWidget>
#include <QStringList>
#include <vector>

namespace zirvel {

// The block the key covers, in grid units: groups 3 to 12 of the first three periods.
QRectF periodicKeyArea();

// The smallest and largest size of the family names, in the key's own units.
inline constexpr double kPeriodicKeyMinText = 8.5;
inline constexpr double kPeriodicKeyMaxText = 13;

struct PeriodicKeyLayout {
    int columns = 0;
    double fontSize = 0;  // of every family name
    bool fits = false;    // every name is whole, on at most two lines, at fontSize
    std::vector<QRectF> swatches;
    std::vector<QRectF> names;  // the box each name is drawn in, one a family, in order
    QRectF sample;              // the sample cell with its labels; empty when not shown
    double sampleScale = 0;
};

// Lays the names out in a box of the key's size: the number of columns that gives the largest
// common size (a name may take two lines, breaking only between words), with the sample cell
// at the left when asked for and when its labels can be drawn at a readable size there.
PeriodicKeyLayout layoutPeriodicKey(QSizeF box, const QStringList& names, bool withSample);

class PeriodicKeyView : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PeriodicKeyView(QGraphicsItem* parent = nullptr);
    // Asked for while the cells show their mass and name (the sample explains those).
    void setSampleWanted(bool wanted);
    // The part of the key to draw, in its own units (what the table's viewport shows of it).
    void setShownPart(const QRectF& part);
    const QStringList& names() const { return m_names; }
    const PeriodicKeyLayout& keyLayout() const { return m_layout; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void relayout();
    QStringList m_ids;
    QStringList m_names;
    bool m_sampleWanted = false;
    QRectF m_shown;
    PeriodicKeyLayout m_layout;
    // The names laid out at the layout's size, kept for every paint while the table pans.
    std::vector<platform::ui::TextBox> m_texts;
};

}  // namespace zirvel
