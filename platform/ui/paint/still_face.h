#pragma once
// Keeps the still face of a drawing that is repainted frame after frame: each frame the drawing
// is recorded as steps, the leading steps that repeat the last frame's unchanged (a dial's disc
// and ticks under its moving needle) are drawn once into an image in device pixels, and later
// frames blit that image and draw only the steps after it. The drawing itself needs no change
// and does not know. The image is dropped when one of its steps changes (a new colour, a
// resize) and when the device transform changes other than by a move of whole device pixels
// (zoom, device scale, a turn). A drawing with no still leading steps, or whose face keeps
// changing, is drawn directly for a while, longer each time, so the recording costs next to
// nothing where it cannot help.
#include "platform/ui/paint/paint_steps.h"

#include <QImage>
#include <QPoint>
#include <QTransform>
#include <vector>

namespace platform::ui {

class StillFace {
public:
    StillFace();
    ~StillFace();

    // Draws `draw` onto `painter` (a raster painter in the drawing's coordinates), from the face
    // image where it holds the leading steps.
    void paint(QPainter& painter, const std::function<void(QPainter&)>& draw);
    // Forgets the face and the last recording.
    void drop();

    // For tests: whether the last frame blitted the face, how many steps the face holds, how
    // many face images were made so far, and whether the last frame drew directly (unrecorded).
    bool lastFromFace() const { return m_lastFromFace; }
    int faceSteps() const { return m_faceSteps; }
    int faceRenders() const { return m_faceRenders; }
    bool lastDirect() const { return m_lastDirect; }

private:
    void buildFace(int steps, double ratio);
    void dropFace();
    void goDirect();

    PaintSteps m_a, m_b;
    PaintSteps* m_now = &m_a;
    PaintSteps* m_then = &m_b;
    bool m_haveThen = false;
    QTransform m_key;  // the recording transform: device transform less its whole pixels
    double m_ratio = 0;

    QImage m_face;
    QPoint m_faceAt;      // device pixels from the drawing's whole-pixel origin
    // Where the face ends in an opaque block (a lake's water and bed under a clear sky), that
    // block, copied instead of blended, and the face's pixels around it, each with its place in
    // the face; empty when the face is blitted whole.
    struct FacePart {
        QImage image;
        QPoint at;
    };
    std::vector<FacePart> m_faceParts;
    int m_faceSteps = 0;  // 0: no face
    int m_faceFrames = 0; // frames the face has been used
    int m_growFrames = 0; // frames in a row with more still steps than the face holds
    bool m_shrunk = false; // the face was made again smaller, before it settled

    int m_directFrames = 0;
    int m_backoff;
    bool m_lastFromFace = false;
    bool m_lastDirect = false;
    int m_faceRenders = 0;
};

}  // namespace platform::ui
