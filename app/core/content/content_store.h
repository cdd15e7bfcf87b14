#pragma once
// The one place through which the app reads its content files. A content file has an asset path
// ("assets/data/bio/topics.json") and is served either from the built-in assets or from a
// downloaded blob named by its SHA-256 under <app support>/content/blobs, checked against that
// name whenever it is used (see BlobFolder): a blob that fails is dropped, the reason logged
// (event "content_blob_dropped"), and the built-in file serves again. Downloaded content is a
// base content version (replacing built-in files) or a subject pack (content of a subject that
// does not ship with the program). New versions take effect at a start and are counted until the
// running program confirms them healthy; a version that fails three starts is rejected.
#include "app/core/content/content_blobs.h"
#include "app/core/content/subject_pack.h"
#include "platform/state/notifier.h"
#include "platform/state/services.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <boost/json/object.hpp>
#include <map>
#include <optional>

namespace zirvel {

// Asset path -> hash.
using ContentFileMap = std::map<QString, QString>;

// A base content version: the pending or active one.
struct BaseVersion {
    QString publishedAt;
    ContentFileMap files;
};

// Where an image is read from: a file, or bytes held in memory (the placeholder).
struct ContentImageSource {
    QString file;
    QByteArray bytes;
    bool isMemory() const { return file.isEmpty(); }
    QImage load() const;
};

struct ContentStoreOptions {
    // The built-in assets folder: "assets/x/y" is read from <assetsDir>/x/y.
    QString assetsDir;
    // The built-in baseline document (a Qt resource in the shipped program).
    QString baselinePath;
    // The application-support directory; empty when there is none.
    QString supportDir;
    // The registry whose pack subjects the store serves.
    std::vector<Subject> subjects = kSubjects;
};

class ContentStore {
public:
    static ContentStoreOptions defaultOptions();
    // Tests build their own stores to play one start each.
    explicit ContentStore(ContentStoreOptions options = defaultOptions());
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // --- Start-up ---
    // Opens the store: promotes staged versions, counts the start, rejects failed versions and
    // maps the blobs in force. Never fails; results that arrive after seal() are discarded.
    QCoro::Task<void> init();
    bool seal();
    // Confirms the running versions: their starts are no longer counted.
    QCoro::Task<void> markHealthy();
    // Deletes blobs and pack files that nothing references and that are 48 h old or more. init()
    // starts it once the first screen is on its way.
    QCoro::Task<void> collectGarbage();

    bool isOpen() const { return m_contentDir.has_value() && m_baselineBuiltAt.has_value(); }
    bool isSealed() const { return m_sealed; }

    // --- Lookup ---
    // The blob mapped to the path (not checked here).
    std::optional<QString> fileFor(const QString& path) const;
    bool has(const QString& path) const { return m_activeFiles.contains(path); }
    // The mapped blob's text when it passes its check, else the built-in asset's; throws when
    // the built-in asset is missing too. A blob that fails is dropped (see dropBlob).
    QCoro::Task<QString> loadString(QString path);
    // The built-in asset's text, whatever is downloaded; throws when there is none.
    QCoro::Task<QString> loadBuiltInString(QString path) const;
    // The mapped blob when it passes its check, else the built-in picture (or, for a pack
    // picture the app does not ship with, the placeholder).
    ContentImageSource image(const QString& path);
    std::optional<Subject> remoteSubjectOf(const QString& path) const;
    // A pack picture that neither a downloaded file nor a built-in one backs.
    bool isMissingRemote(const QString& path) const;
    bool isReady(const Subject& subject) const;
    bool isReady(const Subject& subject, PackTier) const { return isReady(subject); }
    const SubjectPack* packOf(const QString& subjectId) const;
    const SubjectPack* pendingOf(const QString& subjectId) const;
    std::optional<BaseVersion> planned() const;
    PackFiles toDownload(const SubjectPack& pack) const;
    std::optional<QString> etagFor(const QString& lang) const;
    std::optional<QString> packEtag(const Subject& subject, const QString& lang) const;
    bool isBad(const QString& publishedAt) const;
    bool packIsBad(const Subject& subject, const QString& publishedAt) const;
    // Requires an open store and a well-formed hash (throws otherwise).
    QString blobFile(const QString& hash) const;
    // The blobs folder, or empty when the store never opened.
    QString blobsDir() const;

    // --- Bookkeeping (nothing happens without a content directory) ---
    void markBlob(const QString& hash) { m_presentBlobs.insert(hash); }
    void setPending(const QString& publishedAt, const ContentFileMap& files);
    void setEtag(const QString& lang, const std::optional<QString>& value);
    void setPackEtag(const Subject& subject, const QString& lang,
                     const std::optional<QString>& value);
    // Store the manifest text as a pack file (errors are thrown) and record it.
    void setDraft(const Subject& subject, const SubjectPack& pack, const QByteArray& text);
    void stagePack(const Subject& subject, const SubjectPack& pack, const QByteArray& text);
    // Makes a downloaded pack usable at once; raises revision().
    void activatePack(const Subject& subject, const SubjectPack& pack,
                      const std::optional<QByteArray>& text);

    // Raised by one whenever a pack is activated.
    platform::state::Notifier<int>& revision() { return m_revision; }

    // Inspection.
    const boost::json::object& state() const { return m_state; }
    const QHash<QString, QString>& activeFiles() const { return m_activeFiles; }
    const QHash<QString, QString>& baselineFiles() const { return m_baselineFiles; }
    std::optional<QDateTime> baselineBuiltAt() const { return m_baselineBuiltAt; }
    const std::optional<QString>& contentDir() const { return m_contentDir; }
    const BlobFolder& blobs() const { return m_blobs; }
    const ContentStoreOptions& options() const { return m_options; }

private:
    struct Opened;
    void initNow();
    std::optional<SubjectPack> bootPack(const Subject& subject, boost::json::object& st,
                                        const QString& contentDir) const;
    std::optional<SubjectPack> readPack(const QString& contentDir, const QString& id,
                                        const Subject& subject) const;
    QString writePack(const QByteArray& text);
    void writeState();
    boost::json::object* subjectStates(bool create);
    boost::json::object& subjectState(const QString& id);
    const boost::json::object* subjectStateOrNull(const QString& id) const;
    std::optional<QString> etagOf(const boost::json::value* record, const QString& lang) const;
    boost::json::object etagRecord(const QString& lang, const QString& value) const;
    QString builtInPath(const QString& path) const;
    // Takes a blob that failed its check out of use: its paths serve the built-in files, a pack
    // that needs it is no longer ready, and the entity tags of the versions that name it are
    // forgotten, so the next update asks again and fetches it anew.
    void dropBlob(const QString& hash, BlobFolder::Fault fault, const QString& path);

    ContentStoreOptions m_options;
    QHash<QString, QString> m_baselineFiles;
    std::optional<QDateTime> m_baselineBuiltAt;
    QHash<QString, QString> m_activeFiles;
    std::optional<QString> m_contentDir;
    boost::json::object m_state;
    bool m_sealed = false;
    std::map<QString, SubjectPack> m_activePacks;
    std::map<QString, SubjectPack> m_stagedPacks;
    std::map<QString, SubjectPack> m_draftPacks;
    QSet<QString> m_presentBlobs;
    BlobFolder m_blobs;
    platform::state::Notifier<int> m_revision{0, platform::state::Notify::Always};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The app's store, over the installed assets and the support folder.
extern const platform::state::ServiceProvider<ContentStore> contentStoreServiceProvider;

// The 1 x 1 half-transparent PNG shown for a pack picture that is not on disk yet.
const QByteArray& transparentPlaceholderPng();

}  // namespace zirvel
