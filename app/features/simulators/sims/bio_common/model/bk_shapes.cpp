#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include "app/core/services/error_reporter.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"

#include <stdexcept>
#include <unordered_set>

namespace zirvel::bio {

namespace {

std::uint64_t g_parsed = 0;

std::unordered_set<const QPainterPath*>& lasting()
{
    // Never destroyed: lists of shapes unmark their paths when the program's statics go.
    static auto* set = new std::unordered_set<const QPainterPath*>;
    return *set;
}

std::vector<std::function<void(const QPainterPath*)>>& unmarkHooks()
{
    static auto* hooks = new std::vector<std::function<void(const QPainterPath*)>>;
    return *hooks;
}

const QPainterPath& emptyPath()
{
    static const QPainterPath empty;
    return empty;
}

void report(const std::exception& error, const QString& where)
{
    ErrorReporter::report(ErrorReporter::typeNameOf(error),
                          where + QStringLiteral(": ") + QString::fromUtf8(error.what()), QString(),
                          QStringLiteral("bio-kit"));
}

}  // namespace

BkShapes::BkShapes(const char* name, std::initializer_list<const char*> strings)
    : m_name(name)
    , m_strings(strings)
    , m_paths(m_strings.size())
{
}

BkShapes::~BkShapes()
{
    for (const auto& slot : m_paths) {
        if (slot)
            bkUnmarkLasting(*slot);
    }
}

QString BkShapes::name() const
{
    return QString::fromUtf8(m_name);
}

QString BkShapes::text(int i) const
{
    return QString::fromUtf8(m_strings.at(std::size_t(i)));
}

const QPainterPath& BkShapes::operator[](int i) const
{
    if (i < 0 || i >= length()) {
        report(std::out_of_range("shape index " + std::to_string(i)), name());
        return emptyPath();
    }
    std::optional<QPainterPath>& slot = m_paths[std::size_t(i)];
    if (!slot) {
        ++g_parsed;
        try {
            slot = bkShape(text(i));
        } catch (const std::exception& e) {
            report(e, name() + u'[' + QString::number(i) + u']');
            slot = QPainterPath();
        }
        lasting().insert(&*slot);
    }
    return *slot;
}

std::uint64_t BkShapes::parsedCount()
{
    return g_parsed;
}

void bkMarkLasting(const QPainterPath& path)
{
    lasting().insert(&path);
}

void bkUnmarkLasting(const QPainterPath& path)
{
    if (lasting().erase(&path) == 0)
        return;
    for (const auto& hook : unmarkHooks())
        hook(&path);
}

void bkOnUnmarkLasting(std::function<void(const QPainterPath*)> hook)
{
    unmarkHooks().push_back(std::move(hook));
}

bool bkIsLasting(const QPainterPath& path)
{
    return lasting().count(&path) != 0;
}

}  // namespace zirvel::bio
