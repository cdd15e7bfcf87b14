#pragma once
// Pack manifests: the files of a pack subject's downloadable content, and the entry rules shared
// with the base content manifest.
#include "app/core/subjects/subject.h"

#include <QDateTime>
#include <QString>
#include <boost/json/value.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// Whole-request limit for a missing-files set: 600 MiB. A single entry above it is refused when
// the manifest is read.
inline constexpr qint64 kMaxDownloadBytes = 629145600;

struct PackFile {
    QString hash;
    qint64 size = 0;
    QString name;
    bool gzip = false;
    bool operator==(const PackFile&) const = default;
};

// Asset path -> file, in manifest order.
using PackFiles = std::vector<std::pair<QString, PackFile>>;

// What a pack can be asked for. Every tier is served as the whole pack.
enum class PackTier { free, full };
const char* packTierName(PackTier tier);

struct SubjectPack {
    qint64 schema = 0;
    QString publishedAt;
    QString base;
    // Only the entries in the subject's scope.
    PackFiles files;

    // None unless the manifest is valid for the subject (any invalid entry rejects it, also one
    // outside the subject's scope).
    static std::optional<SubjectPack> parse(const boost::json::value& json, const Subject& subject);
};

// An id of a stored pack manifest: the first 24 hex digits of the SHA-256 of its UTF-8 text.
QString packIdOf(const QByteArray& manifestText);
// Readers accept only ids of 16 to 64 lower-case hex digits.
bool isValidPackId(const QString& id);

namespace content_rules {
// "assets/..." without "..".
bool validKey(const QString& key);
bool validHash(const QString& hash);
// Parses one `[hash, size, file, gzip, ...]` entry; none when invalid or larger than
// kMaxDownloadBytes.
std::optional<PackFile> parseEntry(const boost::json::value& entry);
// ISO-8601 date-time, or none.
std::optional<QDateTime> parseDateTime(const QString& text);
// `text` parses as a date-time strictly after `than` (text that does not parse is never after).
bool isAfter(const QString& text, const std::optional<QDateTime>& than);
// The form in which the store writes date-times back.
QString isoText(const QDateTime& at);
}  // namespace content_rules

}  // namespace zirvel
