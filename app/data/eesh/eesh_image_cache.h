#pragma once
// Exam images by name (an absolute address or an API path): a memory of the 48 most recently
// used, one shared load per name, and a disk copy in the app-support folder trusted for three
// days and used past that when a download fails. Copies nobody wrote for 30 days are deleted
// when a cache first looks at the folder. It stores and returns bytes only.
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

class EeshRepository;

class EeshImageLoader {
public:
    virtual ~EeshImageLoader() = default;
    // The image's bytes, or the error of the download or the disk.
    virtual QCoro::Task<QByteArray> load(QString name) = 0;
    // Warms the cache in the background; failures are dropped and nothing is reported.
    virtual void prefetch(const QStringList& names) = 0;
};

// The image's bytes through `loader`; none without a loader or when the load fails.
QCoro::Task<std::optional<QByteArray>> loadImageBytes(std::shared_ptr<EeshImageLoader> loader,
                                                      QString name);

class EeshImageCache final : public EeshImageLoader {
public:
    static constexpr int kMemoryLimit = 48;
    static constexpr int kPrefetchLanes = 3;
    static constexpr qint64 kFreshSeconds = 3 * 24 * 3600;
    static constexpr qint64 kPruneSeconds = 30 * 24 * 3600;

    using Fetch = std::function<QCoro::Task<QByteArray>(QString name)>;

    // Downloads through the repository's image fetch; `fetch` replaces it (tests).
    explicit EeshImageCache(std::shared_ptr<const EeshRepository> repository, Fetch fetch = {});
    ~EeshImageCache() override;

    QCoro::Task<QByteArray> load(QString name) override;
    void prefetch(const QStringList& names) override;

    const std::shared_ptr<const EeshRepository>& repository() const { return m_repo; }
    bool inMemory(const QString& name) const;
    // The disk folder shared by every cache ("eesh_img" in the app-support folder).
    static QString folder();
    // The disk file of a name: the SHA-256 hex of the name and its extension.
    static QString fileNameOf(const QString& name);

private:
    struct State;
    std::shared_ptr<const EeshRepository> m_repo;
    std::shared_ptr<State> m_state;
};

}  // namespace zirvel
