#include "app/data/eesh/eesh_image_cache.h"

#include "app/data/repositories/eesh_repository.h"
#include "platform/state/shared_future.h"
#include "platform/storage/app_files.h"
#include "platform/storage/cache_names.h"
#include "platform/time/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

using platform::state::SharedFuture;

namespace {

// The disk copy, or nothing when there is none or it cannot be read: a copy that cannot be
// read must not keep its image from downloading.
QByteArray readCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeThroughPart(const QString& path, const QByteArray& bytes)
{
    platform::storage::PartFileWriter writer(path);
    writer.write(bytes);
    writer.finish();
}

// A copy dated in the future (a clock put back) is stale, not fresh for ever. A few minutes
// ahead still counts as just written: the file system's clock and ours need not agree exactly.
bool isFresh(const QByteArray& bytes, const QDateTime& modified)
{
    if (bytes.isEmpty() || !modified.isValid())
        return false;
    constexpr qint64 kClockSlackMs = 5 * 60 * 1000;
    const qint64 age = modified.msecsTo(platform::time::now());
    return age >= -kClockSlackMs && age < EeshImageCache::kFreshSeconds * 1000;
}

// Files (and ".part" leftovers) nobody has written for a month go, so the folder stops growing.
void pruneOld(const QString& folder)
{
    const QDateTime now = platform::time::now();
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : files) {
        const QDateTime modified = info.lastModified();
        if (modified.isValid() && modified.msecsTo(now) > EeshImageCache::kPruneSeconds * 1000)
            QFile::remove(info.absoluteFilePath());
    }
}

}  // namespace

struct EeshImageCache::State {
    Fetch fetch;
    std::vector<std::pair<QString, QByteArray>> memory;  // the least recently used first
    std::map<QString, SharedFuture<QByteArray>> loading;
    bool dirLooked = false;
    std::optional<QString> dir;

    const QByteArray* find(const QString& name) const
    {
        for (const auto& [key, bytes] : memory)
            if (key == name)
                return &bytes;
        return nullptr;
    }

    void remember(const QString& name, const QByteArray& bytes)
    {
        std::erase_if(memory, [&](const auto& entry) { return entry.first == name; });
        memory.emplace_back(name, bytes);
        while (int(memory.size()) > kMemoryLimit)
            memory.erase(memory.begin());
    }

    // Decided once per cache: after a failed lookup it works from memory and network only.
    const std::optional<QString>& cacheDir()
    {
        if (!dirLooked) {
            dirLooked = true;
            try {
                const QString folder = EeshImageCache::folder();
                platform::storage::makePath(folder);
                dir = folder;
                pruneOld(folder);
            } catch (...) {
                dir.reset();
            }
        }
        return dir;
    }

    static QCoro::Task<QByteArray> run(std::shared_ptr<State> self, QString name);
    static SharedFuture<QByteArray> request(const std::shared_ptr<State>& self,
                                            const QString& name);
    // One of a prefetch's lanes: takes names off the shared queue until it is empty.
    static QCoro::Task<void> lane(std::weak_ptr<State> weak,
                                  std::shared_ptr<std::deque<QString>> queue);
};

QCoro::Task<QByteArray> EeshImageCache::State::run(std::shared_ptr<State> self, QString name)
{
    const std::optional<QString> dir = self->cacheDir();
    const QString path = dir ? QString(*dir + u'/' + fileNameOf(name)) : QString();
    QByteArray older;
    if (dir && QFileInfo::exists(path)) {
        older = readCopy(path);
        if (isFresh(older, QFileInfo(path).lastModified())) {
            self->remember(name, older);
            co_return older;
        }
    }
    QByteArray bytes;
    try {
        bytes = co_await self->fetch(name);
    } catch (...) {
        if (older.isEmpty())
            throw;
    }
    if (bytes.isEmpty()) {
        // The download failed (or came back empty) and the older copy stands in.
        if (older.isEmpty())
            throw EeshEmptyImageError();
        self->remember(name, older);
        co_return older;
    }
    // A disk that refuses the copy (full, read-only) costs the next start a download, not
    // this image.
    if (dir) {
        try {
            writeThroughPart(path, bytes);
        } catch (...) {
        }
    }
    self->remember(name, bytes);
    co_return bytes;
}

SharedFuture<QByteArray> EeshImageCache::State::request(const std::shared_ptr<State>& self,
                                                        const QString& name)
{
    if (const QByteArray* bytes = self->find(name)) {
        const QByteArray hit = *bytes;
        self->remember(name, hit);
        SharedFuture<QByteArray> ready;
        ready.complete(hit);
        return ready;
    }
    if (auto it = self->loading.find(name); it != self->loading.end())
        return it->second;
    SharedFuture<QByteArray> pending = SharedFuture<QByteArray>::fromTask(run(self, name));
    self->loading.emplace(name, pending);
    // Removed after the current event, so a load that failed is tried afresh next time.
    pending.then([weak = std::weak_ptr<State>(self), name] {
        platform::time::defer([weak, name] {
            auto state = weak.lock();
            if (!state)
                return;
            if (auto it = state->loading.find(name);
                it != state->loading.end() && it->second.isDone())
                state->loading.erase(it);
        });
    });
    return pending;
}

QCoro::Task<void> EeshImageCache::State::lane(std::weak_ptr<State> weak,
                                              std::shared_ptr<std::deque<QString>> queue)
{
    while (!queue->empty()) {
        const QString name = queue->front();
        queue->pop_front();
        SharedFuture<QByteArray> pending;
        {
            auto state = weak.lock();
            if (!state)
                co_return;
            pending = request(state, name);
        }
        try {
            const QByteArray ignored = co_await pending.wait();
        } catch (...) {
        }
    }
}

EeshImageCache::EeshImageCache(std::shared_ptr<const EeshRepository> repository, Fetch fetch)
    : m_repo(std::move(repository))
    , m_state(std::make_shared<State>())
{
    m_state->fetch = fetch ? std::move(fetch)
                           : Fetch([](QString name) { return EeshRepository::imageBytes(name); });
}

EeshImageCache::~EeshImageCache() = default;

QCoro::Task<QByteArray> EeshImageCache::load(QString name)
{
    return State::request(m_state, name).wait();
}

void EeshImageCache::prefetch(const QStringList& names)
{
    auto queue = std::make_shared<std::deque<QString>>();
    for (const QString& name : names)
        if (!name.isEmpty() && !m_state->find(name))
            queue->push_back(name);
    if (queue->empty())
        return;
    for (int lane = 0; lane < kPrefetchLanes; ++lane)
        State::lane(m_state, queue);
}

bool EeshImageCache::inMemory(const QString& name) const
{
    return m_state->find(name) != nullptr;
}

QString EeshImageCache::folder()
{
    return platform::storage::appFiles().root() + QStringLiteral("/eesh_img");
}

QString EeshImageCache::fileNameOf(const QString& name)
{
    return platform::storage::hashedCacheName(name);
}

QCoro::Task<std::optional<QByteArray>> loadImageBytes(std::shared_ptr<EeshImageLoader> loader,
                                                      QString name)
{
    if (!loader)
        co_return std::nullopt;
    try {
        co_return co_await loader->load(std::move(name));
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace zirvel
