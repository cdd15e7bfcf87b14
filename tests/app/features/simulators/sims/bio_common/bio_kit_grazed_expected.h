#pragma once
// Generated from the figure text by a script kept outside the repository; do not edit by hand.
// The grazed steppe: its paint sequence (stroke styles are not given: -1).
#include "bio_kit_step_table.h"

namespace zirvel::bio::expected {

inline const LayerTable& grazedSteppe()
{
    static const LayerTable table = {"paintBsSteppeGrazed", {0, -200, 600, 0}, {
        {LayerOp::gradFill, 0x00000000, -1, 0, 1, 0, ""},
        {LayerOp::fill, 0xFFD9DACB, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.2, 0.2, 1, ""},
        {LayerOp::fill, 0xFFD3CFA8, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.2, 0.24, 1, ""},
        {LayerOp::gradFill, 0x00000000, -1, 0, 1, 0, ""},
        {LayerOp::fill, 0x73BFA676, -1, 0, 1, 0, ""},
        {LayerOp::fill, 0x66B9C07E, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.3, 0.3, 1, ""},
        {LayerOp::fill, 0xFFD9DACB, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.2, 0.2, 1, ""},
        {LayerOp::fill, 0xFFD3CFA8, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.2, 0.24, 1, ""},
        {LayerOp::gradFill, 0x00000000, -1, 0, 1, 0, ""},
        {LayerOp::fill, 0x73BFA676, -1, 0, 1, 0, ""},
        {LayerOp::fill, 0x66B9C07E, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.3, 0.3, 1, ""},
        {LayerOp::stroke, 0xE6E9DFC2, -1, 3.0, 1, -1, ""},
        {LayerOp::stroke, 0x80B9A27A, -1, 1.0, 1, -1, ""},
        {LayerOp::stroke, 0x8C9A8058, -1, 1.2, 1, -1, ""},
        {LayerOp::stroke, 0x738E9A5A, -1, 1.1, 1, -1, ""},
        {LayerOp::fill, 0xFF9DB7A0, -1, 0, 1, 0, ""},
        {LayerOp::ink, 0x00000000, -1, 1.2, 0.5, 0, ""},
        {LayerOp::stroke, 0xCCB8954A, -1, 1.6, 1, -1, ""},
        {LayerOp::stroke, 0xCC7E9A4A, -1, 1.6, 1, -1, ""},
    }};
    return table;
}

inline const char* grazedSteppeKey()
{
    return "bs-steppe-grazed";
}

}  // namespace zirvel::bio::expected
