#pragma once
// A selectable answer button of the chart and plan games: white with a thin ink edge, or yellow
// with a thicker one when chosen; a pill or a rounded rectangle. Announced as a button with its
// selected state. Its label is a Mongolian source, translated when shown.
#include "platform/ui/layout/layout_box.h"

#include <QColor>
#include <functional>

namespace zirvel {
class FitText;
}

namespace zirvel::biokit {

class ChoiceButton : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Look {
        double fontSize = 16;
        double minFontSize = 9;
        int maxLines = 2;
        double radius = -1;  // below 0: a pill
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        double maxHeight = 64;
        // Replaces the yellow of a chosen button (role colours).
        QColor chosenFill;
        // A check box before the text (list lines).
        bool checkBox = false;
        // Red text and edge on a light red cell (a row or answer a check found wrong).
        bool wrong = false;
        // A white check mark in the middle while chosen (cells without text).
        bool centreCheck = false;
    };
    ChoiceButton(const QString& label, bool chosen, Look look, std::function<void()> onTap,
                 QGraphicsItem* parent = nullptr);
    bool isChosen() const { return m_chosen; }
    bool isMarkedWrong() const { return m_look.wrong; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double radius() const;
    bool m_chosen;
    Look m_look;
    std::function<void()> m_onTap;
    FitText* m_text = nullptr;
};

// The options of a question in the height they get: one column while every option can be at least
// 30 high, else two columns filled row by row (an odd last row keeps its right cell empty). The
// buttons are built once the arrangement is known, since a grid cell looks different.
class ChoiceGrid : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Look {
        double gap = 6;
        double columnMax = 64;
        double gridMax = 76;
        bool allowGrid = true;
    };
    using Builder = std::function<QGraphicsWidget*(int index, bool grid)>;
    ChoiceGrid(int count, Look look, Builder builder, QGraphicsItem* parent = nullptr);
    bool isGrid() const { return m_grid; }
    int rows() const;
    QGraphicsWidget* button(int index) const;
    // Whether `count` options stand in a grid in a height.
    static bool needsGrid(int count, double height, const Look& look);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild(bool grid);
    int m_count;
    Look m_look;
    Builder m_builder;
    bool m_grid = false;
    bool m_built = false;
    std::vector<QGraphicsWidget*> m_buttons;
};

}  // namespace zirvel::biokit
