#pragma once
// The double circulation as one closed path of ten segments (right heart, lungs, left heart,
// body), with one marked drop and 26 ordinary cells moving along it. A position on the loop is
// a segment index plus the share of that segment already travelled. Speeds depend on the kind of
// vessel and on the heart's output; oxygen rises in the lung capillaries and falls in the body's.
#include <QPointF>
#include <array>
#include <cstdint>
#include <span>

namespace zirvel::heartcirc {

// Path order; the index is the whole number of a position on the loop.
enum class HcSeg { ra, rv, pulmArtery, lungCap, pulmVein, la, lv, aorta, bodyCap, venaCava };
enum class HcSegKind { chamber, artery, capillary, vein };

inline constexpr int kHcSegCount = 10;
inline constexpr int kHcCellCount = 26;

HcSegKind hcSegKind(HcSeg seg);
// The segment's polyline in the loop picture's coordinates.
std::span<const QPointF> hcSegPoints(HcSeg seg);
double hcSegLength(HcSeg seg);
// The point at share f (clamped to 0..1) of the segment's length.
QPointF hcSegPoint(HcSeg seg, double f);
// Model units a second at flow factor 1.
double hcSegSpeed(HcSegKind kind);
// The segment a position lies in (any real; wrapped into the loop).
HcSeg hcSegAt(double pos);

// Saturation (percent) of oxygen-poor blood: 75 up to 80 bpm, down to 30 at 160 and beyond.
double hcO2Poor(double bpm);
double hcO2At(HcSeg seg, double f, double bpm);

class HcLoop {
public:
    HcLoop();

    double pos() const { return m_pos; }
    bool paused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    // Puts the drop at a position (wrapped into the loop) without any bookkeeping: for still
    // pictures.
    void setPos(double pos);
    int laps() const { return m_laps; }
    bool visited(HcSeg seg) const { return (m_visited >> int(seg)) & 1u; }
    int visitedCount() const;
    const std::array<double, kHcCellCount>& cells() const { return m_cells; }

    void advance(double dt, double bpm);
    // The drop starts a new circuit from the right atrium; the cells stay where they are.
    void restartDrop();
    double o2(double bpm) const;

    static double flowFactor(double bpm);
    // One move of a position (not wrapped; may reach 10 or more).
    static double step(double pos, double dt, double bpm);

private:
    double m_pos = 0;
    bool m_paused = false;
    int m_laps = 0;
    std::uint16_t m_visited = 1;
    std::array<double, kHcCellCount> m_cells{};
};

}  // namespace zirvel::heartcirc
