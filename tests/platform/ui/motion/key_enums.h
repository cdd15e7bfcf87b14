#pragma once
// Enums whose member names appear inside item keys.
#include <QObject>

namespace key_enums {
Q_NAMESPACE

enum class ClStage { g1, g2, g3 };
Q_ENUM_NS(ClStage)

enum class SmType { walking, gliding, newImpulse = 7 };
Q_ENUM_NS(SmType)

} // namespace key_enums
