#pragma once
// A simulator journey's case: one language in one window size, each its own test so that they run
// side by side, named "<language>_<width>".
#include "journeys/journey_app.h"

#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zirvel::journey {

struct SimVisit {
    const char* language;
    QSize size;
};

inline void PrintTo(const SimVisit& visit, std::ostream* out)
{
    *out << visit.language << " " << visit.size.width() << "×" << visit.size.height();
}

inline std::string simVisitName(const ::testing::TestParamInfo<SimVisit>& info)
{
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
}

inline bool inEnglish(const SimVisit& visit)
{
    return QLatin1String(visit.language) == QLatin1String("en");
}

// A new learner at home in the visit's language and window size opens the simulator `id` from
// the list (its screen `key`, under `category`), then the app runs `settleMs` more.
inline bool openSimulatorAt(JourneyApp& app, const SimVisit& visit, const QString& id,
                            const QString& key, const QString& category = QStringLiteral("atom"),
                            int settleMs = 300)
{
    if (!app.firstRunToHome(QString::fromLatin1(visit.language)))
        return false;
    app.resizeView(visit.size);
    app.run(200);
    if (!app.openSimulator(id, key, category))
        return false;
    if (settleMs > 0)
        app.run(settleMs);
    return true;
}

// A new learner at home in the visit's language and window size opens the activity `id`, which
// runs a simulator in place, and waits for the simulator's screen `key`.
inline bool openActivityAt(JourneyApp& app, const SimVisit& visit, const QString& id,
                           const char* key)
{
    if (!app.firstRunToHome(QString::fromLatin1(visit.language)))
        return false;
    app.resizeView(visit.size);
    app.run(200);
    return app.openRoute(QStringLiteral("/activity/") + id) && app.waitFor(key);
}

}  // namespace zirvel::journey
