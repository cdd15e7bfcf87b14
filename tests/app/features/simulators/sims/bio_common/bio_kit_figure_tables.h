#pragma once
// The row types of the generated figure tables: per figure file its gradients, the size of each
// shape list, the strings given word for word, and per figure its frame and drawing steps.
#include <QRgb>
#include <array>
#include <vector>

namespace zirvel::bio::tables {

enum class Op {
    fill,        // bkFill; colour, or the argument `param` (its alpha times `alpha`)
    ink,         // bkInk
    inkFill,     // bkInkFill
    stroke,      // bkStroke
    gradStroke,  // bkGradStroke over `rect`
    gradFill,    // bkGradFill over `rect`
    softOval,    // bkSoftOval of `rect`, blur `width`, under a scale (sx, sy)
    softStroke,  // bkSoftStroke
    softFill,    // bkSoftFill, soft edge `width`
    clip,        // save, clip to the figure's clip outline
    restore,     // restore
    call,        // save, translate (dx, dy), another figure (in `colour` or the argument `param`
                 // when given), restore
    push,        // save, translate (dx, dy), scale (sx, sy) about (px, py)
};

struct Step {
    Op op;
    const char* list = nullptr;  // "sil": the figure's silhouette; otherwise its own list
    int entry = -1;
    QRgb colour = 0;
    const char* param = nullptr;
    double width = 0;
    double alpha = 1;
    int style = 0;
    double soft = 0;
    double sx = 1, sy = 1;
    std::array<double, 4> rect = {};
    const char* gradient = nullptr;
    const char* figure = nullptr;
    double dx = 0, dy = 0;  // softOval: moved by dx before its scale
    double px = 0, py = 0;
};

struct Param {
    const char* name;
    QRgb value;  // the default, or the value tests pass where there is none
};

struct Figure {
    const char* name;
    const char* list;
    const char* sil = nullptr;
    const char* clip = nullptr;
    std::array<double, 4> extent = {};  // left, top, right, bottom; all 0 when the text gives none
    bool shadowOutside = false;         // soft shadows may reach outside the frame
    std::vector<Param> params;
    std::vector<Step> steps;
};

struct Gradient {
    const char* label;
    bool radial;
    std::array<double, 4> geometry;  // linear: x1 y1 x2 y2; radial: cx cy r 0
    std::vector<QRgb> colours;
    std::vector<double> stops;
};

struct ListSize {
    const char* name;
    int count;
};

struct Shape {
    const char* list;
    int index;
    const char* text;
};

struct FigureFile {
    std::vector<Gradient> gradients;
    std::vector<ListSize> lists;
    std::vector<Shape> shapes;
    std::vector<Figure> figures;
};

}  // namespace zirvel::bio::tables
