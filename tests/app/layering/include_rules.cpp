#include "include_rules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace layering {

namespace {

struct Include {
    QString written;
    bool system = false;
};

std::vector<Include> includesOf(const QString& text)
{
    static const QRegularExpression line(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                         QRegularExpression::MultilineOption);
    std::vector<Include> out;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(2).trimmed(), m.captured(1) == QLatin1String("<")});
    }
    return out;
}

bool inModelFolder(const QString& path)
{
    return path.contains(QLatin1String("/model/"));
}

bool isPainter(const QString& name)
{
    return name == QLatin1String("QPainter") || name == QLatin1String("QtGui/QPainter")
           || name == QLatin1String("qpainter.h");
}

}  // namespace

int layerOf(const QString& path)
{
    if (path.startsWith(QLatin1String("platform/")))
        return 0;
    if (path.startsWith(QLatin1String("host/")))
        return 6;
    if (!path.startsWith(QLatin1String("app/")))
        return -1;
    static const std::pair<const char*, int> kFolders[] = {{"app/core/", 1},
                                                           {"app/data/", 2},
                                                           {"app/state/", 3},
                                                           {"app/features/", 4},
                                                           {"app/shell/", 5}};
    for (const auto& [folder, layer] : kFolders) {
        if (path.startsWith(QLatin1String(folder)))
            return layer;
    }
    return -1;
}

const char* layerName(int layer)
{
    static const char* const kNames[] = {"platform",     "app/core",  "app/data", "app/state",
                                         "app/features", "app shell", "host"};
    return layer >= 0 && layer < 7 ? kNames[layer] : "outside the layers";
}

bool isWidgetsHeader(const QString& name)
{
    if (name == QLatin1String("QtWidgets") || name.startsWith(QLatin1String("QtWidgets/")))
        return true;
    if (!name.startsWith(QLatin1Char('Q')) || name.contains(QLatin1Char('/')))
        return false;
    static const QString dir =
        QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets/");
    return QFileInfo::exists(dir + name);
}

std::vector<Violation> checkIncludes(const std::vector<Source>& sources)
{
    QHash<QString, const Source*> byPath;
    for (const Source& s : sources)
        byPath.insert(s.path, &s);

    // The file a quoted include names: from the repository root, else beside the includer.
    const auto resolve = [&](const QString& from, const QString& written) -> QString {
        if (byPath.contains(written))
            return written;
        const QString beside = QDir::cleanPath(QFileInfo(from).path() + QLatin1Char('/') + written);
        return byPath.contains(beside) ? beside : QString();
    };

    // The Qt header that a project file reaches, directly or through other project headers, and
    // that a model may not: QPainter or any QtWidgets header. Empty when none.
    QHash<QString, QString> reachMemo;
    std::function<QString(const QString&, QSet<QString>&)> forbiddenReach =
        [&](const QString& path, QSet<QString>& seen) -> QString {
        if (const auto it = reachMemo.constFind(path); it != reachMemo.cend())
            return *it;
        if (seen.contains(path))
            return {};
        seen.insert(path);
        QString found;
        for (const Include& inc : includesOf(byPath.value(path)->text)) {
            if (inc.system) {
                if (isPainter(inc.written) || isWidgetsHeader(inc.written)) {
                    found = inc.written;
                    break;
                }
                continue;
            }
            const QString target = resolve(path, inc.written);
            if (target.isEmpty())
                continue;
            const QString deeper = forbiddenReach(target, seen);
            if (!deeper.isEmpty()) {
                found = deeper + QStringLiteral(" through ") + target;
                break;
            }
        }
        reachMemo.insert(path, found);
        return found;
    };

    std::vector<Violation> out;
    for (const Source& s : sources) {
        const int layer = layerOf(s.path);
        const bool model = inModelFolder(s.path);
        for (const Include& inc : includesOf(s.text)) {
            if (inc.system) {
                if (model && (isPainter(inc.written) || isWidgetsHeader(inc.written)))
                    out.push_back({s.path, inc.written,
                                   QStringLiteral("a model includes a painter or widgets header")});
                continue;
            }
            const QString target = resolve(s.path, inc.written);
            if (target.isEmpty())
                continue;
            const int to = layerOf(target);
            if (layer >= 0 && to > layer) {
                out.push_back(
                    {s.path, inc.written,
                     QStringLiteral("%1 includes the higher layer %2")
                         .arg(QLatin1String(layerName(layer)), QLatin1String(layerName(to)))});
                continue;
            }
            if (!model)
                continue;
            if (target.contains(QLatin1String("/view/"))) {
                out.push_back({s.path, inc.written, QStringLiteral("a model includes a view")});
                continue;
            }
            QSet<QString> seen;
            if (const QString reach = forbiddenReach(target, seen); !reach.isEmpty()) {
                out.push_back(
                    {s.path, inc.written, QStringLiteral("a model reaches %1").arg(reach)});
                continue;
            }
            if (target.startsWith(QLatin1String("app/core/l10n/"))
                && !s.path.endsWith(QLatin1String("_text.h")))
                out.push_back({s.path, inc.written,
                               QStringLiteral("a model translates outside its *_text.h")});
        }
    }
    return out;
}

std::vector<Source> readTree(const QString& root)
{
    std::vector<Source> out;
    for (const char* top : {"app", "platform", "host"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(top),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            out.push_back({QDir(root).relativeFilePath(file), QString::fromUtf8(f.readAll())});
        }
    }
    return out;
}

}  // namespace layering
