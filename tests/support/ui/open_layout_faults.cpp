#include "support/ui/open_layout_faults.h"

#include "platform/router/location.h"
#include "zirvel_source_dir.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <vector>

namespace test_support {
namespace {

// Empty: every fault the sweeps and journeys found is mended. A fault that must wait for its
// mend is written here, by the simulator kind or lab route, the rule's words and what is wrong.
const std::vector<OpenLayoutFault> kOpenLayoutFaults = {};

// Each shipped entry's kind by its id: chemistry's records and those of the biology pack.
const QHash<QString, QString>& kindsById()
{
    static const QHash<QString, QString> kinds = [] {
        QHash<QString, QString> out;
        for (const char* path : {ZIRVEL_SOURCE_DIR "/assets/data/simulators.json",
                                 ZIRVEL_SOURCE_DIR "/assets/data/bio/simulators.json"}) {
            QFile file(QString::fromUtf8(path));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QJsonValue& sim : QJsonDocument::fromJson(file.readAll()).array())
                out.insert(sim[QLatin1String("_id")].toString(), sim[QLatin1String("kind")].toString());
        }
        return out;
    }();
    return kinds;
}

}  // namespace

QString layoutUnit(const QString& location)
{
    const platform::router::Location parsed = platform::router::Location::parse(location);
    const QStringList segments = parsed.segments();
    if (segments.size() >= 2 && segments[0] == QLatin1String("simulator")) {
        const auto kind = kindsById().constFind(segments[1]);
        if (kind != kindsById().constEnd())
            return *kind;
    }
    return parsed.path();
}

const OpenLayoutFault* openLayoutFault(const QString& unit, const QString& fault)
{
    for (const OpenLayoutFault& open : kOpenLayoutFaults)
        if (unit == QString::fromUtf8(open.unit) && fault.contains(QString::fromUtf8(open.part))
            && fault.contains(QString::fromUtf8(open.where)))
            return &open;
    return nullptr;
}

}  // namespace test_support
