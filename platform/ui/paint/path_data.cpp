#include "platform/ui/paint/path_data.h"

#include <QPainter>
#include <charconv>
#include <cmath>

namespace platform::ui {

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u',' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Reader {
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {
    }

    void skipSeparators()
    {
        while (m_pos < m_text.size() && isSeparator(m_text[m_pos]))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }
    QChar peek() const { return m_text[m_pos]; }
    QChar take() { return m_text[m_pos++]; }
    qsizetype pos() const { return m_pos; }

    double number()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        std::string digits;
        if (m_pos < m_text.size() && (peek() == u'+' || peek() == u'-'))
            digits.push_back(char(take().unicode()));
        bool anyDigit = false;
        bool point = false;
        while (m_pos < m_text.size()) {
            const QChar c = peek();
            if (isDigit(c)) {
                anyDigit = true;
            } else if (c == u'.' && !point) {
                point = true;
            } else {
                break;
            }
            digits.push_back(char(take().unicode()));
        }
        if (!anyDigit)
            throw PathDataError(PathDataError::Kind::NumberExpected, m_pos);
        if (m_pos < m_text.size() && (peek() == u'e' || peek() == u'E')) {
            qsizetype look = m_pos + 1;
            if (look < m_text.size() && (m_text[look] == u'+' || m_text[look] == u'-'))
                ++look;
            if (look < m_text.size() && isDigit(m_text[look])) {
                while (m_pos < look)
                    digits.push_back(char(take().unicode()));
                while (m_pos < m_text.size() && isDigit(peek()))
                    digits.push_back(char(take().unicode()));
            }
        }
        if (digits.front() == '+')
            digits.erase(digits.begin());
        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (result.ec != std::errc())
            throw PathDataError(PathDataError::Kind::NumberExpected, start);
        return value;
    }

    bool flag()
    {
        skipSeparators();
        if (m_pos < m_text.size() && (peek() == u'0' || peek() == u'1'))
            return take() == u'1';
        throw PathDataError(PathDataError::Kind::ArcFlagExpected, m_pos);
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

bool isCommandLetter(QChar c)
{
    return ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) && c != u'e' && c != u'E';
}

// Cubic segments of at most a quarter turn each, for the unit-circle arc from theta over delta,
// mapped by the ellipse's radii, rotation and centre.
void appendCenterArc(QPainterPath& path, QPointF center, double rx, double ry, double phi,
                     double theta, double delta)
{
    const int segments = std::max(1, int(std::ceil(std::abs(delta) / (M_PI / 2) - 1e-9)));
    const double step = delta / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    auto map = [&](double x, double y) {
        const double ex = x * rx;
        const double ey = y * ry;
        return QPointF(center.x() + ex * cosPhi - ey * sinPhi,
                       center.y() + ex * sinPhi + ey * cosPhi);
    };
    double a = theta;
    for (int i = 0; i < segments; ++i) {
        const double b = (i + 1 == segments) ? theta + delta : a + step;
        const double ca = std::cos(a), sa = std::sin(a);
        const double cb = std::cos(b), sb = std::sin(b);
        path.cubicTo(map(ca - k * sa, sa + k * ca), map(cb + k * sb, sb - k * cb), map(cb, sb));
        a = b;
    }
}

} // namespace

PathDataError::PathDataError(Kind kind, qsizetype offset, QChar letter)
    : std::runtime_error("malformed path data")
    , kind(kind)
    , offset(offset)
    , letter(letter)
{
}

void appendEndpointArc(QPainterPath& path, QPointF to, double rx, double ry, double xAxisRotation,
                       bool largeArc, bool sweep)
{
    const QPointF from = path.currentPosition();
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    // Endpoint to centre parameterisation (SVG implementation notes).
    const double phi = qDegreesToRadians(xAxisRotation);
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (from.x() - to.x()) / 2;
    const double dy = (from.y() - to.y()) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double factor = std::sqrt(std::max(0.0, num / den));
    if (largeArc == sweep)
        factor = -factor;
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    const QPointF center(cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2,
                         sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2);
    const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
    const double theta = std::atan2(uy, ux);
    double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    if (!sweep && delta > 0)
        delta -= 2 * M_PI;
    else if (sweep && delta < 0)
        delta += 2 * M_PI;
    appendCenterArc(path, center, rx, ry, phi, theta, delta);
    // Land exactly on the end point, whatever rounding the curve math left.
    const int last = path.elementCount() - 1;
    path.setElementPositionAt(last, to.x(), to.y());
}

QPainterPath parsePathData(QStringView text)
{
    QPainterPath path;
    Reader r(text);
    QChar command;
    QPointF current;
    QPointF start;
    QPointF lastControl;
    enum class Curve { None, Cubic, Quadratic } previous = Curve::None;
    bool first = true;

    while (!r.atEnd()) {
        if (isCommandLetter(r.peek())) {
            command = r.take();
            if (first && command != u'M' && command != u'm')
                throw PathDataError(PathDataError::Kind::NotStartingWithMove, r.pos());
        } else if (command.isNull()) {
            throw PathDataError(PathDataError::Kind::NumberWithoutCommand, r.pos());
        }
        first = false;
        const bool relative = command.isLower();
        const QPointF base = relative ? current : QPointF();
        auto point = [&] {
            const double x = r.number();
            const double y = r.number();
            return base + QPointF(x, y);
        };
        Curve kind = Curve::None;
        switch (command.toUpper().unicode()) {
        case u'M':
            current = start = point();
            path.moveTo(current);
            command = relative ? u'l' : u'L';
            break;
        case u'L':
            current = point();
            path.lineTo(current);
            break;
        case u'H':
            current.setX(base.x() + r.number());
            path.lineTo(current);
            break;
        case u'V':
            current.setY(base.y() + r.number());
            path.lineTo(current);
            break;
        case u'C': {
            const QPointF c1 = point();
            const QPointF c2 = point();
            current = point();
            path.cubicTo(c1, c2, current);
            lastControl = c2;
            kind = Curve::Cubic;
            break;
        }
        case u'S': {
            const QPointF c1 = previous == Curve::Cubic ? 2 * current - lastControl : current;
            const QPointF c2 = point();
            current = point();
            path.cubicTo(c1, c2, current);
            lastControl = c2;
            kind = Curve::Cubic;
            break;
        }
        case u'Q': {
            const QPointF c = point();
            current = point();
            path.quadTo(c, current);
            lastControl = c;
            kind = Curve::Quadratic;
            break;
        }
        case u'T': {
            const QPointF c = previous == Curve::Quadratic ? 2 * current - lastControl : current;
            current = point();
            path.quadTo(c, current);
            lastControl = c;
            kind = Curve::Quadratic;
            break;
        }
        case u'A': {
            const double rx = r.number();
            const double ry = r.number();
            const double rotation = r.number();
            const bool large = r.flag();
            const bool sweep = r.flag();
            const QPointF to = point();
            appendEndpointArc(path, to, rx, ry, rotation, large, sweep);
            current = to;
            break;
        }
        case u'Z':
            path.closeSubpath();
            current = start;
            command = QChar();
            break;
        default:
            throw PathDataError(PathDataError::Kind::UnknownCommand, r.pos(), command);
        }
        previous = kind;
    }
    return path;
}

double qtDegreesFromClockwise(double radians)
{
    return -qRadiansToDegrees(radians);
}

void arcTo(QPainterPath& path, const QRectF& oval, double startAngle, double sweepAngle,
           bool forceMoveTo)
{
    if (forceMoveTo)
        path.arcMoveTo(oval, qtDegreesFromClockwise(startAngle));
    path.arcTo(oval, qtDegreesFromClockwise(startAngle), qtDegreesFromClockwise(sweepAngle));
}

void addArc(QPainterPath& path, const QRectF& oval, double startAngle, double sweepAngle)
{
    arcTo(path, oval, startAngle, sweepAngle, true);
}

void drawArc(QPainter* painter, const QRectF& oval, double startAngle, double sweepAngle,
             bool useCenter)
{
    QPainterPath path;
    if (useCenter) {
        path.moveTo(oval.center());
        arcTo(path, oval, startAngle, sweepAngle);
        path.closeSubpath();
    } else {
        addArc(path, oval, startAngle, sweepAngle);
    }
    painter->drawPath(path);
}

} // namespace platform::ui
