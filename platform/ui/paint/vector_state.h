#pragma once
// Qt's raster engine blends spans with 256-bit AVX code that can return with the upper halves of
// the vector registers still in use. Until something clears them, SSE instructions pay for it on
// many x86 cores (a merge with the upper halves, or a switch of state on older ones), and what
// runs between two drawing calls is SSE: our code, the painter's, and the engine's own stroking,
// curve flattening and transforms. Nothing else need clear them soon, so the cost can last for
// the rest of a frame; clearing them after a drawing call takes a cycle.
namespace platform::ui {

// Clears the upper halves of the vector registers where the processor has them; does nothing
// elsewhere.
void clearUpperVectorState();

}  // namespace platform::ui
