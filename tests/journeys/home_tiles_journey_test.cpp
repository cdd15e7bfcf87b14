#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "app/features/simulators/sims/shipped_language.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Home's tiles, for one subject and for the biology learner's sections, read whole in every
// shipped language at the large and the smallest window and at 1280×800, where the sections'
// top row is narrower than the three columns below it: no title ends in "…", none is cut or
// drawn past its tile.
TEST(JourneyHomeTiles, EveryTitleIsWholeInEveryLanguageAtBothSizes)
{
    for (const bool biology : {false, true}) {
        SCOPED_TRACE(biology ? "biology sections" : "one subject");
        JourneyOptions options;
        if (biology)
            options.seed = seedInstalledBiology;
        JourneyApp app(options);
        ASSERT_TRUE(biology ? firstRunIntoBiology(app) : app.firstRunToHome());
        for (const char* code : kShippedLanguageCodes) {
            ASSERT_TRUE(app.useLanguage(QString::fromLatin1(code))) << code;
            for (const QSize size : {QSize(1280, 720), QSize(1280, 800), QSize(854, 480)}) {
                app.resizeView(size);
                ASSERT_TRUE(app.waitFor(QStringLiteral("home")));
                app.run(200);
                expectReadable(app, QStringLiteral("home"));
            }
        }
    }
}

}  // namespace
}  // namespace zirvel::journey
