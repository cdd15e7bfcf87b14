#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include "app/core/widgets/kit_icon.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::membrane_transport;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct MtScreen : SimScreenOf<BioMembraneTransportSimulator> {
    MtController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
};

// The last is 854×480 zoomed in twice (Ctrl+=), the smallest the screen is laid out at.
const QSizeF kSizes[] = {{1280, 720}, {854, 480}, {791, 480}, {667, 375}};

}  // namespace

// The slug opens its mode, cell and task with that mode's controls; the pills switch the
// controls and the count rows.
TEST(MtScreenTest, EachSlugOpensItsStartAndThePillsSwitchTheControls)
{
    MtScreen gut;
    gut.openSlug("bio-mt-gedes");
    EXPECT_TRUE(gut.shows("mt-case-gut"));
    EXPECT_TRUE(gut.shows("mt-restart"));
    for (const char* row :
         {"mt-row-0", "mt-row-1", "mt-row-2", "mt-absorbed", "mt-atp", "mt-chart"})
        EXPECT_TRUE(gut.shows(row)) << row;
    EXPECT_FALSE(gut.shows("mt-add-out"));
    gut.tap(QStringLiteral("mt-mode-0"));
    EXPECT_EQ(gut.c().mode(), MtMode::lab);
    EXPECT_TRUE(gut.shows("mt-add-out"));
    EXPECT_TRUE(gut.shows("mt-row-o2"));
    EXPECT_FALSE(gut.shows("mt-absorbed"));
    EXPECT_EQ(gut.text("mt-hint"), mtHint(gut.c().lab(), MtSpecies::o2).text)
        << "an empty lab asks for particles";
    EXPECT_FALSE(gut.c().hint().good);

    MtScreen diffuse;
    diffuse.openSlug("bio-mt-diffuz");
    EXPECT_EQ(diffuse.c().tasks().current(), int(MtTask::diffuse));
    EXPECT_EQ(diffuse.text("mt-task"), s("Даалгавар 1/5"));
    EXPECT_FALSE(diffuse.shows("mt-hint"));

    for (const auto& [width, compact] : {std::pair{791.0, true}, std::pair{792.0, false}}) {
        MtScreen x;
        x.openSlug("bio-mt", QSizeF(width, 600));
        EXPECT_EQ(x.screen->compact(), compact) << width;
    }
}

// The catalogue's seven records of the lab open through the dispatcher, each on the mode, cell
// and task its slug names.
TEST(MtScreenTest, TheCatalogueRecordsOpenOnTheirStarts)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    struct Start {
        MtMode mode;
        MtCase cell;
        std::optional<MtTask> task;
    };
    const std::vector<Simulator> records = shippedBioSimulators("bio_membrane_transport");
    const Start starts[] = {
        {MtMode::lab, MtCase::gut, std::nullopt},     {MtMode::lab, MtCase::gut, MtTask::diffuse},
        {MtMode::lab, MtCase::gut, MtTask::pump},     {MtMode::lab, MtCase::gut, MtTask::energy},
        {MtMode::cases, MtCase::root, MtTask::root},  {MtMode::cases, MtCase::gut, std::nullopt},
        {MtMode::cases, MtCase::kidney, std::nullopt},
    };
    ASSERT_EQ(records.size(), std::size(starts));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].slug.toStdString());
        MtScreen x;
        x.openRecord(records[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), starts[i].mode);
        EXPECT_EQ(x.c().caseKind(), starts[i].cell);
        EXPECT_EQ(x.c().currentTask(), starts[i].task);
    }
}

// Adding past thirty shows the notice over the stage for 3.2 s; the stage and counts move in
// place, frame after frame, without a new layout.
TEST(MtScreenTest, TheNoticeComesAndGoesAndFramesRenewInPlace)
{
    MtScreen x;
    x.openSlug("bio-mt");
    for (int i = 0; i < 6; ++i)
        x.tap(QStringLiteral("mt-add-out"));
    EXPECT_FALSE(x.shows("mt-notice"));
    EXPECT_EQ(x.c().lab().count(MtSpecies::o2, 0), 30);
    const int builds = x.screen->buildCount();
    x.frames(1000);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the world moves in place";
    while (x.c().lab().count(MtSpecies::o2, 0) < 30)
        x.tap(QStringLiteral("mt-add-out"));
    x.tap(QStringLiteral("mt-add-out"));
    ASSERT_TRUE(x.shows("mt-notice"));
    EXPECT_EQ(x.text("mt-notice"), s("Энэ талд O₂ хангалттай — 30 хүртэл нэмнэ."));
    x.run(3300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(x.shows("mt-notice"));

    // The pump's box ticks and its chip tells it splits ATP.
    x.tap(QStringLiteral("mt-kind-pump"));
    EXPECT_TRUE(x.c().lab().hasKind(MtKind::pump));
    x.tap(QStringLiteral("mt-pick-na"));
    x.tap(QStringLiteral("mt-add-in"));
    for (int i = 0; i < 200 && x.c().lab().atpUsed == 0; ++i)
        x.frames(50);
    ASSERT_GT(x.c().lab().atpUsed, 0);
    EXPECT_TRUE(x.shows("mt-atp-chip"));
    x.tap(QStringLiteral("mt-energy-off"));
    EXPECT_TRUE(x.shows("mt-stuck-chip"));
    EXPECT_FALSE(x.shows("mt-atp-chip"));
    x.tap(QStringLiteral("mt-kind-pump-box"));
    EXPECT_FALSE(x.c().lab().hasKind(MtKind::pump)) << "the box takes the tap as its toggle does";
    EXPECT_FALSE(x.shows("mt-stuck-chip"));
}

// Once O₂ has levelled out the hint says so with a green tick, renewed in place.
TEST(MtScreenTest, TheHintTurnsGoodInPlace)
{
    MtScreen x;
    x.openSlug("bio-mt");
    x.tap(QStringLiteral("mt-add-out"));
    x.tap(QStringLiteral("mt-add-out"));
    const auto ticked = [&] {
        for (QGraphicsItem* item : x.scene.items())
            if (auto* icon = dynamic_cast<KitIconView*>(item); icon && icon->isVisible() && icon->icon() == KitIcon::checkCircle)
                return true;
        return false;
    };
    EXPECT_FALSE(ticked());
    const int builds = x.screen->buildCount();
    for (int i = 0; i < 600 && !x.c().hint().good; ++i)
        x.frames(50);
    ASSERT_TRUE(x.c().hint().good) << "O₂ levels out within half a minute";
    x.frames(50);
    EXPECT_TRUE(ticked());
    EXPECT_EQ(x.text("mt-hint"), x.c().hint().text);
    EXPECT_EQ(x.screen->buildCount(), builds);
}

// Both modes with the tasks off and on read whole, with no word broken, in every shipped
// language at the wide, the small, the compact and the zoomed-in small window.
TEST(MtScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : kSizes) {
            const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
            for (const char* slug :
                 {"bio-mt", "bio-mt-gedes", "bio-mt-undes", "bio-mt-shahuurga"}) {
                SCOPED_TRACE(std::string(slug) + " " + at);
                MtScreen x;
                x.openSlug(slug, size);
                x.frames(300);
                EXPECT_EQ(x.cut(), "");
            }
        }
    }
}

// On the small, the compact and the zoomed-in windows, in every language, every fitted text of
// both modes shows all its lines, the tasks off and on: the compact control column holds its
// rows (the carrier's three lines, the add buttons, the restart) rather than squeeze them.
// One case per language, so no case runs long.
class MtEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(MtEveryLanguage, EveryRecordShowsAllItsLinesOnTheSmallWindows)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const SmallWindow& window : kTightWindows)
        for (const char* slug : {"bio-mt", "bio-mt-diffuz", "bio-mt-energi", "bio-mt-shahuurga",
                                 "bio-mt-undes", "bio-mt-gedes", "bio-mt-boor"})
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(code) + " " + slug + (tasks ? " with tasks" : "") +
                             " at " + window.name());
                MtScreen x;
                openAtWindow(x, slug, window);
                if (tasks != x.c().tasks().tasksOn())
                    x.c().tasks().toggleTasks();
                x.frames(200);
                const QStringList faults = x.layoutFaults(false);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
}

INSTANTIATE_TEST_SUITE_P(MtScreenTest, MtEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every lesson in Polish and Uzbek at the small window and zoomed in twice: the add buttons keep «+5 na zewnątrz» at 9 px on two lines and the count card
// gives «Tashqarida» its room whole.
TEST(MtScreenTest, TheLessonsReadWholeInPolishUzbek)
{
    const QStringList faults = entryFaultsOfKind<BioMembraneTransportSimulator>("bio_membrane_transport", {"pl", "uz"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
