#pragma once
// The graduated cylinder of the measuring duel, drawn from its inputs: glass, liquid with its
// meniscus, the scale, base and spout, the overflow stream and puddle, the target line and the
// two players' reading marks.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace zirvel {

struct CylinderInputs {
    double capacity = 50;  // ml; 0 or less takes 50
    double division = 1;   // ml; 0 or less takes 1
    double volume = 0;     // shown volume, ml
    std::optional<double> target;
    std::optional<double> mine;      // the player's measured volume
    std::optional<double> opponent;  // the opponent's measured volume
    double tubeWidth = 80;
    QString capacityLabel;  // "50 мл", drawn under the lowest mark
    bool operator==(const CylinderInputs&) const = default;
};

// Where the parts of the cylinder lie on a canvas.
struct CylinderGeometry {
    double tw = 0, cx = 0, xL = 0, xR = 0, xi = 0, xo = 0, d = 0;
    double yT = 0, yB = 0, yF = 0, y0 = 0;
    double g = 0;  // pixels from the floor up to the capacity
    double capacity = 50, division = 1;
    // Canvas height of a volume: the floor at 0, the tube's top edge at 1.06 × capacity.
    double y(double volume) const { return y0 - volume / capacity * g; }
    double spoutLip() const;
    double spoutTipX() const;
    double spoutTipY() const { return yT - 1.5; }
};

CylinderGeometry cylinderGeometry(QSizeF canvas, const CylinderInputs& in);

// The scale: n divisions of p pixels; labels on every `major`-th division, middle marks every
// `middle`-th (0: none); minor marks only when they stand at least 3 px apart.
struct CylinderScale {
    int divisions = 1;
    double pitch = 0;
    int major = 5;
    int middle = 0;
    bool minor = true;
    int first = 1;  // the lowest division that carries a mark
};

// `labelSize` is the size of the scale's numbers.
CylinderScale cylinderScale(const CylinderGeometry& g, double labelSize);

// The reading mark's size and the opponent's sideways shift (beside the player's mark when the
// two would overlap).
double readingMarkSize(double tubeWidth);
double opponentMarkShift(const CylinderGeometry& g, const CylinderInputs& in);

// The volume above which liquid shows, and above which it overflows.
bool cylinderHasLiquid(const CylinderInputs& in);
bool cylinderOverflows(const CylinderInputs& in);

// paintMeasureCylinder as frames of a cylinder whose level moves: the glass behind the liquid
// and the still parts in front of it (scale, labels, base, walls) are kept as images for the
// canvas size, the device scale and the inputs they depend on, so a frame while pouring draws
// only the liquid, the overflow, the target line and the marks. Under a rotating transform it
// draws everything directly.
class CylinderFrames {
public:
    CylinderFrames();
    ~CylinderFrames();
    void paint(QPainter* p, QSizeF canvas, const CylinderInputs& in);
    int stillDraws() const { return m_stillDraws; }

private:
    struct StillKey {
        QSizeF canvas;
        QPointF offset;  // where the canvas starts within its first device pixel
        double scale = 0, capacity = 0, division = 0, tubeWidth = 0;
        QString capacityLabel;
        bool operator==(const StillKey&) const = default;
    };
    StillKey m_key;
    QImage m_back, m_front;
    int m_stillDraws = 0;
};

void paintMeasureCylinder(QPainter* painter, QSizeF canvas, const CylinderInputs& in);

}  // namespace zirvel
