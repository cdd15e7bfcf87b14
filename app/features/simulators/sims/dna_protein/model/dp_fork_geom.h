#pragma once
// The geometry of the replication fork picture for a canvas size and a number of base positions:
// where the columns, the old and the new backbones lie, the peg unit and how far each position
// has opened at an unzip progress. The distance from an open old backbone to its new backbone is
// 72 units, so a correct pair (36 + 24) leaves 12 units for the hydrogen bonds.
#include <QSizeF>

namespace zirvel {

struct DpForkGeom {
    DpForkGeom(QSizeF size, int positions);

    static constexpr double mx = 26;  // side margin

    double w;
    double h;
    int n;
    double cell;    // width of one base position: (w − 52) / n
    double bh;      // band height of a base row: min(0.13 h, 32)
    double unit;    // pixels per peg unit: (2 bh + 8) / 72
    double bw;      // width of a base column: min(0.7 cell, 40)
    double new1Y;   // backbone of new strand 1: topY(1) + 2 bh + 8
    double new2Y;   // backbone of new strand 2: botY(1) − 2 bh − 8
    double letter;  // letter size on the pegs: min(0.62 bh, 15)

    // Centre x of position i.
    double cx(int i) const { return cell * (i + 0.5) + mx; }
    // The upper and lower old backbone at openness o (0.33 h / 0.67 h closed, 0.06 h / 0.94 h
    // open).
    double topY(double o) const { return h * (0.33 - 0.27 * o); }
    double botY(double o) const { return h * (0.67 + 0.27 * o); }
    // How far position i has opened at progress t: clamp(t (n + 2) − i, 0, 1).
    double openness(int i, double progress) const;
    // Centre x of the helicase at a progress: cell × (t (n + 2) − 0.5) + 26.
    double helicaseX(double progress) const;
    // The helicase shows while 0 < progress < 1 and its centre is left of w − 26.
    bool helicaseShown(double progress) const;
};

}  // namespace zirvel
