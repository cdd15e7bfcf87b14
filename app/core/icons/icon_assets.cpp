#include "app/core/icons/icon_assets.h"

#include "app/core/content/content_store.h"
#include "app/core/icons/icon_tables.h"
#include "platform/app/assets.h"
#include "platform/state/services.h"

#include <QDir>
#include <QDirIterator>

namespace zirvel {

namespace {
struct State {
    QSet<QString> available;
    bool loaded = false;
};
const platform::state::ServiceProvider<State>
    iconAssetsProvider("iconAssets",
                       [](platform::state::Ref&) { return std::make_shared<State>(); });

State& state()
{
    return service(iconAssetsProvider);
}

QString fromUtf8(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}
}  // namespace

const QHash<QString, QString>& iconTable(IconTable table)
{
    static const auto build = [](const std::vector<icon_tables::Row>& rows) {
        QHash<QString, QString> map;
        map.reserve(qsizetype(rows.size()));
        for (const auto& row : rows)
            map.insert(fromUtf8(row.token), fromUtf8(row.path));
        return map;
    };
    static const QHash<QString, QString> hazard = build(icon_tables::hazard());
    static const QHash<QString, QString> equipment = build(icon_tables::equipment());
    static const QHash<QString, QString> content = build(icon_tables::content());
    static const QHash<QString, QString> bio = build(icon_tables::bio());
    static const QHash<QString, QString> emoji = build(icon_tables::emoji());
    switch (table) {
    case IconTable::hazard:
        return hazard;
    case IconTable::equipment:
        return equipment;
    case IconTable::content:
        return content;
    case IconTable::bio:
        return bio;
    case IconTable::emoji:
        return emoji;
    }
    return emoji;
}

QCoro::Task<void> IconAssets::load()
{
    auto& s = state();
    if (s.loaded)
        co_return;
    s.loaded = true;
    // The built-in assets are the files of the assets folder, named as the tables name them.
    const QDir root(platform::app::assetsDir());
    if (!root.exists())
        co_return;
    QDirIterator it(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        s.available.insert(QStringLiteral("assets/") + root.relativeFilePath(it.next()));
}

bool IconAssets::loaded()
{
    return state().loaded;
}

bool IconAssets::has(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (state().available.contains(path))
        return true;
    return service(contentStoreServiceProvider).has(path);
}

void IconAssets::setAvailableForTest(QSet<QString> paths)
{
    state() = State{std::move(paths), true};
}

}  // namespace zirvel
