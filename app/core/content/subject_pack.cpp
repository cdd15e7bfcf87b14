#include "app/core/content/subject_pack.h"

#include "app/core/content/content_files.h"
#include "app/core/json/json_fields.h"
#include "platform/app/hashing.h"

#include <QRegularExpression>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace zirvel {

namespace content_rules {

namespace {
const QRegularExpression& hashRe()
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{64}$"));
    return re;
}
const QRegularExpression& fileRe()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]{1,200}$"));
    return re;
}
}  // namespace

bool validKey(const QString& key)
{
    return key.startsWith(QLatin1String("assets/")) && !key.contains(QLatin1String(".."));
}

bool validHash(const QString& hash)
{
    return hashRe().match(hash).hasMatch();
}

std::optional<PackFile> parseEntry(const boost::json::value& entry)
{
    const auto* array = entry.if_array();
    if (!array || array->size() < 3)
        return std::nullopt;
    const auto& a = *array;
    if (!a[0].is_string() || !a[2].is_string())
        return std::nullopt;
    PackFile file;
    file.hash = jsonText(a[0]);
    file.name = jsonText(a[2]);
    if (!validHash(file.hash) || !fileRe().match(file.name).hasMatch())
        return std::nullopt;
    // Sizes are summed against the download limit: one above it could only make the sum wrap.
    if (!a[1].is_int64() || a[1].get_int64() < 0 || a[1].get_int64() > kMaxDownloadBytes)
        return std::nullopt;
    file.size = a[1].get_int64();
    if (a.size() >= 4) {
        const auto& g = a[3];
        file.gzip =
            (g.is_int64() && g.get_int64() == 1) || (g.is_double() && g.get_double() == 1.0);
    }
    return file;
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    QDateTime at = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    return at;
}

bool isAfter(const QString& text, const std::optional<QDateTime>& than)
{
    if (!than)
        return false;
    const auto at = parseDateTime(text);
    return at && at->toMSecsSinceEpoch() > than->toMSecsSinceEpoch();
}

QString isoText(const QDateTime& at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace content_rules

const char* packTierName(PackTier tier)
{
    return tier == PackTier::free ? "free" : "full";
}

QString packIdOf(const QByteArray& manifestText)
{
    return platform::app::sha256Hex(manifestText).left(24);
}

bool isValidPackId(const QString& id)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{16,64}$"));
    return re.match(id).hasMatch();
}

namespace {
bool inScope(const QString& path, const Subject& subject)
{
    const QString& prefix = subject.dataPrefix;
    if (prefix.isEmpty())
        return false;
    if (path.startsWith(QStringLiteral("assets/data/") + prefix))
        return true;
    if (path.startsWith(subject.imageRoot + QLatin1Char('/')))
        return true;
    static const QRegularExpression mirrorRe(QStringLiteral("^assets/data/[a-z]{2}/"));
    return mirrorRe.match(path).hasMatch() && path.mid(15).startsWith(prefix);
}
}  // namespace

std::optional<SubjectPack> SubjectPack::parse(const boost::json::value& json,
                                              const Subject& subject)
{
    const auto* obj = json.if_object();
    if (!obj)
        return std::nullopt;
    const auto* subjectId = obj->if_contains("subject");
    const auto* schema = obj->if_contains("schema");
    const auto* publishedAt = obj->if_contains("publishedAt");
    const auto* base = obj->if_contains("base");
    const auto* files = obj->if_contains("files");
    if (!subjectId || jsonText(*subjectId) != subject.id || !subjectId->is_string())
        return std::nullopt;
    if (!schema || !schema->is_int64() || !publishedAt || !publishedAt->is_string() || !base
        || !base->is_string() || !files || !files->is_object())
        return std::nullopt;
    SubjectPack pack;
    pack.schema = schema->get_int64();
    pack.publishedAt = jsonText(*publishedAt);
    pack.base = jsonText(*base);
    if (!content_rules::parseDateTime(pack.publishedAt))
        return std::nullopt;
    for (const auto& member : files->as_object()) {
        const QString key = jsonf::text(member.key());
        if (!content_rules::validKey(key))
            return std::nullopt;
        auto file = content_rules::parseEntry(member.value());
        if (!file)
            return std::nullopt;
        if (inScope(key, subject))
            pack.files.emplace_back(key, std::move(*file));
    }
    return pack;
}

}  // namespace zirvel
