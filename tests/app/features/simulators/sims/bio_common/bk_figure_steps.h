#pragma once
// The row types of the generated layer tables of the figure files: for every figure its shape
// list, shape count, extent and paint steps in order.
#include <QRgb>
#include <limits>
#include <vector>

namespace zirvel::bio::figure_table {

struct Shape {
    const char* list;
    int index;
    const char* text;
};

struct Gradient {
    const char* name;
    bool radial;
    double geometry[4];  // linear: start and end; radial: centre and radius
    std::vector<QRgb> colours;
    std::vector<double> stops;
};

enum class Op { fill, ink, stroke, gradFill, softFill, softOval, softStroke, gradStroke };

// A gradient box the text leaves to the artwork.
constexpr double kNoBox = std::numeric_limits<double>::quiet_NaN();

struct Step {
    Op op;
    const char* list;
    int entry;     // -1: no entry of the list
    QRgb colour;   // fill, stroke, soft fill and soft oval
    double width;  // ink and stroke; the soft edge of a soft fill; the blur of a soft oval
    double alpha;  // ink and gradient
    int style;
    double transform[6];  // the painter's transform relative to the figure's: m11 m12 m21 m22 dx dy
    double rect[4];       // soft oval: its rectangle; gradient: its box, or kNoBox
    const char* gradient;
};

struct Figure {
    const char* name;
    const char* list;
    int shapes;
    double extent[4];  // left, top, right, bottom
    std::vector<Step> steps;
};

}  // namespace zirvel::bio::figure_table
