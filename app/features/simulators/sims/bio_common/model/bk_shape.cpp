#include "app/features/simulators/sims/bio_common/model/bk_shape.h"

#include "app/features/simulators/sims/bio_common/model/bk_text.h"
#include "platform/ui/paint/path_data.h"
#include "platform/ui/paint/path_measure.h"

#include <QTransform>
#include <charconv>
#include <optional>

namespace zirvel::bio {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// [+-] digits [. digits] | [+-] . digits, then an optional exponent with digits.
bool isDecimal(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(t[i]))
        ++i, ++digits;
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        qsizetype exponent = 0;
        while (i < n && isDigit(t[i]))
            ++i, ++exponent;
        if (exponent == 0)
            return false;
    }
    return i == n;
}

double parseDecimal(QStringView token)
{
    if (!isDecimal(token))
        throw BkFormatError(QStringLiteral("Invalid double"), token.toString());
    QByteArray latin = token.toLatin1();
    if (latin.startsWith('+'))
        latin.remove(0, 1);
    double value = 0;
    const auto result = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    if (result.ec != std::errc())
        throw BkFormatError(QStringLiteral("Invalid double"), token.toString());
    return value;
}

QString reasonOf(const platform::ui::PathDataError& e)
{
    using Kind = platform::ui::PathDataError::Kind;
    switch (e.kind) {
    case Kind::NumberWithoutCommand:
        return bkText(QStringLiteral("тушаалгүй тоо"));
    case Kind::NotStartingWithMove:
        return bkText(QStringLiteral("M-ээр эхлээгүй"));
    case Kind::UnknownCommand:
        return bkTextArgs(QStringLiteral("үл мэдэх тушаал {0}"), {bkText(QString(e.letter))});
    case Kind::NumberExpected:
        return bkText(QStringLiteral("тоо хүлээсэн"));
    case Kind::ArcFlagExpected:
        return bkText(QStringLiteral("нумын туг (0/1) хүлээсэн"));
    }
    return {};
}

double at(const std::vector<double>& numbers, std::size_t i)
{
    return numbers.at(i);
}

QPainterPath geometryOf(const QString& piece)
{
    QPainterPath path;
    if (piece.startsWith(u'O')) {
        const auto n = bkNumbers(QStringView(piece).mid(1));
        const double cx = at(n, 0), cy = at(n, 1), rx = at(n, 2), ry = at(n, 3);
        path.addEllipse(QPointF(cx, cy), rx, ry);
    } else if (piece.startsWith(u'R')) {
        const auto n = bkNumbers(QStringView(piece).mid(1));
        const QRectF rect(at(n, 0), at(n, 1), at(n, 2), at(n, 3));
        // The radii come as a pair: a rectangle given four numbers is a plain one.
        const double rx = n.size() > 4 ? at(n, 4) : 0;
        const double ry = n.size() > 4 ? at(n, 5) : 0;
        if (rx > 0 && ry > 0)
            path.addRoundedRect(rect, rx, ry);
        else
            path.addRect(rect);
    } else {
        path = bkParsePath(piece);
    }
    return path;
}

QPainterPath partOf(const QString& part)
{
    const QStringList pieces = part.split(u';');
    QPainterPath path = geometryOf(pieces.back());
    bool evenOdd = false;
    std::vector<double> dashes;
    std::optional<QTransform> transform;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString& flag = pieces[i];
        if (flag == QLatin1String("E")) {
            evenOdd = true;
        } else if (flag.startsWith(u'D')) {
            dashes = bkNumbers(QStringView(flag).mid(1));
        } else if (flag.startsWith(u'T')) {
            const auto m = bkNumbers(QStringView(flag).mid(1));
            transform = QTransform(at(m, 0), at(m, 1), at(m, 2), at(m, 3), at(m, 4), at(m, 5));
        } else {
            throw BkFormatError(QStringLiteral("bkShape: үл мэдэх туг \"")  // l10n: source only
                                + flag + u'"');
        }
    }
    if (!dashes.empty())
        path = bkDashed(path, dashes);
    if (transform)
        path = transform->map(path);
    path.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    return path;
}

}  // namespace

BkFormatError::BkFormatError(const QString& message, const QString& source, qsizetype offset)
    : std::runtime_error(message.toStdString())
    , message(message)
    , source(source)
    , offset(offset)
{
}

std::vector<double> bkNumbers(QStringView text)
{
    std::vector<double> out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (text[i].isSpace() || text[i] == u','))
            ++i;
        const qsizetype start = i;
        while (i < n && !text[i].isSpace() && text[i] != u',')
            ++i;
        if (i > start)
            out.push_back(parseDecimal(text.mid(start, i - start)));
    }
    return out;
}

QPainterPath bkParsePath(const QString& text)
{
    try {
        QPainterPath path = platform::ui::parsePathData(text);
        path.setFillRule(Qt::WindingFill);
        return path;
    } catch (const platform::ui::PathDataError& e) {
        throw BkFormatError(QStringLiteral("bkParsePath: ") + reasonOf(e), text, e.offset);
    }
}

QPainterPath bkDashed(const QPainterPath& path, const std::vector<double>& dashes)
{
    return platform::ui::dashPath(path, dashes);
}

QPainterPath bkShape(const QString& text)
{
    if (!text.contains(u'|'))
        return partOf(text);
    QPainterPath path;
    for (const QString& part : text.split(u'|'))
        path.addPath(partOf(part));
    path.setFillRule(Qt::WindingFill);
    return path;
}

}  // namespace zirvel::bio
