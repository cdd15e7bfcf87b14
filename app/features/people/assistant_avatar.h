#pragma once
// The assistant's round emblem, shared by the assistant chat and the friends list's assistant
// row: an orange disc with an ink ring and a white atom.
#include <QRectF>

class QPainter;

namespace zirvel {

void paintAssistantAvatar(QPainter& painter, const QRectF& box);

}  // namespace zirvel
