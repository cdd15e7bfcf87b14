#include "app/core/decorations/svg_path.h"

#include <QRegularExpression>
#include <optional>

namespace zirvel {

QPainterPath parseSvgPath(QStringView text)
{
    static const QRegularExpression tokenPattern(
        QStringLiteral(R"([MmLlHhVvCcSsZz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?)"));
    struct Token {
        QChar command;  // null for a number
        double number = 0;
    };
    std::vector<Token> tokens;
    for (auto it = tokenPattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QStringView piece = match.capturedView();
        if (piece.size() == 1 && piece[0].isLetter())
            tokens.push_back({piece[0], 0});
        else
            tokens.push_back({QChar(), piece.toDouble()});
    }

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);  // SVG's default fill rule
    QChar command = u'M';
    QPointF current, start;
    std::optional<QPointF> lastControl;
    size_t i = 0;
    const auto has = [&](size_t n) {
        if (i + n > tokens.size())
            return false;
        for (size_t k = 0; k < n; ++k)
            if (!tokens[i + k].command.isNull())
                return false;
        return true;
    };
    const auto next = [&] { return tokens[i++].number; };
    // Two reads in sequence (the order of arguments in one call is unspecified).
    const auto point = [&](QPointF origin) {
        const double x = next();
        const double y = next();
        return origin + QPointF(x, y);
    };
    while (i < tokens.size()) {
        if (!tokens[i].command.isNull()) {
            command = tokens[i++].command;
            if (command.toUpper() != u'Z')
                continue;
        }
        const bool relative = command.isLower();
        const QPointF base = relative ? current : QPointF();
        switch (command.toUpper().unicode()) {
        case u'M':
            if (!has(2))
                return path;
            current = point(base);
            path.moveTo(current);
            start = current;
            lastControl.reset();
            command = relative ? u'l' : u'L';
            break;
        case u'L':
            if (!has(2))
                return path;
            current = point(base);
            path.lineTo(current);
            lastControl.reset();
            break;
        case u'H':
            if (!has(1))
                return path;
            current.setX((relative ? current.x() : 0) + next());
            path.lineTo(current);
            lastControl.reset();
            break;
        case u'V':
            if (!has(1))
                return path;
            current.setY((relative ? current.y() : 0) + next());
            path.lineTo(current);
            lastControl.reset();
            break;
        case u'C': {
            if (!has(6))
                return path;
            const QPointF c1 = point(base);
            const QPointF c2 = point(base);
            const QPointF to = point(base);
            path.cubicTo(c1, c2, to);
            lastControl = c2;
            current = to;
            break;
        }
        case u'S': {
            if (!has(4))
                return path;
            const QPointF c1 = lastControl ? 2 * current - *lastControl : current;
            const QPointF c2 = point(base);
            const QPointF to = point(base);
            path.cubicTo(c1, c2, to);
            lastControl = c2;
            current = to;
            break;
        }
        case u'Z':
            path.closeSubpath();
            current = start;
            lastControl.reset();
            // Numbers straight after Z are malformed: skip them.
            while (i < tokens.size() && tokens[i].command.isNull())
                ++i;
            break;
        default:
            ++i;
            break;
        }
    }
    return path;
}

}  // namespace zirvel
