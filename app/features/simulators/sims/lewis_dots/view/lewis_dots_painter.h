#pragma once
// An element symbol with its valence electrons as dots on its four sides (0 right, 1 left,
// 2 top, 3 bottom). Three uses: the animated study view (dots grow in one after another), the
// self-test (the learner's own counts per side, with the four tap zones), and fixed pictures.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel {

inline constexpr quint32 kLewisInk = 0xFF2A1F1D;

struct LewisDotsPicture {
    QString symbol;  // source text, translated when drawn
    int electrons = 0;
    double progress = 1;  // share of the grow-in done
    QColor color;
    QColor ink = QColor::fromRgba(kLewisInk);
    // Dots per side; when given they replace electrons and progress.
    std::optional<std::array<int, 4>> sides;
    bool showZones = false;

    bool operator==(const LewisDotsPicture&) const = default;
};

struct LewisDot {
    QPointF centre;
    double radius = 0;
    int side = 0;
};

struct LewisDotsGeometry {
    QPointF centre;
    double fontSize = 0;
    double dotRadius = 0;
    double halfGap = 0;  // a pair sits this far either side of its side's anchor
    std::array<QPointF, 4> anchors;
    std::array<QRectF, 4> zones;  // tap zones of the self-test
    std::vector<LewisDot> dots;   // only the dots that show
};

// The symbol's font size for a canvas: 0.42 of the shorter side, held to 14 … 72.
double lewisSymbolSize(QSizeF canvas);
// Where everything goes for a laid-out symbol of the given size.
LewisDotsGeometry lewisDotsGeometry(const LewisDotsPicture& picture, QSizeF canvas,
                                    QSizeF symbolSize);
void paintLewisDots(QPainter& p, QSizeF canvas, const LewisDotsPicture& picture);

}  // namespace zirvel
