#pragma once
// The short label and the colour of each compound class, by class key.
#include <QString>
#include <QtGlobal>

namespace zirvel::on {

// The untranslated short label ("Цикло" for "циклоалкан"); the key itself for a text that is no
// class key.
QString onClassLabel(const QString& classKey);

// The class colour as 0xAARRGGBB, or `fallback` for a text that is no class key.
quint32 onTint(const QString& classKey, quint32 fallback = 0xFF3D84C6);

}  // namespace zirvel::on
