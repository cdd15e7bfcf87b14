#include "app/core/l10n/l10n_string.h"

namespace zirvel {

L10n& L10n::current()
{
    static L10n l10n;
    return l10n;
}

void L10n::setTable(const QString& languageCode, QHash<QString, QString> table)
{
    m_code = languageCode;
    m_table = std::move(table);
    ++m_generation;
}

QString L10n::translate(const QString& source) const
{
    if (m_table.isEmpty())
        return source;
    auto it = m_table.constFind(source);
    return it == m_table.constEnd() || it->isEmpty() ? source : *it;
}

QString tr(const QString& source)
{
    return L10n::current().translate(source);
}

QString trArgs(const QString& source, const QStringList& args)
{
    const QString text = tr(source);
    QString out;
    out.reserve(text.size());
    // One pass, so an argument that itself contains "{1}" is never filled again.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
            if (close > i + 1) {
                bool ok = false;
                const int index = text.mid(i + 1, close - i - 1).toInt(&ok);
                if (ok && index >= 0 && index < args.size()
                    && text.mid(i + 1, close - i - 1).front().isDigit()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace zirvel
