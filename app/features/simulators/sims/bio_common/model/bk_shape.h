#pragma once
// The figure kit's shape strings. A shape string is one or more parts joined by "|"; a part is
// flags each ended by ";" and then one geometry: "O cx cy rx ry" (an oval), "R x y w h [rx ry]"
// (a rectangle, rounded when both radii are positive) or path data. Flags: "E" (even-odd fill),
// "D" and a list of on and off lengths (dashes, measured along the untransformed geometry),
// "T a b c d e f" (x' = a·x + c·y + e, y' = b·x + d·y + f). Numbers are separated by blanks or
// commas.
#include <QPainterPath>
#include <QString>
#include <stdexcept>
#include <vector>

namespace zirvel::bio {

// A malformed shape string or path data. `offset` is -1 where the message names no place.
class BkFormatError : public std::runtime_error {
public:
    BkFormatError(const QString& message, const QString& source = {}, qsizetype offset = -1);

    QString message;
    QString source;
    qsizetype offset;
};

// Path data of SVG (M L H V C S Q T A Z, absolute and relative). Throws BkFormatError with the
// translated reason after "bkParsePath: ", the whole text as source and the offset.
QPainterPath bkParsePath(const QString& text);

// A shape string as one path (non-zero fill unless a single part says "E"). Throws BkFormatError
// for an unknown flag or a bad number, std::out_of_range when an oval, rectangle or transform
// lacks a number.
QPainterPath bkShape(const QString& text);

// The "on" pieces of an on/off pattern along every contour, each contour starting the pattern
// afresh; the path itself when the pattern is empty or its sum is not positive.
QPainterPath bkDashed(const QPainterPath& path, const std::vector<double>& dashes);

// A number list: blanks and commas separate, empty tokens are skipped. Throws BkFormatError
// "Invalid double" with the token as source.
std::vector<double> bkNumbers(QStringView text);

}  // namespace zirvel::bio
