#include "app/data/eesh/eesh_image_cache.h"

#include "app/data/repositories/eesh_repository.h"
#include "platform/state/shared_future.h"
#include "platform/storage/app_files.h"
#include "platform/time/clock.h"

#include <QFile>
#include <QFileInfo>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

using platform::state::SharedFuture;
using platform::storage::StorageError;

namespace {

QByteArray readAllOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(StorageError::Kind::Io, file.errorString());
    return file.readAll();
}

void writeThroughPart(const QString& path, const QByteArray& bytes)
{
    platform::storage::PartFileWriter writer(path);
    writer.write(bytes);
    writer.finish();
}

bool isFresh(const QByteArray& bytes, const QDateTime& modified)
{
    return !bytes.isEmpty() && modified.isValid()
           && modified.msecsTo(platform::time::now()) < EeshImageCache::kFreshSeconds * 1000;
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
    // Errors of the disk copy itself are not covered by the fallback below.
    if (dir && QFileInfo::exists(path)) {
        older = readAllOf(path);
        if (isFresh(older, QFileInfo(path).lastModified())) {
            self->remember(name, older);
            co_return older;
        }
    }
    std::exception_ptr failure;
    try {
        const QByteArray bytes = co_await self->fetch(name);
        if (dir)
            writeThroughPart(path, bytes);
        self->remember(name, bytes);
        co_return bytes;
    } catch (...) {
        failure = std::current_exception();
    }
    if (older.isEmpty())
        std::rethrow_exception(failure);
    self->remember(name, older);
    co_return older;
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
    QString out = name;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        const bool kept = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                          || u == '.' || u == '_' || u == '-';
        if (!kept)
            c = u'_';
    }
    return out;
}

}  // namespace zirvel
