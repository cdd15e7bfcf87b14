#include "app/data/glossary/bio_glossary.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"

#include <QRegularExpression>
#include <algorithm>
#include <boost/json/parse.hpp>

namespace zirvel::glossary {
namespace json = boost::json;
namespace {

const QRegularExpression& topicIdRe()
{
    static const QRegularExpression re(QStringLiteral("^bio-topic-(\\d+)-(\\d+)$"));
    return re;
}

// Unicode white space counts as \s, so a no-break space before the brackets is no part of the
// headword.
const QRegularExpression& qualifierRe()
{
    static const QRegularExpression re(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)\\s*$"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

json::value decode(const QString& text, const char* what)
{
    const QByteArray utf8 = text.toUtf8();
    json::error_code ec;
    json::value v = json::parse(json::string_view(utf8.constData(), size_t(utf8.size())), ec);
    if (ec)
        throw DataFormatError(std::string(what) + ": " + ec.message());
    return v;
}

const json::value* member(const json::object& o, std::string_view key)
{
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &it->value();
}

// The text form of a member; empty when it is absent or null.
QString textOf(const json::object& o, std::string_view key)
{
    const json::value* v = member(o, key);
    return v == nullptr || v->is_null() ? QString() : jsonf::scalarText(*v);
}

// "_id", or "id" when "_id" is absent or null.
QString idOf(const json::object& o)
{
    const json::value* v = member(o, "_id");
    return v != nullptr && !v->is_null() ? jsonf::scalarText(*v) : textOf(o, "id");
}

std::optional<int> truncatedNumber(const json::value* v)
{
    if (v == nullptr || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}

QStringList textList(const json::object& o, std::string_view key)
{
    QStringList out;
    const json::value* v = member(o, key);
    if (v == nullptr || !v->is_array())
        return out;
    for (const json::value& e : v->as_array()) {
        if (!e.is_string())
            continue;
        const QString s = jsonf::text(e.as_string()).trimmed();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

std::optional<GlossaryLevel> levelOfCode(const QString& code)
{
    for (GlossaryLevel l : kGlossaryLevels) {
        if (levelCode(l) == code)
            return l;
    }
    return std::nullopt;
}

}  // namespace

QString levelCode(GlossaryLevel level)
{
    switch (level) {
    case GlossaryLevel::basic: return QStringLiteral("S");
    case GlossaryLevel::medium: return QStringLiteral("D");
    case GlossaryLevel::advanced: return QStringLiteral("G");
    }
    return QStringLiteral("D");
}

QString levelLabel(GlossaryLevel level)
{
    switch (level) {
    // Not the chemistry's "Суурь" (a base): a level of its own, so no language reads "Bases".
    case GlossaryLevel::basic: return QStringLiteral("Суурь түвшин");
    case GlossaryLevel::medium: return QStringLiteral("Дунд");
    case GlossaryLevel::advanced: return QStringLiteral("Гүнзгий");
    }
    return QStringLiteral("Дунд");
}

std::optional<std::pair<int, int>> parseBioTopicId(const QString& id)
{
    const QRegularExpressionMatch m = topicIdRe().match(id);
    if (!m.hasMatch())
        return std::nullopt;
    bool okG = false, okN = false;
    const int g = m.captured(1).toInt(&okG), n = m.captured(2).toInt(&okN);
    if (!okG || !okN)
        return std::nullopt;  // more digits than an int holds
    return std::pair{g, n};
}

GlossaryTerm GlossaryTerm::make(QString id, QString term, QString definition, GlossaryLevel level,
                                QStringList topics, QStringList see, QStringList also,
                                std::optional<int> minAge, bool latinGlossary)
{
    GlossaryTerm t;
    t.id = std::move(id);
    t.term = std::move(term);
    t.definition = std::move(definition);
    t.level = level;
    t.topics = std::move(topics);
    t.see = std::move(see);
    t.also = std::move(also);
    t.minAge = minAge;
    const QRegularExpressionMatch m = qualifierRe().match(t.term);
    if (m.hasMatch()) {
        t.headword = m.captured(1);
        t.qualifier = m.captured(2).trimmed();
    } else {
        t.headword = t.term;
    }
    t.sortKey = search::glossarySortKey(t.term);
    t.letter = search::glossaryLetterOf(t.term, latinGlossary);
    for (const QString& topic : t.topics) {
        if (const auto parsed = parseBioTopicId(topic))
            t.groupNumbers.push_back(parsed->first);
    }
    return t;
}

QString GlossaryTerm::debugText() const
{
    return QStringLiteral("GlossaryTerm(") + id + QStringLiteral(", ") + term + QStringLiteral(")");
}

QString GlossaryTopic::code() const
{
    return QStringLiteral("%1.%2").arg(groupNumber).arg(number);
}

BioGlossary BioGlossary::parse(const QString& glossaryText, const std::optional<QString>& groupsText,
                               const std::optional<QString>& topicsText)
{
    BioGlossary g;
    const json::value root = decode(glossaryText, "glossary.json");
    // Decode the companions up front, so that a broken one fails the whole read.
    const std::optional<json::value> topicsRoot =
        topicsText ? std::optional(decode(*topicsText, "topics.json")) : std::nullopt;
    const std::optional<json::value> groupsRoot =
        groupsText ? std::optional(decode(*groupsText, "groups.json")) : std::nullopt;

    static const json::array kNone;
    const json::array* items = &kNone;
    if (root.is_array())
        items = &root.as_array();
    else
        g.m_warnings << tr(QStringLiteral("glossary.json: дээд түвшин нь жагсаалт биш"));

    QStringList termTexts;
    for (const json::value& e : *items) {
        if (e.is_object())
            termTexts << textOf(e.as_object(), "term").trimmed();
    }
    g.m_latin = search::glossaryIsLatin(termTexts);

    std::vector<GlossaryTerm> accepted;
    QHash<QString, qsizetype> byId;
    for (size_t i = 0; i < items->size(); ++i) {
        const json::value& e = (*items)[i];
        const QString index = QString::number(i);
        if (!e.is_object()) {
            g.m_warnings << trArgs(QStringLiteral("#{0}: объект биш"), {index});
            continue;
        }
        const json::object& o = e.as_object();
        const QString id = textOf(o, "id").trimmed();
        const QString term = textOf(o, "term").trimmed();
        const QString def = textOf(o, "def").trimmed();
        if (id.isEmpty() || term.isEmpty() || def.isEmpty()) {
            g.m_warnings << trArgs(QStringLiteral("#{0} ({1}): id, term эсвэл def хоосон — алгассан"),
                                   {index, id});
            continue;
        }
        if (byId.contains(id)) {
            g.m_warnings << trArgs(QStringLiteral("{0}: давхардсан id — хоёр дахийг алгассан"), {id});
            continue;
        }
        const json::value* levelValue = member(o, "level");
        const std::optional<GlossaryLevel> level =
            levelValue != nullptr && levelValue->is_string()
                ? levelOfCode(jsonf::text(levelValue->as_string()))
                : std::nullopt;
        if (!level) {
            const QString raw =
                levelValue == nullptr ? QStringLiteral("null") : jsonf::scalarText(*levelValue);
            g.m_warnings << trArgs(QStringLiteral("{0}: танихгүй түвшин «{1}» — Дунд гэж үзэв"),
                                   {id, raw});
        }
        GlossaryTerm t = GlossaryTerm::make(id, term, def, level.value_or(GlossaryLevel::medium),
                                            textList(o, "topics"), textList(o, "see"),
                                            textList(o, "also"), truncatedNumber(member(o, "minAge")),
                                            g.m_latin);
        if (t.topics.isEmpty())
            g.m_warnings << trArgs(QStringLiteral("{0}: сэдэвгүй"), {id});
        byId.insert(id, qsizetype(accepted.size()));
        accepted.push_back(std::move(t));
    }

    // A term spelled as a term it sends the reader to names the same word in this language (the
    // Latin abbreviation of a language that writes it so itself): it gives way to that term, and
    // links to it lead there.
    QHash<QString, QString> mergedInto;
    for (const GlossaryTerm& t : accepted) {
        for (const QString& s : t.see) {
            const auto it = byId.constFind(s);
            if (s == t.id || it == byId.cend() || mergedInto.contains(s))
                continue;
            if (accepted[size_t(*it)].term.trimmed().compare(t.term.trimmed(), Qt::CaseInsensitive) == 0) {
                mergedInto.insert(t.id, s);
                break;
            }
        }
    }
    if (!mergedInto.isEmpty()) {
        std::vector<GlossaryTerm> kept;
        for (GlossaryTerm& t : accepted)
            if (!mergedInto.contains(t.id))
                kept.push_back(std::move(t));
        accepted = std::move(kept);
        byId.clear();
        for (size_t i = 0; i < accepted.size(); ++i)
            byId.insert(accepted[i].id, qsizetype(i));
        for (GlossaryTerm& t : accepted)
            for (QString& s : t.see)
                s = mergedInto.value(s, s);
    }

    // Related terms name only other terms that exist.
    for (GlossaryTerm& t : accepted) {
        QStringList removed;
        QStringList kept;
        for (const QString& s : t.see) {
            if (s == t.id || !byId.contains(s)) {
                removed << s;
            } else {
                kept << s;
            }
        }
        if (!removed.isEmpty()) {
            g.m_warnings << trArgs(QStringLiteral("{0}: see → {1} (байхгүй эсвэл өөрөө) — хассан"),
                                   {t.id, removed.join(QStringLiteral(", "))});
            t.see = kept;
        }
    }

    // Alphabetical order; equal keys by the texts' code units, then in file order.
    std::vector<GlossaryTerm> sorted = accepted;
    std::stable_sort(sorted.begin(), sorted.end(), [](const GlossaryTerm& a, const GlossaryTerm& b) {
        const int c = search::compareMnKeys(a.sortKey, b.sortKey);
        return c != 0 ? c < 0 : QString::compare(a.term, b.term) < 0;
    });
    int moved = 0;
    for (size_t i = 0; i < sorted.size(); ++i)
        moved += sorted[i].id != accepted[i].id;
    if (moved > 0 && !g.m_latin)
        g.m_warnings << trArgs(QStringLiteral("файлын дараалал монгол цагаан толгойноос {0} байрлалд "
                                              "зөрсөн (дэлгэц дахин эрэмбэлнэ)"),
                               {QString::number(moved)});
    g.m_terms = std::move(sorted);
    for (size_t i = 0; i < g.m_terms.size(); ++i)
        g.m_byId.insert(g.m_terms[i].id, qsizetype(i));

    if (topicsRoot) {
        if (topicsRoot->is_array()) {
            for (const json::value& e : topicsRoot->as_array()) {
                if (!e.is_object())
                    continue;
                const json::object& o = e.as_object();
                GlossaryTopic topic;
                topic.id = idOf(o);
                const auto parsed = parseBioTopicId(topic.id);
                if (!parsed)
                    continue;
                topic.groupNumber = parsed->first;
                topic.number = parsed->second;
                topic.title = textOf(o, "title");
                if (const json::value* slug = member(o, "slug"); slug != nullptr && !slug->is_null()) {
                    if (slug->is_object()) {
                        const json::value* current = member(slug->as_object(), "current");
                        if (current != nullptr && !current->is_null())
                            topic.slug = jsonf::scalarText(*current);
                    } else {
                        topic.slug = jsonf::scalarText(*slug);
                    }
                }
                g.m_topics.insert_or_assign(topic.id, topic);
            }
        }
        for (const GlossaryTerm& t : g.m_terms) {
            for (const QString& topic : t.topics) {
                if (!g.m_topics.contains(topic))
                    g.m_warnings << trArgs(QStringLiteral("{0}: сэдэв {1} topics.json-д алга"),
                                           {t.id, topic});
            }
        }
    }

    if (groupsRoot && groupsRoot->is_array()) {
        for (const json::value& e : groupsRoot->as_array()) {
            if (!e.is_object())
                continue;
            const json::object& o = e.as_object();
            const json::value* order = member(o, "order");
            if (order == nullptr || !jsonf::isNumber(*order))
                continue;
            GlossaryGroup group;
            group.id = idOf(o);
            group.order = jsonf::truncated(*order);
            group.title = textOf(o, "title");
            group.minAge = truncatedNumber(member(o, "minAge"));
            g.m_groups.insert_or_assign(group.order, group);
        }
    }

    for (size_t i = 0; i < g.m_terms.size(); ++i)
        g.m_senses[g.m_terms[i].headword.toLower()].push_back(qsizetype(i));
    for (auto it = g.m_senses.begin(); it != g.m_senses.end();) {
        if (it->size() < 2)
            it = g.m_senses.erase(it);
        else
            ++it;
    }
    return g;
}

const GlossaryTerm* BioGlossary::find(const QString& id) const
{
    const qsizetype i = m_byId.value(id, -1);
    return i < 0 ? nullptr : &m_terms[size_t(i)];
}

QString BioGlossary::topicLabel(const QString& topicId) const
{
    const auto it = m_topics.find(topicId);
    if (it != m_topics.end() && !it->second.title.isEmpty())
        return it->second.code() + QLatin1Char(' ') + it->second.title;
    if (const auto parsed = parseBioTopicId(topicId))
        return trArgs(QStringLiteral("Сэдэв {0}.{1}"),
                      {QString::number(parsed->first), QString::number(parsed->second)});
    return topicId;
}

std::vector<const GlossaryTerm*> BioGlossary::sensesOf(const GlossaryTerm& term) const
{
    std::vector<const GlossaryTerm*> out;
    const auto it = m_senses.constFind(term.headword.toLower());
    if (it == m_senses.constEnd()) {
        out.push_back(&term);
        return out;
    }
    for (qsizetype i : *it)
        out.push_back(&m_terms[size_t(i)]);
    return out;
}

}  // namespace zirvel::glossary
