#pragma once
// Qt's raster engine blends spans with 256-bit AVX code that can return with the upper halves of
// the vector registers still in use. Until something clears them, each SSE instruction after it
// pays for them on many x86 cores (a merge with the upper halves, or a state switch on older
// ones), and what runs between two drawing calls is SSE: our own code, the drawing's, and the
// engine's stroking, curve flattening and transforms. glibc's AVX-512 string functions, used
// on such machines, leave them as they are, so the cost lasts. Clearing them after a drawing
// call takes a cycle and makes the next one cheaper.
namespace platform::ui {

// Clears the upper halves of the vector registers where the processor has them; does nothing
// elsewhere.
void clearUpperVectorState();

}  // namespace platform::ui
