#pragma once
// The quiz's tappable periodic board, the prompt card that says what to find and the cell that
// flies to its place after a wrong answer. The periodic-table duel draws the same board and card.
#include "app/data/elements/periodic_quiz.h"

#include <QGraphicsWidget>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

class PeriodicQuizBoard : public QGraphicsWidget {
    Q_OBJECT
public:
    struct Params {
        QuizElements elements;
        QSet<int> playable;
        QSet<int> found;
        QuizCellHint hint = QuizCellHint::number;
        bool showMass = false;
        std::optional<int> wrongNumber;
        std::optional<int> popNumber;
        bool locked = false;
        int rows = 9;
        std::function<void(int)> onTap;
    };
    explicit PeriodicQuizBoard(Params params, QGraphicsItem* parent = nullptr);
    ~PeriodicQuizBoard() override;
    void setParams(Params params);
    const Params& params() const { return m_params; }
    // The board's size in board units for its rows.
    QSizeF boardSize() const;
    // A tap at a board point, as the pointer gives it; whether onTap was called.
    bool tapAt(QPointF boardPoint);
    // The pop's current scale of a cell (1 when it plays no pop).
    double popScale() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Params m_params;
    std::unique_ptr<platform::time::AnimationController> m_pop;
};

class QuizPromptCard : public QGraphicsWidget {
    Q_OBJECT
public:
    QuizPromptCard(QuizElement element, PeriodicQuizType type, int index, int total,
                   bool showCounter, QGraphicsItem* parent = nullptr);
    void set(QuizElement element, PeriodicQuizType type, int index, int total, bool showCounter);
    // The main and the second line, as source texts.
    QString mainLine() const;
    QString secondLine() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QuizElement m_element;
    PeriodicQuizType m_type;
    int m_index;
    int m_total;
    bool m_showCounter;
};

class QuizFlyingCell : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit QuizFlyingCell(QuizElement element, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QuizElement m_element;
};

}  // namespace zirvel
