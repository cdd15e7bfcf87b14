#pragma once
// Keeps the base content current without a program update: asks the API server for the base
// content manifest, downloads the files that differ from the built-in baseline from the content
// CDN, verifies them and stages them as the pending version for the next start.
#include "app/core/content/content_manifest.h"

namespace zirvel {

class ContentStore;

enum class ContentUpdateOutcome { upToDate, staged, ignored, skipped, failed };
const char* outcomeName(ContentUpdateOutcome outcome);

class ContentUpdater {
public:
    explicit ContentUpdater(std::vector<Subject> subjects, ContentStore* store = nullptr);

    // One run at a time across all updaters; a second concurrent run is skipped. Never throws.
    QCoro::Task<ContentUpdateOutcome> run(QString lang);

    // Replaceable for tests.
    ManifestFetcher fetchManifest;
    BlobFetcher fetchBlob;

private:
    ContentStore* m_store;
    std::vector<Subject> m_subjects;
};

}  // namespace zirvel
