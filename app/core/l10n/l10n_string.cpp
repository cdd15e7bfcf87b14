#include "app/core/l10n/l10n_string.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_quote.h"
#include "platform/app/assets.h"
#include "platform/json/json_text.h"

#include <QFile>
#include <algorithm>
#include <boost/json.hpp>

namespace zirvel {

L10n& L10n::current()
{
    static L10n l10n;
    return l10n;
}

namespace {
QHash<QString, QString> readTable(const QString& code)
{
    QHash<QString, QString> table;
    QFile file(platform::app::assetPath(QStringLiteral("l10n/ui_%1.json").arg(code)));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QByteArray bytes = file.readAll();
    boost::json::error_code ec;
    const auto root = boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), ec);
    if (ec || !root.is_object())
        return table;
    for (const auto& [key, value] : root.as_object()) {
        const QString k = platform::jsontext::toQString(key);
        if (value.is_string()) {
            const auto& s = value.as_string();
            table.insert(k, platform::jsontext::toQString(s));
        } else {
            // Values that are not strings count by their text form.
            table.insert(k, QString::fromStdString(boost::json::serialize(value)));
        }
    }
    return table;
}
}  // namespace

QCoro::Task<void> L10n::load(const QString& code)
{
    m_table = code == u"mn" ? QHash<QString, QString>() : readTable(code);
    m_loaded = code;
    ++m_generation;
    co_return;
}

void L10n::setTable(const QString& languageCode, QHash<QString, QString> table)
{
    m_loaded = languageCode;
    m_table = std::move(table);
    ++m_generation;
}

QString L10n::translate(const QString& source) const
{
    if (!m_table.isEmpty()) {
        auto it = m_table.constFind(source);
        if (it != m_table.constEnd())
            return *it;
    }
    // A source text with a sense after " @" ("Хүч @stimulus") reads as its words in Mongolian.
    const qsizetype sense = source.indexOf(QLatin1String(" @"));
    return sense < 0 ? source : source.left(sense);
}

QString tr(const QString& source)
{
    return L10n::current().translate(source);
}

namespace {
QString fill(const QString& text, const QStringList& args)
{
    if (args.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
            if (close > i + 1) {
                const QStringView digits = QStringView(text).mid(i + 1, close - i - 1);
                bool allDigits = true;
                for (QChar c : digits)
                    allDigits = allDigits && c >= u'0' && c <= u'9';
                const int index = allDigits ? digits.toInt() : -1;
                if (allDigits && index < args.size()) {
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

}  // namespace

QString trArgs(const QString& source, const QStringList& args)
{
    return fill(tr(source), args);
}

int pluralFormIndex(const QString& languageCode, qint64 count)
{
    const qint64 n = count < 0 ? -count : count;
    const qint64 last = n % 10, lastTwo = n % 100;
    if (languageCode == u"ru")
        return last == 1 && lastTwo != 11                                    ? 0
               : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1
                                                                            : 2;
    if (languageCode == u"pl")
        return n == 1                                                        ? 0
               : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1
                                                                            : 2;
    if (languageCode == u"fr")
        return n <= 1 ? 0 : 1;
    if (languageCode == u"en" || languageCode == u"de" || languageCode == u"es"
        || languageCode == u"sv")
        return n == 1 ? 0 : 1;
    // Mongolian, Kazakh, Kyrgyz and Uzbek keep the noun as it is after a number.
    return 0;
}

QString trCount(const QString& source, qint64 count, const QStringList& args)
{
    const QStringList forms = tr(source).split(QLatin1Char('|'));
    const int index = pluralFormIndex(L10n::current().languageCode(), count);
    return fill(forms[std::min<qsizetype>(index, forms.size() - 1)],
                args.isEmpty() ? QStringList{QString::number(count)} : args);
}

QString quotedIn(const QString& languageCode, const QString& text)
{
    if (languageCode == u"en")
        return u"\u201C" + text + u"\u201D";
    if (languageCode == u"de")
        return u"\u201E" + text + u"\u201C";
    if (languageCode == u"pl")
        return u"\u201E" + text + u"\u201D";
    if (languageCode == u"sv")
        return u"\u201D" + text + u"\u201D";
    return u"\u00AB" + text + u"\u00BB";
}

QString quoted(const QString& text)
{
    return quotedIn(L10n::current().languageCode(), text);
}

}  // namespace zirvel
