#pragma once
// Generated from the figure text by a script kept outside the repository; do not edit by hand.
// The animal figures.
#include "bio_kit_figure_tables.h"

namespace zirvel::bio::tables {

inline const FigureFile& animalsFile()
{
    static const FigureFile file{
        .gradients = {},
        .lists =
            {
                {"_baSheep", 18},
            },
        .shapes = {},
        .figures =
            {
                {.name = "paintBaSheep",
                 .list = "_baSheep",
                 .extent = {-89, -115.4, 75.5, 8},
                 .params = {{"coat", 0xFFF2EEE6}, {"head", 0xFF5A4237}},
                 .steps =
                     {
                         {.op = Op::softOval,
                          .colour = 0x332A1F1D,
                          .width = 4,
                          .sx = 1.18,
                          .sy = 1,
                          .rect = {-64, -4, 64, 8}},
                         {.op = Op::fill, .entry = 0, .param = "coat"},
                         {.op = Op::ink, .entry = 0, .width = 2.4, .style = 5},
                         {.op = Op::fill, .entry = 0, .colour = 0x422A1F1D},
                         {.op = Op::fill, .entry = 1, .param = "coat"},
                         {.op = Op::ink, .entry = 1, .width = 2.4, .style = 5},
                         {.op = Op::fill, .entry = 2, .colour = 0xFF3A302B},
                         {.op = Op::stroke, .entry = 3, .colour = 0x59FFFFFF, .width = 1},
                         {.op = Op::fill, .entry = 4, .param = "coat"},
                         {.op = Op::ink, .entry = 4, .width = 2.4, .style = 5},
                         {.op = Op::fill, .entry = 5, .colour = 0x1A2A1F1D},
                         {.op = Op::stroke,
                          .entry = 6,
                          .colour = 0x4C2A1F1D,
                          .width = 1.8,
                          .style = 1},
                         {.op = Op::ink, .entry = 7, .width = 1.8, .style = 5},
                         {.op = Op::fill, .entry = 8, .param = "head"},
                         {.op = Op::ink, .entry = 8, .width = 2.4, .style = 5},
                         {.op = Op::stroke,
                          .entry = 9,
                          .colour = 0x59FFFFFF,
                          .width = 3,
                          .style = 1},
                         {.op = Op::fill, .entry = 10, .param = "coat"},
                         {.op = Op::fill, .entry = 11, .colour = 0x172A1F1D},
                         {.op = Op::stroke,
                          .entry = 12,
                          .colour = 0xCCFFFFFF,
                          .width = 4,
                          .style = 1},
                         {.op = Op::ink, .entry = 10, .width = 2.4, .style = 5},
                         {.op = Op::stroke,
                          .entry = 13,
                          .colour = 0x522A1F1D,
                          .width = 1.6,
                          .style = 1},
                         {.op = Op::fill, .entry = 14, .param = "head"},
                         {.op = Op::ink, .entry = 14, .width = 1.8, .style = 5},
                         {.op = Op::fill, .entry = 15, .colour = 0xFF1E1714},
                         {.op = Op::fill, .entry = 16, .colour = 0xFFFFFFFF},
                         {.op = Op::ink, .entry = 17, .width = 1.6, .style = 5},
                     }},
            },
    };
    return file;
}

}  // namespace zirvel::bio::tables
