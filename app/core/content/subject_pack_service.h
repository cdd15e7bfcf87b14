#pragma once
// Downloads the content pack of a pack subject the first time it is needed (a job that a view
// can follow and cancel; the pack is usable once it completes) and keeps installed packs current
// in the background (staged for the next start).
#include "app/core/content/content_manifest.h"
#include "app/core/content/content_store.h"
#include "platform/state/notifier.h"
#include "platform/state/providers.h"
#include "platform/state/shared_future.h"

#include <map>
#include <memory>

namespace zirvel {

enum class PackFailure { offline, storage, unavailable, failed };
const char* packFailureName(PackFailure failure);

struct PackProgress {
    qint64 received = 0;  // bytes of the files done so far, by the manifest's sizes
    qint64 total = 0;     // bytes to download in this job
    std::optional<PackFailure> failure;
    bool done = false;
    bool cancelled = false;

    // Whole percent of the bytes received (0 while nothing is to be fetched).
    int percent() const { return total > 0 ? int(received * 100 / total) : 0; }
    bool operator==(const PackProgress&) const = default;
};

// What a route guard protects.
enum class PackContentKind { activity, topic, group, simulator };

class SubjectPackJob {
public:
    SubjectPackJob(Subject subject, PackTier tier, bool background)
        : m_subject(std::move(subject))
        , m_tier(tier)
        , m_background(background)
    {
    }

    const Subject& subject() const { return m_subject; }
    PackTier tier() const { return m_tier; }
    // True while only background callers have asked for the job.
    bool background() const { return m_background; }
    void clearBackground() { m_background = false; }

    platform::state::Notifier<PackProgress>& progress() { return m_progress; }
    // Completed once with the final progress.
    const platform::state::SharedFuture<PackProgress>& completion() const { return m_completion; }
    bool running() const { return !m_completion.isDone(); }

    // Files already on their way still complete; no new file is started.
    void cancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }

private:
    friend class SubjectPackService;
    Subject m_subject;
    PackTier m_tier;
    bool m_background;
    bool m_cancelRequested = false;
    platform::state::Notifier<PackProgress> m_progress{PackProgress{}};
    platform::state::SharedFuture<PackProgress> m_completion;
};

// (subject, language, entity tag) -> response.
using PackManifestFetcher = std::function<QCoro::Task<ManifestResponse>(
    const Subject& subject, const QString& lang, std::optional<QString> etag)>;

class SubjectPackService {
public:
    // Works on the app's content store when none is given.
    explicit SubjectPackService(ContentStore* store = nullptr);
    ~SubjectPackService();

    // The running job of the subject, or a new one started at once. Every tier is served as the
    // whole pack. Nothing is thrown: failures end in the job's final progress.
    std::shared_ptr<SubjectPackJob> ensure(const Subject& subject, bool background = false);
    std::shared_ptr<SubjectPackJob> ensure(const Subject& subject, PackTier tier,
                                           bool background = false);
    // The subject's job while it runs.
    std::shared_ptr<SubjectPackJob> jobFor(const QString& subjectId) const;

    // Fetches newer versions of the installed packs and stages them for the next start. Never
    // throws.
    QCoro::Task<void> updateInstalled(std::vector<Subject> subjects);

    static PackFailure classify(std::exception_ptr error);

    ContentStore& store() { return *m_store; }

    // Replaceable for tests.
    PackManifestFetcher fetchManifest;
    BlobFetcher fetchBlob;
    std::function<QString()> language;

private:
    ContentStore* m_store;
    std::map<QString, std::shared_ptr<SubjectPackJob>> m_jobs;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The app's pack service, on the app's content store.
extern const platform::state::ServiceProvider<SubjectPackService> packServiceProvider;

// The store and the pack service as the screens reach them: the app's services, unless a test
// or tool hands its own to the screens' container.
inline const auto contentStoreProvider = platform::state::Provider<ContentStore*>(
    "contentStore", [](platform::state::Ref&) { return &service(contentStoreServiceProvider); });
inline const auto subjectPackServiceProvider = platform::state::Provider<SubjectPackService*>(
    "subjectPackService", [](platform::state::Ref&) { return &service(packServiceProvider); });
// The store's revision, raised when a subject pack activates: whoever watches it (the catalogue's
// values, the download page) reads again at once.
inline const auto contentRevisionProvider =
    platform::state::Provider<int>("contentRevision", [](platform::state::Ref& ref) {
        return ref.watchNotifier(ref.watch(contentStoreProvider)->revision());
    });

}  // namespace zirvel
