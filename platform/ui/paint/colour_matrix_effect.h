#pragma once
// Draws an item and its children through a colour matrix (a locked picture shown washed out).
#include "platform/ui/paint/colour_matrix.h"

#include <QGraphicsEffect>

namespace platform::ui {

class ColourMatrixEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ColourMatrixEffect(const ColourMatrix& matrix, QObject* parent = nullptr);
    const ColourMatrix& matrix() const { return m_matrix; }

protected:
    void draw(QPainter* painter) override;

private:
    ColourMatrix m_matrix;
};

}  // namespace platform::ui
