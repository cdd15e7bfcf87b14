#pragma once
// The duel's element board as a view: the elements numbered up to a maximum on the periodic
// quiz's grid, scaled to fit the widget's box and centred. Each cell looks as the caller's look
// function says; the board asks it again on `refresh()` (several times a second while a duel
// runs) and repaints only when some look changed, so the look function should hand out shared
// constant looks.
#include "app/features/duel/areas/duel_board_geometry.h"

#include <QGraphicsWidget>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

class DuelElementBoard : public QGraphicsWidget {
public:
    struct Params {
        std::vector<QuizElement> elements;
        int max = 118;
        DuelCellLookFn look;
        std::function<void(int)> onTap;  // none: no cell reacts
    };

    explicit DuelElementBoard(Params params, QGraphicsItem* parent = nullptr);
    ~DuelElementBoard() override;

    void setParams(Params params);
    const Params& params() const { return m_params; }

    // Reads every shown cell's look again; true (and a repaint) when one of them changed.
    bool refresh();
    // 1256 wide, as high as the rows shown need.
    QSizeF boardSize() const;
    // The board point under a point of this widget.
    QPointF toBoard(QPointF local) const;
    // Taps the cell under the board point; true when it reached a tappable cell.
    bool tapAt(QPointF boardPoint);
    // How many cells `refresh()` reads and keeps (the shown elements).
    int shownCells() const { return int(m_shown.size()); }
    // The look a shown cell is drawn with now: a changed look's fill, border and opacity move to
    // the new one over 180 ms; the rest of it (texts, badge, shadow, taps) changes at once.
    DuelCellLook shownLook(int index) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QTransform boardTransform() const;

    Params m_params;
    std::vector<const QuizElement*> m_shown;
    std::vector<DuelCellLook> m_looks;  // as last read, one per shown cell
    // A cell whose look changed moves from the look it showed then; made on its first change.
    struct Change {
        DuelCellLook from;
        std::unique_ptr<platform::time::AnimationController> progress;
    };
    std::vector<Change> m_changes;
    // Each cell drawn once as an image for the look it had then, at the painter's scale: a
    // refresh that changes one look draws one cell again and blits the others.
    struct CellImage {
        DuelCellLook look;
        QImage image;
    };
    std::vector<CellImage> m_images;
    double m_imageScale = 0;
    double m_height = 80;
};

// Paints one cell of the board in board units (the look's opacity covers the badge too). The
// board draws each cell through an image of it, blitted at the look's opacity.
void paintDuelCell(QPainter& p, const QuizElement& element, const DuelCellLook& look);

}  // namespace zirvel
