#pragma once
// Generated from the figure text by a script kept outside the repository; do not edit by hand.
// The shape strings and paint steps of the beaker and the hot plate.
#include <QRgb>
#include <vector>

namespace zirvel::bio::expected {

struct Shape {
    const char* list;
    int index;
    const char* text;
};

enum class Op { fill, ink, stroke, gradFill, softOval };

struct Step {
    Op op;
    int entry;    // -1: no entry of the list
    QRgb colour;  // fill and stroke
    double width;
    double alpha;  // ink
    int style;
    double sx = 1, sy = 1;  // a soft oval drawn under a scale
    double rect[4] = {};    // gradient box: left, top, right, bottom
};

struct Figure {
    const char* name;
    const char* list;
    std::vector<Step> steps;
};

inline const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> rows = {
        {"_bkBack", 0, "M-59,-140 L-59,-18 Q-59,0 -41,0 L41,0 Q59,0 59,-18 L59,-140 Z"},
        {"_bkBack", 1, "O0 -140 59 8"},
        {"_bkBack", 2, "M-59,-140 A59,8 0 0 1 59,-140"},
        {"_bkFront", 0, "M-55,-140 L-55,-18 Q-55,-4 -41,-4 L41,-4 Q55,-4 55,-18 L55,-140 Z"},
        {"_bkFront", 1, "M-48,-124 Q-51,-78 -48,-30"},
        {"_bkFront", 2, "M-39,-118 L-39,-56"},
        {"_bkFront", 3, "M49,-116 L49,-36"},
        {"_bkFront", 4, "M-55,-140 L-55,-19 Q-55,-4 -40,-4 L40,-4 Q55,-4 55,-19 L55,-140"},
        {"_bkFront", 5, "M-59,-140 L-59,-18 Q-59,0 -41,0 L41,0 Q59,0 59,-18 L59,-140"},
        {"_bkFront", 6, "M-59,-140 A59,8 0 0 0 59,-140"},
        {"_bkFront", 7, "M-58,-141 q-8,-2 -10,-7 q7,0 12,4"},
        {"_hpPlate", 0, "R-62 -4 12 5 2 2"},
        {"_hpPlate", 1, "R50 -4 12 5 2 2"},
        {"_hpPlate", 2, "R-72 -26 144 23 6 6"},
        {"_hpPlate", 3, "M-64,-21 h128"},
        {"_hpPlate", 4, "R-64 -34 128 9 3 3"},
        {"_hpPlate", 5, "O-50 -14 6.5 6.5"},
        {"_hpPlate", 6, "M-50,-14 l3.5,-4"},
        {"_hpPlate", 7, "O52 -14 3.2 3.2"},
        {"_bkTicks", 0, "M16,-30 h18 M22,-52 h12 M16,-74 h18 M22,-96 h12 M16,-118 h18"},
        {"_bkClip", 0, "M-55,-146 L-55,-18 Q-55,-4 -41,-4 L41,-4 Q55,-4 55,-18 L55,-146 Z"},
    };
    return rows;
}

inline const std::vector<Figure>& figures()
{
    static const std::vector<Figure> rows = {
        {"paintBkBack",
         "_bkBack",
         {
             {Op::softOval, -1, 0x332A1F1D, 4, 1, 0, 1, 1},
             {Op::fill, 0, 0x57CFE6F1, 0, 1, 0},
             {Op::fill, 1, 0x8CEAF5FA, 0, 1, 0},
             {Op::ink, 2, 0, 1.4, 0.45, 0},
         }},
        {"paintBkFront",
         "_bkFront",
         {
             {Op::gradFill, 0, 0, 0, 1, 0, 1, 1, {-55, -140, 55, -4}},
             {Op::stroke, 1, 0xD9FFFFFF, 5, 1, 1},
             {Op::stroke, 2, 0x73FFFFFF, 2, 1, 1},
             {Op::stroke, 3, 0x596FA6C0, 3, 1, 1},
             {Op::ink, 4, 0, 1, 0.16, 0},
             {Op::ink, 5, 0, 2.6, 1, 5},
             {Op::ink, 6, 0, 2.4, 1, 0},
             {Op::fill, 7, 0xFFEAF5FA, 0, 1, 0},
             {Op::ink, 7, 0, 2.2, 1, 4},
         }},
        {"paintHpPlate",
         "_hpPlate",
         {
             {Op::softOval, -1, 0x332A1F1D, 4, 1, 0, 1.25, 1},
             {Op::fill, 0, 0xFF2A1F1D, 0, 1, 0},
             {Op::fill, 1, 0xFF2A1F1D, 0, 1, 0},
             {Op::fill, 2, 0xFFEEF1F3, 0, 1, 0},
             {Op::ink, 2, 0, 2.4, 1, 0},
             {Op::stroke, 3, 0xFFFFFFFF, 2, 1, 1},
             {Op::fill, 4, 0xFF3A3F45, 0, 1, 0},
             {Op::ink, 4, 0, 2.2, 1, 0},
             {Op::fill, 5, 0xFF59626A, 0, 1, 0},
             {Op::ink, 5, 0, 1.8, 1, 0},
             {Op::stroke, 6, 0xFFFFFFFF, 1.6, 1, 1},
             {Op::fill, 7, 0xFFF0662B, 0, 1, 0},
             {Op::ink, 7, 0, 1.4, 1, 0},
         }},
        {"paintBkTicks", "_bkTicks", {{Op::ink, 0, 0, 1.3, 0.55, 1}}},
    };
    return rows;
}

}  // namespace zirvel::bio::expected
