#include "app/core/json/json_text.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sim_guide.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/state/repository_providers.h"
#include "platform/app/system.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/input/focus_order.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/view/layer.h"
#include "support/test_env.h"
#include "sim_shell_fixture.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <boost/json/parse.hpp>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include "zirvel_source_dir.h"

using namespace zirvel;
using namespace sim_shell_test;

namespace {

const QStringList kMixed = {
    simJson(QStringLiteral("sim-build-an-atom"), QStringLiteral("build_an_atom")),
    simJson(QStringLiteral("sim-acid-base"), QStringLiteral("acid_base")),
    simJson(QStringLiteral("sim-isotopes"), QStringLiteral("isotopes")),
    simJson(QStringLiteral("sim-mystery"), QStringLiteral("mystery")),
};

class SimListTest : public SimShellTest {
protected:
    SimulatorListScreen* list() const { return qobject_cast<SimulatorListScreen*>(top()); }
    std::vector<QString> cardIds() const
    {
        std::vector<QString> ids;
        if (auto* grid = dynamic_cast<SimGrid*>(list()->grid()))
            for (auto* card : grid->cards())
                ids.push_back(card->objectName());
        return ids;
    }
    QString chipText(const QString& key) const
    {
        QStringList texts;
        collect(find(key), texts);
        return texts.join(QLatin1Char(' '));
    }
    static void collect(QGraphicsItem* item, QStringList& out)
    {
        if (!item)
            return;
        if (auto* text = dynamic_cast<FitText*>(item))
            out << text->shownText();
        for (auto* child : item->childItems())
            collect(child, out);
    }
};

}  // namespace

TEST_F(SimListTest, ChipsCountTheirSimulatorsAndChoosingOneFiltersTheGrid)
{
    putSims(kMixed);
    open(QStringLiteral("/simulators"));
    ASSERT_TRUE(list());
    ASSERT_TRUE(list()->chipRow());
    EXPECT_EQ(chipText(QStringLiteral("sim-cat-all")), QStringLiteral("Бүгд 4"));
    EXPECT_EQ(chipText(QStringLiteral("sim-cat-atom")), QStringLiteral("Атом ба холбоо 2"));
    EXPECT_EQ(chipText(QStringLiteral("sim-cat-solution")),
              QStringLiteral("Уусмал, хүчил-суурь 1"));
    EXPECT_FALSE(find(QStringLiteral("sim-cat-matter")));
    EXPECT_FALSE(find(QStringLiteral("sim-cat-reaction")));
    EXPECT_EQ(cardIds().size(), 4u);

    tap(QStringLiteral("sim-cat-atom"));
    EXPECT_EQ(container->read(simCategoryFilterProvider), SimCategory::atom);
    EXPECT_EQ(cardIds(), (std::vector<QString>{QStringLiteral("sim-build-an-atom"),
                                               QStringLiteral("sim-isotopes")}));
    EXPECT_EQ(static_cast<StickerButton*>(find(QStringLiteral("sim-cat-atom")))->foreground(),
              AppColors::white);

    // The unmapped simulator stays under the all chip.
    tap(QStringLiteral("sim-cat-all"));
    EXPECT_EQ(container->read(simCategoryFilterProvider), std::nullopt);
    EXPECT_EQ(cardIds().size(), 4u);
}

TEST_F(SimListTest, HeaderBadgeWearsSnowInWinter)
{
    putSims(kMixed);
    open(QStringLiteral("/simulators"));
    auto* scope = new WinterScope;
    engine->scene()->addItem(scope);
    screens->setParentItem(scope);
    auto* badge = find(QStringLiteral("simulators-badge"));
    ASSERT_TRUE(badge);
    ASSERT_EQ(badge->size(), QSizeF(64, 64));
    const auto paintBadge = [&](bool winter) {
        WinterTheme::enabled().setValue(winter);
        // Room for the cap rising above the circle.
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(8, 12);
        badge->paint(&painter, nullptr, nullptr);
        return image;
    };
    const QImage plain = paintBadge(false), winter = paintBadge(true);
    // The cap changes the top of the circle and nothing below its upper third.
    int changedTop = 0, changedBelow = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            (y < 12 + 22 ? changedTop : changedBelow) += plain.pixel(x, y) != winter.pixel(x, y);
    EXPECT_GT(changedTop, 100);
    EXPECT_EQ(changedBelow, 0);
}

TEST_F(SimListTest, AChoiceOutsideTheChipsShowsEverything)
{
    putSims(kMixed);
    open(QStringLiteral("/simulators"));
    container->setState(simCategoryFilterProvider, std::optional(SimCategory::bioCell));
    settle();
    EXPECT_EQ(cardIds().size(), 4u);
    EXPECT_EQ(static_cast<StickerButton*>(find(QStringLiteral("sim-cat-all")))->foreground(),
              AppColors::white);
    EXPECT_EQ(container->read(simCategoryFilterProvider), SimCategory::bioCell);
}

TEST_F(SimListTest, ChipRowFollowsWhichCategoriesHoldSimulators)
{
    // One category holding every simulator: no chips at all.
    putSims({simJson(QStringLiteral("sim-isotopes"), QStringLiteral("isotopes")),
             simJson(QStringLiteral("sim-build-an-atom"), QStringLiteral("build_an_atom"))});
    open(QStringLiteral("/simulators"));
    EXPECT_FALSE(list()->chipRow());
    EXPECT_EQ(cardIds().size(), 2u);
}

TEST_F(SimListTest, WithNoSimulatorInAnyCategoryEveryChipCountsZero)
{
    putSims({simJson(QStringLiteral("sim-mystery"), QStringLiteral("x"))});
    open(QStringLiteral("/simulators"));
    for (const char* key :
         {"sim-cat-atom", "sim-cat-matter", "sim-cat-solution", "sim-cat-reaction"})
        EXPECT_TRUE(chipText(QString::fromLatin1(key)).endsWith(QStringLiteral(" 0"))) << key;
    tap(QStringLiteral("sim-cat-matter"));
    EXPECT_TRUE(find(QStringLiteral("sim-grid-empty")));
}

TEST_F(SimListTest, CardsTiltAlternatelyEnterInTurnAndOpenTheirPage)
{
    putSims(kMixed);
    open(QStringLiteral("/simulators"));
    auto* grid = dynamic_cast<SimGrid*>(list()->grid());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->cards()[0]->rotation(), -1);
    EXPECT_EQ(grid->cards()[1]->rotation(), 1);
    EXPECT_EQ(simCardEntryMs(10), 900);

    // Card i fades in and rises over 400 + 50·i ms.
    std::unique_ptr<PaperCard> first(makeSimCard(Simulator{}, 0, nullptr));
    std::unique_ptr<PaperCard> second(makeSimCard(Simulator{}, 1, nullptr));
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_EQ(first->transform().dy(), 20);
    // Tweens start on the next frame.
    time->advanceMs(400 + 17);
    EXPECT_EQ(first->opacity(), 1);
    EXPECT_EQ(first->transform().dy(), 0);
    EXPECT_LT(second->opacity(), 1);
    time->advanceMs(50);
    EXPECT_EQ(second->opacity(), 1);

    tap(QStringLiteral("sim-isotopes"));
    EXPECT_EQ(path(), QStringLiteral("/simulator/sim-isotopes"));
    EXPECT_EQ(router->pages().size(), 2u);
}

// The longest subject tag of the languages (German) stays whole on the narrowest card the grid
// lays out.
TEST_F(SimListTest, TheLongestSubjectTagIsWholeOnANarrowCard)
{
    Simulator sim;
    sim.subjectLabel = QStringLiteral("NATURWISSENSCHAFT");
    sim.title = QStringLiteral("Titel");
    for (const double width : {250.0, 300.0, 360.0}) {
        SCOPED_TRACE(width);
        QGraphicsScene scene;
        auto* card = makeSimCard(sim, 0, nullptr);
        scene.addItem(card);
        card->resize(width, 214);
        QCoreApplication::sendPostedEvents();
        auto* pill = platform::ui::findByKey<QGraphicsWidget>(card, QStringLiteral("sim-card-subject"));
        ASSERT_TRUE(pill);
        FitText* text = nullptr;
        for (QGraphicsItem* child : pill->childItems())
            if (auto* t = qobject_cast<FitText*>(child->toGraphicsObject()))
                text = t;
        ASSERT_TRUE(text);
        EXPECT_EQ(text->shownText(), sim.subjectLabel);
        EXPECT_FALSE(text->paragraphExceeded());
        EXPECT_LE(pill->mapRectToScene(pill->rect()).right(), card->mapRectToScene(card->rect()).right());
    }
}

// Every simulator of every language keeps its whole title and summary on a card of the grid's
// narrowest cell and its widest: a long title takes a second line instead of an ellipsis.
TEST_F(SimListTest, EveryLanguagesTitlesAndSummariesAreWholeOnTheirCards)
{
    const QString data = QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/");
    int cards = 0;
    int records = -1;
    for (const QString& language : AppLocale::supportedCodes()) {
        const QString code = language == QLatin1String("mn") ? QString() : language + '/';
        QFile file(data + code + QStringLiteral("simulators.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        const boost::json::value list =
            boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())));
        if (language == QLatin1String("mn"))
            records = int(list.as_array().size());
        for (const boost::json::value& record : list.as_array()) {
            const Simulator sim = Simulator::fromJson(record.as_object(), QStringLiteral("chem"));
            for (const double width : {230.0, 360.0}) {
                SCOPED_TRACE(language.toStdString() + " " + sim.id.toStdString() + " "
                             + std::to_string(int(width)));
                QGraphicsScene scene;
                auto* card = makeSimCard(sim, 0, nullptr);
                scene.addItem(card);
                card->resize(width, kSimCardHeight);
                QCoreApplication::sendPostedEvents();
                auto* title = platform::ui::findByKey<FitText>(card, QStringLiteral("sim-card-title"));
                auto* summary =
                    platform::ui::findByKey<FitText>(card, QStringLiteral("sim-card-summary"));
                ASSERT_TRUE(title && summary);
                EXPECT_FALSE(title->paragraphExceeded()) << title->shownText().toStdString();
                EXPECT_EQ(title->shownText(), sim.title);
                EXPECT_FALSE(summary->paragraphExceeded()) << summary->shownText().toStdString();
                EXPECT_EQ(summary->shownText(), sim.summary);
                ++cards;
            }
        }
    }
    // Every language lists every record of the Mongolian catalogue, each drawn at both widths.
    EXPECT_EQ(cards, int(AppLocale::supportedCodes().size()) * records * 2);
}

// Every biology card of every language wears its record's colour on the icon tile: a tile
// tinted from a near-grey colour reads as a disabled card beside its coloured neighbours.
TEST_F(SimListTest, EveryBiologyCardsIconTileIsColoured)
{
    const QString data = QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/");
    int cards = 0;
    for (const QString& language : AppLocale::supportedCodes()) {
        const QString code = language == QLatin1String("mn") ? QString() : language + '/';
        QFile file(data + code + QStringLiteral("bio/simulators.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        const boost::json::value list =
            boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())));
        for (const boost::json::value& record : list.as_array()) {
            const Simulator sim = Simulator::fromJson(record.as_object(), QStringLiteral("bio"));
            std::unique_ptr<PaperCard> card(makeSimCard(sim, 0, nullptr));
            auto* tile =
                platform::ui::findByKey<DecoratedBox>(card.get(), QStringLiteral("sim-card-icon"));
            ASSERT_TRUE(tile);
            const QColor fill = tile->boxStyle().fill;
            const int chroma = std::max({fill.red(), fill.green(), fill.blue()})
                               - std::min({fill.red(), fill.green(), fill.blue()});
            EXPECT_GE(chroma, 10) << language.toStdString() << " " << sim.slug.toStdString() << " "
                                  << sim.accentHex.toStdString();
            ++cards;
        }
    }
    EXPECT_GT(cards, 0);
}

TEST_F(SimListTest, ACardOfNoSubjectShowsNoSubjectPill)
{
    Simulator none, chemistry;
    chemistry.subjectLabel = QStringLiteral("ХИМИ");
    std::unique_ptr<PaperCard> bare(makeSimCard(none, 0, nullptr));
    std::unique_ptr<PaperCard> named(makeSimCard(chemistry, 1, nullptr));
    QGraphicsItem* blank = platform::ui::findByKey(bare.get(), QStringLiteral("sim-card-subject"));
    QGraphicsItem* pill = platform::ui::findByKey(named.get(), QStringLiteral("sim-card-subject"));
    ASSERT_TRUE(blank && pill);
    EXPECT_FALSE(blank->isVisible());
    EXPECT_TRUE(pill->isVisible());
}

TEST(SimChipMaths, OverflowFittingAndModes)
{
    // Natural width 300 + 49·2 = 398: overflowing once (w − 46) / 0.82 < 398.
    const std::vector<SimChipWidths> chips = {{100, 20}, {150, 30}};
    EXPECT_EQ(simChipNaturalWidth(chips[0]), 169);
    EXPECT_FALSE(simChipRowOverflows(chips, 46 + 398));  // fits outright
    EXPECT_FALSE(simChipRowOverflows(chips, 46 + 330));  // only scaled down
    EXPECT_TRUE(simChipRowOverflows(chips, 46 + 320));

    // Fixed parts 20+23+6 and 30+23; labels share what is left.
    const SimChipFit fit = fitSimChipRow(chips, 46 + 102 + 125);
    EXPECT_DOUBLE_EQ(fit.labelScale, 0.5);
    EXPECT_EQ(fit.shares, (std::vector<int>{(49 + 50 + 1) * 100, (53 + 75 + 1) * 100}));
    EXPECT_EQ(fitSimChipRow(chips, 10).labelScale, 0);
    EXPECT_EQ(fitSimChipRow(chips, 5000).labelScale, 1);

    const auto row = [](std::vector<SimCategory> categories, double width) {
        std::vector<SimChipEntry> entries{{std::nullopt, QStringLiteral("Бүгд"), 9}};
        for (SimCategory c : categories)
            entries.push_back({c, simCategoryTitle(c), 3});
        auto chipRow = std::make_unique<SimChipRow>(entries, std::nullopt, nullptr);
        chipRow->resize(width, 60);
        return chipRow->mode();
    };
    const std::vector<SimCategory> bio = {SimCategory::bioCell, SimCategory::bioPlant,
                                          SimCategory::bioHuman, SimCategory::bioLife};
    const std::vector<SimCategory> chem = {SimCategory::atom, SimCategory::matter,
                                           SimCategory::solution, SimCategory::reaction};
    EXPECT_EQ(row(bio, 1200), SimChipRow::Mode::row);
    EXPECT_EQ(row(bio, 420), SimChipRow::Mode::fitted);
    EXPECT_EQ(row(chem, 1200), SimChipRow::Mode::row);
    EXPECT_EQ(row(chem, 420), SimChipRow::Mode::scrolling);
}

// A chip row too wide for its window scrolls: its far end fades and an arrow there moves it on
// to its last chip, a bar tells where it is, the plain wheel moves it too, and a chosen chip far
// along opens in view.
TEST(SimChipRowView, AScrollingRowShowsItGoesOnTakesTheWheelAndShowsTheChosenChip)
{
    test_support::TestEnv env;
    std::vector<SimChipEntry> entries{{std::nullopt, QStringLiteral("Бүгд"), 9}};
    for (SimCategory c : {SimCategory::atom, SimCategory::matter, SimCategory::solution, SimCategory::reaction})
        entries.push_back({c, simCategoryTitle(c), 3});
    for (const std::optional<SimCategory> chosen : {std::optional<SimCategory>(), std::optional(SimCategory::reaction)}) {
        SCOPED_TRACE(chosen ? "reaction chosen" : "all chosen");
        QGraphicsScene scene;
        auto* row = new SimChipRow(entries, chosen, nullptr);
        scene.addItem(row);
        row->resize(420, 80);
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(row->mode(), SimChipRow::Mode::scrolling);
        auto* strip = platform::ui::findByKey<platform::ui::ScrollView>(row, QStringLiteral("sim-categories-strip"));
        ASSERT_TRUE(strip);
        ASSERT_GT(strip->maxOffset(), 0);
        ASSERT_TRUE(strip->scrollBar());
        EXPECT_TRUE(strip->scrollBar()->isVisible()) << "a cue that more chips follow";
        auto* last = platform::ui::findByKey<QGraphicsWidget>(row, QStringLiteral("sim-cat-reaction"));
        ASSERT_TRUE(last);
        const QRectF view = strip->mapRectToScene(strip->rect());
        const auto inView = [&] { return view.adjusted(-0.5, 0, 0.5, 0).contains(last->mapRectToScene(last->rect())); };
        if (chosen) {
            EXPECT_TRUE(QTest::qWaitFor(inView, 3000)) << "the chosen chip opens in view";
            continue;
        }
        EXPECT_FALSE(inView());
        // More chips lie past the far end: that end fades and an arrow there moves the row on,
        // until the last chip shows; then the arrow goes and the near end fades instead.
        auto* fade = platform::ui::findByKey<platform::ui::ScrollEdgeFade>(row, QStringLiteral("sim-categories-fade"));
        auto* more = platform::ui::findByKey<QGraphicsWidget>(row, QStringLiteral("sim-categories-more"));
        ASSERT_TRUE(fade);
        ASSERT_TRUE(more);
        // The arrow is spoken as a button by a translated name, not left as a bare icon.
        const auto spoken = platform::ui::semanticsOf(more);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->role, platform::ui::SemanticsRole::Button);
        EXPECT_EQ(spoken->label, zirvel::tr(QStringLiteral("Дараах")));
        EXPECT_TRUE(platform::ui::semanticsTree(&scene).find(zirvel::tr(QStringLiteral("Дараах"))));
        EXPECT_GT(fade->fades().second, 0);
        EXPECT_EQ(fade->fades().first, 0);
        EXPECT_TRUE(more->isVisible());
        EXPECT_GE(more->mapRectToScene(more->rect()).left(), view.left() + view.width() / 2)
            << "the arrow stands at the far end";
        for (int i = 0; i < 10 && more->isVisible(); ++i) {
            const double before = strip->offset();
            platform::ui::pressFocusStop(static_cast<QGraphicsObject*>(more));
            ASSERT_TRUE(QTest::qWaitFor([&] { return strip->offset() > before + 1 && !strip->isAnimating(); }, 3000));
        }
        EXPECT_DOUBLE_EQ(strip->offset(), strip->maxOffset());
        EXPECT_TRUE(inView());
        EXPECT_FALSE(more->isVisible());
        EXPECT_EQ(fade->fades().second, 0);
        EXPECT_GT(fade->fades().first, 0);
        strip->jumpTo(0);
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(more->isVisible());
        EXPECT_FALSE(inView());
        for (int i = 0; i < 20 && strip->offset() < strip->maxOffset(); ++i) {
            QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
            wheel.setDelta(-120);
            wheel.setOrientation(Qt::Vertical);
            wheel.setScenePos(view.center());
            wheel.setPos(strip->mapFromScene(view.center()));
            wheel.setAccepted(false);
            scene.sendEvent(strip, &wheel);
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_DOUBLE_EQ(strip->offset(), strip->maxOffset()) << "the plain wheel scrolls the row";
        EXPECT_TRUE(inView());
    }
}

TEST(SimCategoryRules, VisibleCategoriesAndFiltering)
{
    const auto sim = [](const char* id) {
        Simulator s;
        s.id = QString::fromLatin1(id);
        return s;
    };
    const std::vector<SimCategory> chem = {SimCategory::atom, SimCategory::matter,
                                           SimCategory::solution, SimCategory::reaction};
    struct Case {
        std::vector<const char*> ids;
        std::vector<SimCategory> expected;
    } cases[] = {
        {{}, chem},
        {{"sim-unknown"}, chem},
        {{"sim-isotopes", "sim-lewis-dots"}, {}},
        {{"sim-isotopes", "sim-unknown"}, {SimCategory::atom}},
        {{"sim-density", "sim-isotopes", "bio-sim-membran"},
         {SimCategory::atom, SimCategory::matter}},
    };
    for (const Case& c : cases) {
        std::vector<Simulator> sims;
        for (const char* id : c.ids)
            sims.push_back(sim(id));
        EXPECT_EQ(visibleSimCategories(chem, sims), c.expected) << c.ids.size();
    }
    const std::vector<Simulator> sims = {sim("sim-density"), sim("x"), sim("sim-diffusion")};
    EXPECT_EQ(filterSimsByCategory(sims, std::nullopt), sims);
    const auto matter = filterSimsByCategory(sims, SimCategory::matter);
    ASSERT_EQ(matter.size(), 2u);
    EXPECT_EQ(matter[1].id, QStringLiteral("sim-diffusion"));

    EXPECT_EQ(simCategoryOf(QStringLiteral("bio-sim-ungu-yalgah")), SimCategory::bioHuman);
    EXPECT_EQ(simCategoryOf(QStringLiteral("sim-redox-balance")), SimCategory::reaction);
    EXPECT_EQ(simCategoryOf(QStringLiteral("Sim-redox-balance")), std::nullopt);

    // Labs whose records were once filed under the wrong chip: fermentation is a cell lab, the
    // exercise lab is about the human body; a lab's lessons sit under its own chip.
    const std::pair<const char*, SimCategory> filed[] = {
        {"bio-sim-isgelt", SimCategory::bioCell},
        {"bio-sim-isgelt-tarag", SimCategory::bioCell},
        {"bio-sim-dasgal", SimCategory::bioHuman},
        {"bio-sim-dasgal-tsohilt", SimCategory::bioHuman},
        {"bio-sim-belcheer", SimCategory::bioLife},
        {"bio-sim-talbain-sudalgaa", SimCategory::bioLife},
    };
    for (const auto& [id, category] : filed)
        EXPECT_EQ(simCategoryOf(QString::fromLatin1(id)), category) << id;
}

// Every simulator the app ships is under a chip of its subject, not only under the all chip.
TEST(SimCategories, EveryShippedSimulatorIsInACategoryOfItsSubject)
{
    int checked = 0;
    for (const Subject& subject : kSubjects) {
        const QString prefix = subject.idPrefix ? subject.id + QLatin1Char('/') : QString();
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + prefix
                   + QStringLiteral("simulators.json"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto rows = jsonf::parse(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(rows && rows->is_array());
        // All the lessons of one lab stand under one chip.
        std::map<QString, std::optional<SimCategory>> byKind;
        for (const boost::json::value& row : rows->get_array()) {
            const QString id = jsonf::text(row.at("_id").as_string());
            const auto category = simCategoryOf(id);
            if (const auto* kind = row.as_object().if_contains("kind")) {
                const auto [first, added] = byKind.emplace(jsonf::text(kind->as_string()), category);
                EXPECT_TRUE(added || first->second == category)
                    << id.toStdString() << " is under another chip than its lab's first lesson";
            }
            EXPECT_TRUE(
                category
                && std::find(subject.simCategories.begin(), subject.simCategories.end(), *category)
                       != subject.simCategories.end())
                << id.toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 38);
}
