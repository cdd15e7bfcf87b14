#pragma once
// The reader of the lab kit's own outline strings: a subset of SVG path data (M L H V Q C A Z,
// absolute and relative, implicit repetition). It is not the general path-data parser: it reads
// only fixed text built into the kit, and keeps that text's reading exactly. Anything else is
// skipped between tokens, so S and T are ignored, "1e-3" reads as 1 and -3, and an arc's
// rotation is read but not applied.
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <stdexcept>

namespace zirvel {

class LabSvgPathError : public std::runtime_error {
public:
    enum class Kind {
        MissingNumber,     // the outline ends inside a command
        BadNumber,         // a command letter where a number belongs
        NumberAfterClose,  // a number straight after Z
    };
    LabSvgPathError(Kind kind, const QString& message);
    Kind kind;
};

// The token pattern: a command letter of the subset, or a number.
const QRegularExpression& labSvgTokens();

// A new path for the outline. Throws LabSvgPathError and never returns a partial path.
QPainterPath labSvgPath(const QString& data);

}  // namespace zirvel
