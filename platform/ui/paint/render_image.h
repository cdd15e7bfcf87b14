#pragma once
// Rendering items and scene areas to images and PNG files, for developer tools and tests.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;

namespace platform::ui {

// Paints an item and its visible children in the item's own coordinates, as the scene would
// (stacking order, children behind the parent, opacity, clipping to shapes), with no scene
// needed. The item's own opacity applies; its ancestors' do not. Graphics effects are not drawn.
void paintItemTree(QPainter* painter, QGraphicsItem* item);

// The item rendered at `scale` image pixels per unit over `area` (item coordinates; by default
// its bounds with its children's), on a transparent or given background.
QImage renderItemToImage(QGraphicsItem* item, double scale = 1.0,
                         std::optional<QRectF> area = std::nullopt,
                         const QColor& background = Qt::transparent);
bool saveItemPng(QGraphicsItem* item, const QString& fileName, double scale = 1.0,
                 std::optional<QRectF> area = std::nullopt,
                 const QColor& background = Qt::transparent);

// A scene area (scene coordinates) rendered with everything in it, background included.
QImage renderSceneArea(QGraphicsScene* scene, const QRectF& area, double scale = 1.0);
bool saveScenePng(QGraphicsScene* scene, const QRectF& area, const QString& fileName,
                  double scale = 1.0);

} // namespace platform::ui
