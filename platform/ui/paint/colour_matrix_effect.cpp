#include "platform/ui/paint/colour_matrix_effect.h"

#include <QPainter>

namespace platform::ui {

ColourMatrixEffect::ColourMatrixEffect(const ColourMatrix& matrix, QObject* parent)
    : QGraphicsEffect(parent)
    , m_matrix(matrix)
{
}

void ColourMatrixEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset);
    if (source.isNull())
        return;
    QImage image = applyColourMatrix(source.toImage(), m_matrix);
    image.setDevicePixelRatio(source.devicePixelRatio());
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->setWorldTransform(world);
}

}  // namespace platform::ui
