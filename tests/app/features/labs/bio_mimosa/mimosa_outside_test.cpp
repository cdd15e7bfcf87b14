// What the mimosa lab tells the learner about the real plant, against a published account of
// Mimosa pudica's touch response (seismonasty): A. G. Volkov, J. C. Foster, T. A. Ashby,
// R. K. Walker, J. A. Johnson and V. S. Markin, "Mimosa pudica: electrical and mechanical
// stimulation of plant movements", Plant, Cell & Environment 33 (2010) 163–173, and the plant
// movements chapter of L. Taiz, E. Zeiger, I. M. Møller and A. Murphy, Plant Physiology and
// Development, 6th ed. (Sinauer, 2015): touched leaflets close within a second or two and the
// closing runs on along the leaf within a few seconds, and the leaflets open again after several
// minutes (the accounts give some 5 to 30 minutes). There is no formula to compute here: the
// account's figures are written down below.
//  - The wave the stage shows must finish within the seconds of the account: the touched pair
//    shuts at once, the whole touched leaf within 3 s from any pair.
//  - The page's 8 s reopening is a time-lapse, and the page says so: its texts speak of minutes,
//    which is the account's time scale, never of seconds.
#include "app/core/l10n/l10n_string.h"
#include "app/features/labs/bio_mimosa/model/mimosa_model.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::bio_mimosa;

namespace {
// The account's figures, in seconds.
constexpr double kTouchedWithinS = 1.0;
constexpr double kCloseWithinS = 3.0;
constexpr double kReopenFromS = 5 * 60;
constexpr double kReopenToS = 30 * 60;

// When the last leaflet pair of the leaf is shut after a touch on `pair` of pinna 2.
double wholeLeafShutS(int pair)
{
    MimosaLab lab;
    lab.touch(0, 2, pair, 0);
    for (double t = 0; t < 10; t += 0.001) {
        bool shut = true;
        for (int p = 0; p < MimosaLab::kPinnae && shut; ++p)
            for (int j = 0; j < MimosaLab::kPairs && shut; ++j)
                shut = lab.foldOf(0, p, j, t) > 0.999;
        if (shut)
            return t;
    }
    return 1e9;
}
}  // namespace

TEST(MimosaOutside, TheFoldTakesTheSecondsOfTheRealPlant)
{
    for (int pair : {0, 5, 9}) {
        SCOPED_TRACE(pair);
        MimosaLab lab;
        lab.touch(0, 2, pair, 0);
        EXPECT_GT(lab.foldOf(0, 2, pair, kTouchedWithinS), 0.999);  // the touched pair
        const double whole = wholeLeafShutS(pair);
        EXPECT_LE(whole, kCloseWithinS);
        EXPECT_GT(whole, 1.0);  // a wave the learner can follow, not a snap
    }
}

TEST(MimosaOutside, TheReopeningIsToldInMinutesAndShownAsATimeLapse)
{
    // The page shows the minutes of the account in 8 s: a time-lapse of some 40 to 220 times.
    EXPECT_GE(kReopenFromS / MimosaLab::kReopenS, 30);
    EXPECT_LE(kReopenToS / MimosaLab::kReopenS, 250);
    struct Row {
        const char* lang;
        const char* minutes;  // the word the account's time scale is written with
    } rows[] = {{"mn", "минут"}, {"en", "minutes"}, {"ru", "минут"}, {"de", "Minuten"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lang);
        zirvel::test::runTask(zirvel::L10n::current().load(QString::fromLatin1(r.lang)));
        for (const char* source : {"Мимоз хэдэн минутын дараа дахин дэлгэрнэ.", "Жинхэнэдээ хэдэн минут"}) {
            const QString shown = zirvel::tr(QString::fromUtf8(source));
            EXPECT_TRUE(shown.contains(QString::fromUtf8(r.minutes))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QString::fromUtf8("секунд")) || shown.contains(QStringLiteral("second")));
        }
    }
    zirvel::test::runTask(zirvel::L10n::current().load(QStringLiteral("mn")));
}
