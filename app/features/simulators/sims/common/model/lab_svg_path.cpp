#include "app/features/simulators/sims/common/model/lab_svg_path.h"

#include "platform/ui/paint/path_data.h"

#include <QStringList>

namespace zirvel {

LabSvgPathError::LabSvgPathError(Kind k, const QString& message)
    : std::runtime_error(message.toStdString())
    , kind(k)
{
}

const QRegularExpression& labSvgTokens()
{
    static const QRegularExpression pattern(
        QStringLiteral("[MmLlHhVvQqCcAaZz]|-?(?:\\d+\\.?\\d*|\\.\\d+)"));
    return pattern;
}

namespace {

bool isCommand(const QString& token)
{
    return token.size() == 1 && token.front().isLetter();
}

class Reader {
public:
    explicit Reader(const QString& data)
        : m_data(data)
    {
        auto it = labSvgTokens().globalMatch(data);
        while (it.hasNext())
            m_tokens << it.next().captured();
    }

    QPainterPath read()
    {
        QPainterPath path;
        QChar cmd = QLatin1Char('M');
        QPointF cur, start;
        while (m_i < m_tokens.size()) {
            if (isCommand(m_tokens[m_i]))
                cmd = m_tokens[m_i++].front();
            else if (cmd.toUpper() == QLatin1Char('Z'))
                throw LabSvgPathError(LabSvgPathError::Kind::NumberAfterClose,
                                      QStringLiteral("Z-ийн дараа тоо: ")  // l10n: source only
                                          + m_data);
            const bool relative = cmd == cmd.toLower();
            const QPointF o = relative ? cur : QPointF();
            switch (cmd.toUpper().unicode()) {
            case 'M': {
                need(2);
                cur = start = o + QPointF(num(0), num(1));
                path.moveTo(cur);
                cmd = relative ? QLatin1Char('l') : QLatin1Char('L');
                m_i += 2;
                break;
            }
            case 'L':
                need(2);
                cur = o + QPointF(num(0), num(1));
                path.lineTo(cur);
                m_i += 2;
                break;
            case 'H':
                need(1);
                cur = QPointF(o.x() + num(0), cur.y());
                path.lineTo(cur);
                m_i += 1;
                break;
            case 'V':
                need(1);
                cur = QPointF(cur.x(), o.y() + num(0));
                path.lineTo(cur);
                m_i += 1;
                break;
            case 'Q': {
                need(4);
                const QPointF c = o + QPointF(num(0), num(1));
                cur = o + QPointF(num(2), num(3));
                path.quadTo(c, cur);
                m_i += 4;
                break;
            }
            case 'C': {
                need(6);
                const QPointF c1 = o + QPointF(num(0), num(1));
                const QPointF c2 = o + QPointF(num(2), num(3));
                cur = o + QPointF(num(4), num(5));
                path.cubicTo(c1, c2, cur);
                m_i += 6;
                break;
            }
            case 'A': {
                need(7);
                const double rx = num(0), ry = num(1);
                num(2);  // the rotation is read and not applied
                const bool large = num(3) != 0, sweep = num(4) != 0;
                cur = o + QPointF(num(5), num(6));
                if (path.elementCount() == 0)
                    path.moveTo(0, 0);
                platform::ui::appendEndpointArc(path, cur, rx, ry, 0, large, sweep);
                m_i += 7;
                break;
            }
            case 'Z':
                path.closeSubpath();
                cur = start;
                break;
            default:
                break;
            }
        }
        return path;
    }

private:
    void need(int count) const
    {
        if (m_i + count > m_tokens.size())
            throw LabSvgPathError(LabSvgPathError::Kind::MissingNumber,
                                  QStringLiteral("missing number in outline: ") + m_data);
    }

    double num(int at) const
    {
        bool ok = false;
        const double v = m_tokens[m_i + at].toDouble(&ok);
        if (!ok)
            throw LabSvgPathError(LabSvgPathError::Kind::BadNumber,
                                  QStringLiteral("not a number: ") + m_tokens[m_i + at]);
        return v;
    }

    const QString& m_data;
    QStringList m_tokens;
    qsizetype m_i = 0;
};

}  // namespace

QPainterPath labSvgPath(const QString& data)
{
    return Reader(data).read();
}

}  // namespace zirvel
