#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/ionic_bond/view/ionic_bond_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ib;

namespace {

struct IonicBondHost : SimScreenOf<IonicBondSimulator> {
    IonicBondHost()
    {
        const Simulator record =
            simTestRecord(QStringLiteral("sim-ionic-bond"), QStringLiteral("ionic_bond"),
                          QStringLiteral("#9775FA"));
        open({1280, 720}, [record] { return new IonicBondSimulator(record); });
    }
    QString text(const char* key) const { return firstTextIn(find(QString::fromUtf8(key))); }
};

const QString kRunning = QStringLiteral("Электронууд шилжиж, ионууд үүсэж байна…");

}  // namespace

TEST(IonicBondScreen, PromptsAndIonRowsCountTheAtomsOfEachSide)
{
    const struct {
        int pair;
        const char* prompt;
        const char* cation;
        const char* cationLine;
        const char* anion;
        const char* anionLine;
    } cases[] = {
        {0, "Na + Cl — «Холбоо үүсгэх» товчийг дар", "Na⁺", "1 электрон алдав", "Cl⁻",
         "1 электрон авав"},
        {12, "2Na + O — «Холбоо үүсгэх» товчийг дар", "Na⁺  ×2", "атом бүр 1 электрон алдав", "O²⁻",
         "2 электрон авав"},
        {15, "Mg + 2Cl — «Холбоо үүсгэх» товчийг дар", "Mg²⁺", "2 электрон алдав", "Cl⁻  ×2",
         "атом бүр 1 электрон авав"},
        {19, "Al + 3F — «Холбоо үүсгэх» товчийг дар", "Al³⁺", "3 электрон алдав", "F⁻  ×3",
         "атом бүр 1 электрон авав"},
    };
    IonicBondHost host;
    EXPECT_EQ(host.text("ib-picker-title"), QStringLiteral("НЭГДЭЛ СОНГО  (20)"));
    for (const auto& c : cases) {
        // The lower tiles lie below the picker's fold; the list's own taps are the run test's.
        host.screen->select(c.pair);
        QCoreApplication::processEvents();
        EXPECT_EQ(host.text("ib-status"), QString::fromUtf8(c.prompt));
        // The summary holds the pair's ions while it is faded.
        EXPECT_EQ(host.text("ib-cation"), QString::fromUtf8(c.cation));
        EXPECT_EQ(host.text("ib-cation-line"), QString::fromUtf8(c.cationLine));
        EXPECT_EQ(host.text("ib-anion"), QString::fromUtf8(c.anion));
        EXPECT_EQ(host.text("ib-anion-line"), QString::fromUtf8(c.anionLine));
    }
}

TEST(IonicBondScreen, ARunEndsInTheSummaryAndTheButtonOrAPickReturnsToTheStart)
{
    IonicBondHost host;
    auto* s = host.screen;
    EXPECT_NEAR(s->summaryOpacity(), 0.15, 1e-9);
    host.tap(QStringLiteral("ib-play"));
    host.run(1200);
    EXPECT_TRUE(s->playing());
    EXPECT_FALSE(s->done());
    EXPECT_NEAR(s->value(), 0.5, 0.02);
    EXPECT_EQ(host.text("ib-status"), kRunning);
    EXPECT_EQ(host.text("ib-play"), QStringLiteral("Дахин эхлэх"));

    // Mid-run the button goes back to the neutral start, not to a new run.
    host.tap(QStringLiteral("ib-play"));
    EXPECT_FALSE(s->playing());
    EXPECT_EQ(s->value(), 0);
    host.run(3000);
    EXPECT_EQ(s->value(), 0);
    EXPECT_FALSE(s->done());
    EXPECT_EQ(host.text("ib-play"), QStringLiteral("Холбоо үүсгэх"));

    host.tap(QStringLiteral("ib-play"));
    host.run(2450);
    EXPECT_TRUE(s->done());
    EXPECT_EQ(s->value(), 1);
    EXPECT_EQ(host.text("ib-status"),
              QStringLiteral("Эсрэг цэнэгүүд татагдаж NaCl натрийн хлорид үүслээ!"));
    host.run(400);
    EXPECT_NEAR(s->summaryOpacity(), 1.0, 1e-9);

    // The pair already chosen clears the finished run and fades the summary again.
    host.tap(QStringLiteral("ib-pair-0"));
    EXPECT_FALSE(s->done());
    EXPECT_FALSE(s->playing());
    host.run(400);
    EXPECT_NEAR(s->summaryOpacity(), 0.15, 1e-9);
}

TEST(IonicBondScreen, TheSummarySpeaksTheLearnersLanguage)
{
    IonicBondHost host;
    test::runTask(L10n::current().load(QStringLiteral("en")));
    host.screen->select(15);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.text("ib-neutral"),
              QStringLiteral("Total charge: 0 — the compound is electrically neutral"));
    EXPECT_EQ(host.text("ib-anion-line"), QStringLiteral("each atom gained 1 electron"));
    EXPECT_EQ(host.text("ib-status"), QStringLiteral("Mg + 2Cl — press “Form the bond”"));
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

TEST(IonicBondScreen, ARunThatWouldEndAfterTheScreenClosedChangesNothing)
{
    IonicBondHost host;
    host.tap(QStringLiteral("ib-play"));
    host.run(1000);
    host.screen->hide();
    host.run(3000);
    EXPECT_FALSE(host.screen->done());
    EXPECT_LT(host.screen->value(), 1);
    // Gone altogether, its controller goes with it.
    delete host.screen;
    host.screen = nullptr;
    host.run(3000);
}
