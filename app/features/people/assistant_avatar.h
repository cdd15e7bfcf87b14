#pragma once
// The assistant's round emblem, shared by the assistant chat and the friends list's assistant
// row: an orange disc with an ink ring and a white atom.
#include <QGraphicsWidget>
#include <QRectF>

class QPainter;

namespace zirvel {

void paintAssistantAvatar(QPainter& painter, const QRectF& box);

// The emblem as an item of a fixed size (46 in the friends row).
class AssistantAvatar : public QGraphicsWidget {
public:
    explicit AssistantAvatar(double size, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

}  // namespace zirvel
