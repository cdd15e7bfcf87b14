#pragma once
// The one access point to the catalogue's JSON files: picks the file of the current language,
// falls back to the Mongolian one, reads through the content store and decodes each file once
// per language. A downloaded file that does not decode gives way to the built-in file of the same
// path, so one damaged download never empties a whole catalogue. It knows nothing of the records
// inside, but writes the number marks of their texts ("{=0.5}", `fillNumberMarks`) in the
// reader's language, so every screen, the search and the glossary read them alike.
#include "app/core/subjects/subject.h"
#include "platform/state/services.h"
#include "platform/state/shared_future.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <memory>
#include <vector>

namespace platform::state {
template <typename T> class Notifier;
}

namespace zirvel {

using JsonDoc = std::shared_ptr<const boost::json::value>;

// The object elements of a decoded array, in order. The objects stay shared with the cache and
// are read-only; the vector itself belongs to the caller (sort or filter it freely).
struct JsonRows {
    JsonDoc doc;
    std::vector<const boost::json::object*> items;

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    const boost::json::object& operator[](std::size_t i) const { return *items[i]; }
};

// A decoded object (empty when the file held something else), shared with the cache.
struct JsonMap {
    JsonDoc doc;
    const boost::json::object* object = nullptr;

    const boost::json::object& get() const;
    const boost::json::value* find(const QString& key) const;
    std::size_t size() const { return object ? object->size() : 0; }
};

class StaticData {
public:
    // Reads one asset path ("assets/data/topics.json"); throws when it cannot.
    using Reader = std::function<QCoro::Task<QString>(QString)>;

    struct Options {
        Reader read;
        // The app language code at the moment of a request.
        std::function<QString()> language;
        // Raised when a subject pack activates: the caches are emptied so new files show at once.
        platform::state::Notifier<int>* contentRevision = nullptr;
        // Reads the built-in file of an asset path, whatever was downloaded; none when every file
        // read is built in.
        Reader readBuiltIn = {};
    };

    explicit StaticData(Options options);
    ~StaticData();
    StaticData(const StaticData&) = delete;
    StaticData& operator=(const StaticData&) = delete;

    QCoro::Task<QString> loadString(QString file);
    QCoro::Task<JsonRows> list(QString file);
    QCoro::Task<JsonMap> mapOf(QString file);
    // The base subject passes failures on; any other subject reads a failure as no content.
    QCoro::Task<JsonRows> subjectList(Subject subject, QString name);
    QCoro::Task<JsonMap> subjectMap(Subject subject, QString name);
    // The built-in copy of a subject's file (empty when there is none), for a record whose
    // downloaded form cannot be read.
    QCoro::Task<JsonMap> builtInSubjectMap(Subject subject, QString name);
    void invalidate();

    // The asset path of a file in a language.
    static QString pathFor(const QString& language, const QString& file);

private:
    platform::state::SharedFuture<QString> textFuture(const QString& file);
    platform::state::SharedFuture<JsonDoc> jsonFuture(const QString& file);
    platform::state::SharedFuture<JsonDoc> builtInJsonFuture(const QString& file);

    Options m_options;
    QHash<QString, platform::state::SharedFuture<QString>> m_textCache;
    QHash<QString, platform::state::SharedFuture<JsonDoc>> m_jsonCache;
    platform::state::Subscription m_revisionSub;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The app's tables: read through the app's content store in the app language.
extern const platform::state::ServiceProvider<StaticData> staticDataServiceProvider;

}  // namespace zirvel
