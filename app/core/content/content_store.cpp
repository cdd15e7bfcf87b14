#include "app/core/content/content_store.h"

#include "app/core/content/content_analytics.h"
#include "app/core/content/content_files.h"
#include "app/core/content/content_state_json.h"
#include "platform/app/assets.h"
#include "platform/storage/app_files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zirvel {

using namespace content_state;

const QByteArray& transparentPlaceholderPng()
{
    static const QByteArray png = QByteArray::fromRawData(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
        "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63"
        "\x60\x60\xf8\x5f\x0f\x00\x02\x82\x01\x7f\xc9\x65\x37\x8e\x00\x00\x00\x00\x49\x45\x4e\x44"
        "\xae\x42\x60\x82",
        70);
    return png;
}

QImage ContentImageSource::load() const
{
    QImage image;
    if (isMemory())
        image.loadFromData(bytes, "PNG");
    else
        image.load(file);
    return image;
}

ContentStoreOptions ContentStore::defaultOptions()
{
    ContentStoreOptions options;
    options.assetsDir = platform::app::assetsDir();
    options.baselinePath = QStringLiteral(":/assets/content_baseline.json");
    options.supportDir = platform::storage::appFiles().root();
    return options;
}

const platform::state::ServiceProvider<ContentStore> contentStoreServiceProvider(
    "contentStoreService", [](platform::state::Ref&) { return std::make_shared<ContentStore>(); });

ContentStore::ContentStore(ContentStoreOptions options)
    : m_options(std::move(options))
{
}

ContentStore::~ContentStore()
{
    *m_alive = false;
}

QString ContentStore::builtInPath(const QString& path) const
{
    const QString relative = path.startsWith(QLatin1String("assets/")) ? path.mid(7) : path;
    return QDir(m_options.assetsDir).filePath(relative);
}

QString ContentStore::blobsDir() const
{
    return m_contentDir ? *m_contentDir + QStringLiteral("/blobs") : QString();
}

std::optional<QString> ContentStore::fileFor(const QString& path) const
{
    const auto it = m_activeFiles.constFind(path);
    if (it == m_activeFiles.constEnd())
        return std::nullopt;
    const QString file = m_blobs.pathOf(*it);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

QCoro::Task<QString> ContentStore::loadString(QString path)
{
    if (const auto it = m_activeFiles.constFind(path); it != m_activeFiles.constEnd()) {
        const QString hash = *it;
        BlobFolder::Read read = m_blobs.read(hash);
        if (read.bytes)
            co_return QString::fromUtf8(*read.bytes);
        dropBlob(hash, *read.fault, path);
    }
    const QString text = co_await loadBuiltInString(std::move(path));
    co_return text;
}

QCoro::Task<QString> ContentStore::loadBuiltInString(QString path) const
{
    const auto bytes = readFileBytes(builtInPath(path));
    if (!bytes)
        throw std::runtime_error("asset not found: " + path.toStdString());
    co_return QString::fromUtf8(*bytes);
}

ContentImageSource ContentStore::image(const QString& path)
{
    if (const auto it = m_activeFiles.constFind(path); it != m_activeFiles.constEnd()) {
        const QString hash = *it;
        if (const auto fault = m_blobs.check(hash))
            dropBlob(hash, *fault, path);
        else
            return {m_blobs.pathOf(hash), {}};
    }
    if (remoteSubjectOf(path) && !m_baselineFiles.contains(path))
        return {{}, transparentPlaceholderPng()};
    return {builtInPath(path), {}};
}

void ContentStore::dropBlob(const QString& hash, BlobFolder::Fault fault, const QString& path)
{
    qWarning().noquote() << "content:" << path << "does not use blob" << hash << "("
                         << BlobFolder::faultName(fault) << "); the built-in file serves";
    boost::json::object params;
    params["path"] = jsonf::jstr(path);
    params["reason"] = BlobFolder::faultName(fault);
    logContentEvent(QStringLiteral("content_blob_dropped"), params);

    QHash<QString, QString> kept;
    for (auto it = m_activeFiles.constBegin(); it != m_activeFiles.constEnd(); ++it) {
        if (*it != hash)
            kept.insert(it.key(), *it);
    }
    m_activeFiles = std::move(kept);
    m_presentBlobs.remove(hash);

    bool changed = false;
    if (const auto planned = this->planned()) {
        for (const auto& [file, h] : planned->files) {
            if (h == hash) {
                changed = m_state.erase("etag") > 0 || changed;
                break;
            }
        }
    }
    for (const auto* packs : {&m_activePacks, &m_stagedPacks}) {
        for (const auto& [id, pack] : *packs) {
            const bool names = std::any_of(pack.files.begin(), pack.files.end(),
                                           [&](const auto& entry) { return entry.second.hash == hash; });
            if (names) {
                if (auto* states = subjectStates(false)) {
                    const QByteArray key = id.toUtf8();
                    if (auto* st = states->if_contains(jsonView(key)); st && st->is_object())
                        changed = st->as_object().erase("etag") > 0 || changed;
                }
            }
        }
    }
    if (changed)
        writeState();
}

std::optional<Subject> ContentStore::remoteSubjectOf(const QString& path) const
{
    for (const auto& s : m_options.subjects) {
        if (s.downloadable && path.startsWith(s.imageRoot + QLatin1Char('/')))
            return s;
    }
    return std::nullopt;
}

bool ContentStore::isMissingRemote(const QString& path) const
{
    // A picture the app ships with is there under a downloadable subject's root too (biology's
    // lab and home icons): a pack that names it maps no blob to it, since the built-in file serves.
    return remoteSubjectOf(path) && !fileFor(path) && !m_baselineFiles.contains(path);
}

bool ContentStore::isReady(const Subject& subject) const
{
    if (!subject.downloadable)
        return true;
    const SubjectPack* pack = packOf(subject.id);
    if (!pack)
        return false;
    for (const auto& [path, file] : pack->files) {
        if (!m_baselineFiles.contains(path) && !m_presentBlobs.contains(file.hash))
            return false;
    }
    return true;
}

const SubjectPack* ContentStore::packOf(const QString& subjectId) const
{
    const auto it = m_activePacks.find(subjectId);
    return it == m_activePacks.end() ? nullptr : &it->second;
}

const SubjectPack* ContentStore::pendingOf(const QString& subjectId) const
{
    const auto it = m_stagedPacks.find(subjectId);
    return it == m_stagedPacks.end() ? nullptr : &it->second;
}

std::optional<BaseVersion> ContentStore::planned() const
{
    if (auto pending = version(m_state.if_contains("pending")))
        return pending;
    return version(m_state.if_contains("active"));
}

PackFiles ContentStore::toDownload(const SubjectPack& pack) const
{
    const bool newer = content_rules::isAfter(pack.publishedAt, m_baselineBuiltAt);
    PackFiles out;
    for (const auto& [path, file] : pack.files) {
        if (m_presentBlobs.contains(file.hash))
            continue;
        const auto builtIn = m_baselineFiles.constFind(path);
        if (builtIn != m_baselineFiles.constEnd() && !(newer && *builtIn != file.hash))
            continue;
        out.emplace_back(path, file);
    }
    return out;
}

std::optional<QString> ContentStore::etagOf(const boost::json::value* record,
                                            const QString& lang) const
{
    const auto* obj = record ? record->if_object() : nullptr;
    if (!obj || !m_baselineBuiltAt)
        return std::nullopt;
    const auto* l = obj->if_contains("lang");
    const auto* value = obj->if_contains("value");
    const auto* builtAt = obj->if_contains("builtAt");
    if (!l || jsonText(*l) != lang || !value || !value->is_string() || !builtAt
        || !builtAt->is_string()
        || jsonText(*builtAt) != content_rules::isoText(*m_baselineBuiltAt))
        return std::nullopt;
    return jsonText(*value);
}

std::optional<QString> ContentStore::etagFor(const QString& lang) const
{
    return etagOf(m_state.if_contains("etag"), lang);
}

std::optional<QString> ContentStore::packEtag(const Subject& subject, const QString& lang) const
{
    const auto* st = subjectStateOrNull(subject.id);
    return st ? etagOf(st->if_contains("etag"), lang) : std::nullopt;
}

bool ContentStore::isBad(const QString& publishedAt) const
{
    return badHolds(m_state, publishedAt);
}

bool ContentStore::packIsBad(const Subject& subject, const QString& publishedAt) const
{
    const auto* st = subjectStateOrNull(subject.id);
    return st && badHolds(*st, publishedAt);
}

QString ContentStore::blobFile(const QString& hash) const
{
    if (!m_contentDir)
        throw std::logic_error("content store is not open");
    const QString file = m_blobs.pathOf(hash);
    if (file.isEmpty())
        throw std::invalid_argument("not a blob name");
    return file;
}

boost::json::object* ContentStore::subjectStates(bool create)
{
    auto* subjects = m_state.if_contains("subjects");
    if (subjects && subjects->is_object())
        return &subjects->as_object();
    if (!create)
        return nullptr;
    m_state["subjects"] = boost::json::object();
    return &m_state["subjects"].as_object();
}

boost::json::object& ContentStore::subjectState(const QString& id)
{
    auto* states = subjectStates(true);
    const QByteArray key = id.toUtf8();
    auto& entry = (*states)[boost::json::string_view(key.constData(), std::size_t(key.size()))];
    if (!entry.is_object())
        entry = boost::json::object();
    return entry.as_object();
}

const boost::json::object* ContentStore::subjectStateOrNull(const QString& id) const
{
    const auto* subjects = m_state.if_contains("subjects");
    if (!subjects || !subjects->is_object())
        return nullptr;
    const QByteArray key = id.toUtf8();
    const auto* entry = subjects->as_object().if_contains(
        boost::json::string_view(key.constData(), std::size_t(key.size())));
    return entry ? entry->if_object() : nullptr;
}

boost::json::object ContentStore::etagRecord(const QString& lang, const QString& value) const
{
    boost::json::object record;
    record["lang"] = jsonf::jstr(lang);
    record["value"] = jsonf::jstr(value);
    if (m_baselineBuiltAt)
        record["builtAt"] = jsonf::jstr(content_rules::isoText(*m_baselineBuiltAt));
    else
        record["builtAt"] = nullptr;
    return record;
}

void ContentStore::writeState()
{
    if (!m_contentDir)
        return;
    try {
        const QString path = *m_contentDir + QStringLiteral("/state.json");
        writeFileVia(path + QStringLiteral(".tmp"), path, toJsonBytes(m_state), "state-tmp",
                     "state");
    } catch (...) {
        // The in-memory document stays the truth; the next change writes it whole again.
    }
}

QString ContentStore::writePack(const QByteArray& text)
{
    const QString id = packIdOf(text);
    const QString dir = *m_contentDir + QStringLiteral("/packs");
    const QString path = dir + QLatin1Char('/') + id + QStringLiteral(".json");
    if (QFileInfo::exists(path))
        return id;
    if (!QDir().mkpath(dir))
        throw ContentFileError(QStringLiteral("cannot create ") + dir, 0);
    writeFileVia(path + QStringLiteral(".tmp"), path, text, "pack-tmp", "pack");
    return id;
}

void ContentStore::setPending(const QString& publishedAt, const ContentFileMap& files)
{
    if (!m_contentDir)
        return;
    m_state["pending"] = versionRecord(publishedAt, files);
    writeState();
}

void ContentStore::setEtag(const QString& lang, const std::optional<QString>& value)
{
    if (!m_contentDir)
        return;
    if (value)
        m_state["etag"] = etagRecord(lang, *value);
    else
        m_state.erase("etag");
    writeState();
}

void ContentStore::setPackEtag(const Subject& subject, const QString& lang,
                               const std::optional<QString>& value)
{
    if (!m_contentDir)
        return;
    auto& st = subjectState(subject.id);
    if (value)
        st["etag"] = etagRecord(lang, *value);
    else
        st.erase("etag");
    writeState();
}

void ContentStore::setDraft(const Subject& subject, const SubjectPack& pack, const QByteArray& text)
{
    if (!m_contentDir)
        return;
    const QString m = writePack(text);
    subjectState(subject.id)["draft"] = packRefRecord(pack.publishedAt, m);
    m_draftPacks[subject.id] = pack;
    writeState();
}

void ContentStore::stagePack(const Subject& subject, const SubjectPack& pack,
                             const QByteArray& text)
{
    if (!m_contentDir)
        return;
    const QString m = writePack(text);
    subjectState(subject.id)["pending"] = packRefRecord(pack.publishedAt, m);
    m_stagedPacks[subject.id] = pack;
    writeState();
}

void ContentStore::activatePack(const Subject& subject, const SubjectPack& pack,
                                const std::optional<QByteArray>& text)
{
    if (!m_contentDir)
        return;
    if (!packOf(subject.id) && text) {
        const QString m = writePack(*text);
        auto& st = subjectState(subject.id);
        st["active"] = packRefRecord(pack.publishedAt, m);
        st.erase("draft");
        st.erase("boot");
        if (const auto* safe = st.if_contains("safe"); safe && jsonText(*safe) != pack.publishedAt)
            st.erase("safe");
        m_activePacks[subject.id] = pack;
        m_draftPacks.erase(subject.id);
        writeState();
    }
    const SubjectPack* active = packOf(subject.id);
    if (!active)
        active = &pack;
    QHash<QString, QString> added;
    for (const auto& [path, file] : active->files) {
        if (!m_baselineFiles.contains(path) && !m_activeFiles.contains(path)
            && m_presentBlobs.contains(file.hash))
            added.insert(path, file.hash);
    }
    if (!added.isEmpty()) {
        QHash<QString, QString> next = m_activeFiles;
        next.insert(added);
        m_activeFiles = std::move(next);
    }
    m_revision.setValue(m_revision.value() + 1);
}

}  // namespace zirvel
