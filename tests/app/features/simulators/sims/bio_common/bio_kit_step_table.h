#pragma once
// Row types of the generated layer tables of the figure files.
#include <QRgb>
#include <utility>
#include <vector>

namespace zirvel::bio::expected {

enum class StepOp { fill, ink, stroke, gradFill, gradStroke, softOval };

struct TableStep {
    StepOp op;
    int entry;    // -1: no entry of the list
    QRgb colour;  // fill and stroke, when param is -1
    int param;    // the figure's colour argument used instead, or -1
    double width;
    double alpha;  // ink
    int style;
    const char* gradient;
    double dx, dy;                  // drawn under a translation
    double sx, sy;                  // a soft oval drawn under a scale
    std::vector<double> rect = {};  // a stored gradient box: left, top, right, bottom
};

struct FigureTable {
    const char* name;
    int shapes;
    double extent[4];  // left, top, right, bottom
    std::vector<TableStep> steps;
};

struct QuotedShape {
    const char* list;
    int index;
    const char* text;
};

}  // namespace zirvel::bio::expected

namespace zirvel::bio::expected {

// Figures whose text gives their layers in order but no shape numbers.
enum class LayerOp { fill, ink, stroke, gradFill, inkFill, shadow };

struct Layer {
    LayerOp op;
    QRgb colour;  // fill and stroke, when param is -1
    int param;    // the figure's colour argument used instead, or -1
    double width;
    double alpha;  // ink, ink fill and gradient fills
    int style;  // -1: not given
    const char* gradient;
    double sx = 1, sy = 1;  // a ground shadow drawn under a scale
};

struct LayerTable {
    const char* name;
    double frame[4];  // left, top, right, bottom
    std::vector<Layer> layers;
};

}  // namespace zirvel::bio::expected
