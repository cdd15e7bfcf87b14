#pragma once
// Pictures from bytes (downloads, cached files): decoded straight at the width they are shown
// at, so a large photo never sits in memory at full size, with a state for bytes that are no
// picture; and cover fitting: the picture fills a box, cropped, placed by an alignment and
// optionally enlarged further so only part of it shows.
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace platform::ui {

struct DecodedImage {
    enum class State { Empty, Decoded, Undecodable };
    State state = State::Empty;
    QImage image;
    QSize originalSize;  // as stored in the bytes, when known

    bool isDecoded() const { return state == State::Decoded; }
};

// Decodes at `targetWidth` pixels wide (aspect kept; never enlarged; 0 keeps the stored size).
// Empty bytes give Empty; bytes of no readable format, or a file cut short, give Undecodable.
DecodedImage decodeImage(const QByteArray& bytes, int targetWidth = 0);

// The part of a picture of `imageSize` that shows in `box` when it covers the box: scaled to
// cover it, then `oversize` times more (1 or more), the visible window placed by `alignment`
// (-1…1 on each axis; (0, 0) the middle, (1, 1) the bottom-right).
QRectF coverSourceRect(QSizeF imageSize, QSizeF box, QPointF alignment = {}, double oversize = 1);
// Draws that part into the box; nothing outside the box is touched.
void paintCover(QPainter* painter, const QImage& image, const QRectF& box, QPointF alignment = {},
                double oversize = 1);

}  // namespace platform::ui
