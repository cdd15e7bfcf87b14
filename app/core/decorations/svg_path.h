#pragma once
// A small reader of SVG path data for the provider marks: the commands M, L, H, V, C, S and Z,
// absolute and relative. Numbers may run together ("1.5.5" is 1.5 and .5).
#include <QPainterPath>
#include <QStringView>

namespace zirvel {

QPainterPath parseSvgPath(QStringView text);

}  // namespace zirvel
