#include "app/data/catalogue/static_data.h"

#include "app/core/content/content_store.h"
#include "app/core/format/number_text.h"
#include "app/core/l10n/app_locale.h"
#include "platform/state/notifier.h"

#include <QDebug>
#include <QObject>
#include <boost/json/parse.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::state::SharedFuture;

const json::object& JsonMap::get() const
{
    static const json::object empty;
    return object ? *object : empty;
}

const json::value* JsonMap::find(const QString& key) const
{
    if (!object)
        return nullptr;
    const QByteArray k = key.toUtf8();
    return object->if_contains(json::string_view(k.constData(), std::size_t(k.size())));
}

namespace {

const QString kMn = QStringLiteral("mn");

// SharedFuture::wait() hands its stored value out with a co_return that moves it, so a second
// waiter would get an emptied value; this waits without taking anything and copies afterwards.
template <typename T> struct DoneAwaiter {
    const SharedFuture<T>* future;
    bool await_ready() const noexcept { return future->isDone(); }
    void await_suspend(std::coroutine_handle<> h) const
    {
        future->then([h] { h.resume(); });
    }
    void await_resume() const noexcept {}
};

template <typename T> QCoro::Task<T> resultOf(SharedFuture<T> future)
{
    co_await DoneAwaiter<T>{&future};
    const T value = future.value();
    co_return value;
}

// The catalogue's texts carry their numbers as marks ("{=0.5}"), written here once for every
// reader in the reader's language: the separator of that language, and in Mongolian the one
// the file's subject writes. A filled number holds only digits and a separator, so the JSON
// around it stays as it was (a mark can only stand inside a string: "{=" is no JSON).
QString withNumbers(const QString& text, const QString& language, const QString& file)
{
    const bool comma = subjectOfDataFile(file).decimalCommaIn(language);
    return fillNumberMarks(text, comma ? u',' : u'.');
}

QCoro::Task<QString> readInLanguage(StaticData::Reader read, QString language, QString file)
{
    if (language != kMn) {
        try {
            const QString own = co_await read(StaticData::pathFor(language, file));
            co_return withNumbers(own, language, file);
        } catch (...) {
            // A language folder need not hold every file.
        }
    }
    const QString base = co_await read(StaticData::pathFor(kMn, file));
    co_return withNumbers(base, language, file);
}

JsonDoc parseDoc(const QString& text, std::string* error = nullptr)
{
    const QByteArray utf8 = text.toUtf8();
    boost::system::error_code ec;
    json::value value = json::parse(json::string_view(utf8.constData(), std::size_t(utf8.size())), ec);
    if (ec) {
        if (error)
            *error = ec.message();
        return nullptr;
    }
    return std::make_shared<const json::value>(std::move(value));
}

QCoro::Task<JsonDoc> decode(SharedFuture<QString> text, StaticData::Reader builtIn,
                            QString language, QString file)
{
    const QString body = co_await resultOf(text);
    std::string error;
    if (JsonDoc doc = parseDoc(body, &error))
        co_return doc;
    if (!builtIn)
        throw std::runtime_error("undecodable " + file.toStdString() + ": " + error);
    // Only a downloaded file can be damaged: the built-in one is part of the program.
    qWarning().noquote() << "catalogue:" << file << "(" << language << ") does not decode ("
                         << QString::fromStdString(error) << "); the built-in file serves";
    const QString own = co_await readInLanguage(builtIn, language, file);
    JsonDoc doc = parseDoc(own, &error);
    if (!doc)
        throw std::runtime_error("undecodable built-in " + file.toStdString() + ": " + error);
    co_return doc;
}

QCoro::Task<JsonDoc> decodeBuiltIn(StaticData::Reader builtIn, QString language, QString file)
{
    const QString text = co_await readInLanguage(builtIn, language, file);
    std::string error;
    JsonDoc doc = parseDoc(text, &error);
    if (!doc)
        throw std::runtime_error("undecodable built-in " + file.toStdString() + ": " + error);
    co_return doc;
}

// A failed load leaves the cache, so a file that appears later (a pack download) is read then.
template <typename T>
void dropOnFailure(QHash<QString, SharedFuture<T>>& cache, const QString& key,
                   const SharedFuture<T>& future, const std::shared_ptr<bool>& alive)
{
    future.then([&cache, key, future, weak = std::weak_ptr<bool>(alive)] {
        if (weak.expired() || !future.hasError())
            return;
        auto it = cache.find(key);
        if (it != cache.end() && *it == future)
            cache.erase(it);
    });
}

}  // namespace

const platform::state::ServiceProvider<StaticData>
    staticDataServiceProvider("staticDataService", [](platform::state::Ref& ref) {
        std::shared_ptr<ContentStore> store = ref.read(contentStoreServiceProvider);
        std::shared_ptr<AppLocale> locale = ref.read(appLocaleProvider);
        auto* data = new StaticData(StaticData::Options{
            [store](QString path) { return store->loadString(std::move(path)); },
            [locale] { return locale->current(); },
            &store->revision(),
            [store](QString path) { return store->loadBuiltInString(std::move(path)); },
        });
        const QMetaObject::Connection relabel = QObject::connect(
            locale.get(), &AppLocale::codeChanged, [data](const QString&) { data->invalidate(); });
        return std::shared_ptr<StaticData>(data, [store, locale, relabel](StaticData* d) {
            QObject::disconnect(relabel);
            delete d;
        });
    });

StaticData::StaticData(Options options)
    : m_options(std::move(options))
{
    if (m_options.contentRevision)
        m_revisionSub = m_options.contentRevision->listen([this](const int&) { invalidate(); });
}

StaticData::~StaticData() = default;

QString StaticData::pathFor(const QString& language, const QString& file)
{
    if (language == kMn)
        return QStringLiteral("assets/data/") + file;
    return QStringLiteral("assets/data/") + language + QLatin1Char('/') + file;
}

void StaticData::invalidate()
{
    m_textCache.clear();
    m_jsonCache.clear();
}

SharedFuture<QString> StaticData::textFuture(const QString& file)
{
    const QString language = m_options.language ? m_options.language() : kMn;
    const QString key = language + QLatin1Char('/') + file;
    if (auto it = m_textCache.find(key); it != m_textCache.end())
        return *it;
    // Stored before anything is awaited, so concurrent callers share this one read.
    auto future = SharedFuture<QString>::fromTask(readInLanguage(m_options.read, language, file));
    m_textCache.insert(key, future);
    dropOnFailure(m_textCache, key, future, m_alive);
    return future;
}

SharedFuture<JsonDoc> StaticData::jsonFuture(const QString& file)
{
    const QString language = m_options.language ? m_options.language() : kMn;
    const QString key = language + QLatin1Char('/') + file;
    if (auto it = m_jsonCache.find(key); it != m_jsonCache.end())
        return *it;
    auto future = SharedFuture<JsonDoc>::fromTask(
        decode(textFuture(file), m_options.readBuiltIn, language, file));
    m_jsonCache.insert(key, future);
    dropOnFailure(m_jsonCache, key, future, m_alive);
    return future;
}

SharedFuture<JsonDoc> StaticData::builtInJsonFuture(const QString& file)
{
    if (!m_options.readBuiltIn)
        return jsonFuture(file);
    const QString language = m_options.language ? m_options.language() : kMn;
    const QString key = QStringLiteral("built-in:") + language + QLatin1Char('/') + file;
    if (auto it = m_jsonCache.find(key); it != m_jsonCache.end())
        return *it;
    auto future =
        SharedFuture<JsonDoc>::fromTask(decodeBuiltIn(m_options.readBuiltIn, language, file));
    m_jsonCache.insert(key, future);
    dropOnFailure(m_jsonCache, key, future, m_alive);
    return future;
}

QCoro::Task<QString> StaticData::loadString(QString file)
{
    const auto future = textFuture(file);
    const QString text = co_await resultOf(future);
    co_return text;
}

QCoro::Task<JsonRows> StaticData::list(QString file)
{
    const auto future = jsonFuture(file);
    JsonRows rows;
    rows.doc = co_await resultOf(future);
    if (rows.doc && rows.doc->is_array()) {
        const json::array& arr = rows.doc->get_array();
        rows.items.reserve(arr.size());
        for (const json::value& v : arr) {
            if (v.is_object())
                rows.items.push_back(&v.get_object());
        }
    }
    co_return rows;
}

QCoro::Task<JsonMap> StaticData::mapOf(QString file)
{
    const auto future = jsonFuture(file);
    JsonMap map;
    map.doc = co_await resultOf(future);
    if (map.doc && map.doc->is_object())
        map.object = &map.doc->get_object();
    co_return map;
}

QCoro::Task<JsonMap> StaticData::builtInSubjectMap(Subject subject, QString name)
{
    JsonMap map;
    try {
        const auto future = builtInJsonFuture(subject.dataFile(name));
        map.doc = co_await resultOf(future);
    } catch (...) {
        // A pack subject has no built-in files.
        co_return JsonMap{};
    }
    if (map.doc && map.doc->is_object())
        map.object = &map.doc->get_object();
    co_return map;
}

QCoro::Task<JsonRows> StaticData::subjectList(Subject subject, QString name)
{
    const bool base = !subject.idPrefix.has_value();
    try {
        const JsonRows rows = co_await list(subject.dataFile(name));
        co_return rows;
    } catch (...) {
        if (base)
            throw;
    }
    co_return JsonRows{};
}

QCoro::Task<JsonMap> StaticData::subjectMap(Subject subject, QString name)
{
    const bool base = !subject.idPrefix.has_value();
    try {
        const JsonMap map = co_await mapOf(subject.dataFile(name));
        co_return map;
    } catch (...) {
        if (base)
            throw;
    }
    co_return JsonMap{};
}

}  // namespace zirvel
