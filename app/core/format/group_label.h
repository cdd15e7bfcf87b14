#pragma once
// Periodic-table group labels, for models and views alike (QtCore only).
#include <QString>

namespace zirvel {

// A periodic-table group in the A/B notation ("8B") in Mongolian, the number otherwise.
QString groupLabel(int group);
QString mnGroupLabel(int group);

}  // namespace zirvel
