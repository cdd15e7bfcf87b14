// The pill a check shows stays for its seconds; it must leave the title and the instruction, and
// the bins, cards, targets and rows the learner reads and moves, in view at every window size.
#include "app/core/json/json_text.h"
#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/activities/content/chem_build/carbonate_builder.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/drag/label_game.h"
#include "app/features/activities/content/drag/match_game.h"
#include "app/features/activities/content/drag/sort_game.h"
#include "app/features/activities/content/quiz/order_game.h"
#include "app/features/activities/content/quiz/quiz_game.h"

#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

#include <functional>

namespace zirvel {
namespace {

// l10n: source only
const QString kTitle = QStringLiteral("Шалгах тоглоом");

// A shipped activity's game, as the activity page builds it.
QGraphicsWidget* shippedGame(const char* id)
{
    const auto read = [](const char* path) {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR) + QString::fromLatin1(path));
        return file.open(QIODevice::ReadOnly) ? jsonf::parseObject(QString::fromUtf8(file.readAll()))
                                              : std::nullopt;
    };
    static const std::optional<boost::json::object> chemistry =
        read("/assets/data/activity_content.json");
    static const std::optional<boost::json::object> biology =
        read("/assets/data/bio/activity_content.json");
    const auto& all = QString::fromLatin1(id).startsWith(QLatin1String("bio-")) ? biology : chemistry;
    const boost::json::value* entry = all ? all->if_contains(id) : nullptr;
    if (!entry || !entry->is_object())
        return nullptr;
    registerActivityKits();
    return buildActivityContent({QString::fromLatin1(id), {false, false, [] {}},
                                 ActivityContent::fromJson(entry->as_object()), {}});
}

class FeedbackPillPlaceTest : public test_support::ui::PointerSceneTest {
protected:
    // No item index, as in the app's scene: the games swap whole stages, and a stale index entry
    // of one already deleted would be painted.
    FeedbackPillPlaceTest() { scene.setItemIndexMethod(QGraphicsScene::NoIndex); }
    ~FeedbackPillPlaceTest() override { delete m_root; }
    void settle(int ms = 400)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
};

TEST_F(FeedbackPillPlaceTest, TheCheckPillCoversNothingTheGameJudges)
{
    struct Row {
        const char* name;
        std::function<QGraphicsWidget*()> make;
        std::function<void(QGraphicsWidget*)> check;
        std::vector<QString> keep;  // key prefixes of what must stay in view
    };
    auto sortItems = [] {
        std::vector<SortItem> out;
        for (int i = 0; i < 6; ++i)
            out.push_back({QStringLiteral("i%1").arg(i), QStringLiteral("Бодис %1").arg(i), "🧪",
                           i % 2 ? "gas" : "metal"});
        return out;
    };
    auto sortGame = [sortItems](std::optional<QString> instruction) {
        return [sortItems, instruction]() -> QGraphicsWidget* {
            return new SortBinsGame(kTitle, instruction, QStringLiteral("Баяр хүргэе! ✨"),
                                    {{"metal", "Металл", "🔩", 0xFF3D84C6},
                                     {"gas", "Хий", "💨", 0xFF0D9D88}},
                                    sortItems(), {false, false, [] {}}, nullptr);
        };
    };
    // The learner presses DONE before doing anything.
    auto tapDone = [this](const char* key) {
        return [this, key](QGraphicsWidget*) {
            QGraphicsItem* done = platform::ui::findByKey(&scene, QString::fromLatin1(key));
            ASSERT_TRUE(done) << key;
            click(done->mapToScene(done->boundingRect().center()));
        };
    };
    // The learner presses DONE through the steps until the game answers with a pill.
    auto tapDoneToPill = [this](const char* key) {
        return [this, key](QGraphicsWidget*) {
            for (int i = 0; i < 16; ++i) {
                const QList<QGraphicsItem*> items = scene.items();
                if (std::any_of(items.begin(), items.end(), [](QGraphicsItem* item) {
                        auto* b = qobject_cast<ActivityFeedbackBanner*>(item->toGraphicsObject());
                        return b && b->state() != FeedbackState::none;
                    }))
                    return;
                QGraphicsItem* done = platform::ui::findByKey(&scene, QString::fromLatin1(key));
                ASSERT_TRUE(done) << key;
                click(done->mapToScene(done->boundingRect().center()));
                settle();
            }
        };
    };
    auto shipped = [](const char* id) { return [id] { return shippedGame(id); }; };
    const Row rows[] = {
        {"sort", sortGame(std::nullopt),
         [](QGraphicsWidget* g) {
             auto* game = static_cast<SortBinsGame*>(g);
             game->place("i0", "gas");
             game->pressDone();
         },
         {"sort-bin/", "sort-card/", "sort-chip/"}},
        {"sort with its instruction", sortGame(QStringLiteral("Бодис бүрийг савных нь руу чир.")),
         [](QGraphicsWidget* g) { static_cast<SortBinsGame*>(g)->pressDone(); },
         {"sort-bin/", "sort-card/"}},
        {"label",
         [] {
             return new LabelGame(kTitle, QStringLiteral("Баяр хүргэе! ✨"),
                                  {{"p", "🔴", "Протон"}, {"n", "🔵", "Нейтрон"}, {"e", "⚡", "Электрон"}},
                                  {false, false, [] {}}, nullptr);
         },
         [](QGraphicsWidget* g) { static_cast<LabelGame*>(g)->pressDone(); },
         {"label-target/", "label-chip/"}},
        {"match",
         [] {
             return new MatchElementsActivity(
                 kTitle, QStringLiteral("Баяр хүргэе! ✨"),
                 {{"fe", "Fe", 0xFF8E5CD4, "Төмөр"}, {"cu", "Cu", 0xFF3D84C6, "Зэс"},
                  {"ag", "Ag", 0xFF0D9D88, "Мөнгө"}, {"au", "Au", 0xFFE0A030, "Алт"}},
                 {false, false, [] {}}, nullptr);
         },
         [](QGraphicsWidget* g) {
             auto* game = static_cast<MatchElementsActivity*>(g);
             game->tapLeft("fe");
             game->tapRight("cu");
             game->pressDone();
         },
         {"match-left/", "match-right/"}},
        {"order",
         [] {
             std::vector<OrderItem> items;
             for (int i = 0; i < 5; ++i)
                 items.push_back({QStringLiteral("s%1").arg(i), QStringLiteral("Алхам %1").arg(i), "🧪"});
             return new OrderGame(kTitle, {}, QStringLiteral("Баяр хүргэе! ✨"), std::move(items),
                                  {false, false, [] {}}, nullptr);
         },
         [](QGraphicsWidget* g) { static_cast<OrderGame*>(g)->pressDone(); },
         {"order-row/"}},
        {"quiz",
         [] {
             std::vector<QuizQuestion> questions;
             for (int i = 0; i < 2; ++i)
                 questions.push_back({QStringLiteral("Атомын цөмд юу байдаг вэ?"),
                                      {QStringLiteral("Протон ба электрон"),
                                       QStringLiteral("Протон ба нейтрон"),
                                       QStringLiteral("Зөвхөн электрон")},
                                      1});
             return new QuizGame(kTitle, QStringLiteral("Баяр хүргэе! ✨"), std::move(questions),
                                 {false, false, [] {}}, nullptr);
         },
         [](QGraphicsWidget* g) { static_cast<QuizGame*>(g)->pressDone(); },
         {"quiz-prompt", "quiz-option/0/"}},
        // The round games.
        {"element passport", shipped("act-shells-passport"), tapDone("round-done"),
         {"passport-card", "passport-reveal"}},
        {"ion charge", shipped("act-shells-ion"), tapDone("round-done"),
         {"ion-atom", "ion-less", "ion-more"}},
        {"lewis dots", shipped("act-shells-lewis"), tapDone("round-done"),
         {"lewis-card", "lewis-zone/", "lewis-clear"}},
        {"formula build", shipped("act-shells-formula"), tapDone("round-done"),
         {"formula-centre", "bank/"}},
        {"formula compose", shipped("act-shells-compose"), tapDone("round-done"),
         {"compose-centre", "compose-step/"}},
        // The structured games on the shared frame.
        {"sentence fill", shipped("act-states-fill"), tapDone("bio-done"),
         {"fill-slot-", "fill-chip-"}},
        {"table fill", shipped("act-states-table-fill"), tapDone("bio-done"),
         {"fill-slot-", "fill-chip-"}},
        {"diagram label", shipped("bio-act-leaf-label"), tapDone("bio-done"),
         {"label-slot-", "label-chip-"}},
        {"diagram tap", shipped("bio-act-leaf-tap"), tapDone("bio-done"),
         {"tap-canvas", "tap-panel"}},
        {"experiment plan", shipped("act-types-plan"), tapDone("bio-done"), {"ep-"}},
        {"genetics cross", shipped("bio-act-gx-pea"), tapDone("bio-done"), {"gx-"}},
        {"arrow map", shipped("act-states-arrows"), tapDone("bio-done"), {"am-stage", "am-chip-"}},
        {"data plot", shipped("act-types-plot-bars"), tapDone("bio-done"), {"dp-"}},
        {"graph read", shipped("act-types-graph-read"), tapDone("bio-done"),
         {"graph-area", "graph-opt-", "graph-answer", "graph-keypad"}},
        // The solubility chart games.
        {"curve reading", shipped("act-equations-curve"), tapDone("curve-done"),
         {"curve-chart", "curve-option-"}},
        {"solubility curves", shipped("act-equations-solubility"), tapDone("solubility-done"),
         {"solubility-chart", "solubility-substance-", "solubility-slider"}},
        // The colour labs.
        {"indicator lab", shipped("act-mixtures-indicator-lab"), tapDone("indicator-done"),
         {"lab-substance/", "lab-indicator/"}},
        {"ion colours", shipped("act-mixtures-ion-quiz"), tapDone("ion-quiz-done"),
         {"ion-quiz-stage", "ion-quiz-option/"}},
        {"pH ladder", shipped("act-mixtures-ph-ladder"), tapDone("ph-done"),
         {"ph-cell/", "ph-item/", "ph-name/"}},
        {"precipitate colours", shipped("act-mixtures-precip-colors"), tapDone("gallery-done"),
         {"gallery-tab/", "gallery-tube/"}},
        {"precipitate mix", shipped("act-mixtures-precip-mix"), tapDone("precip-mix-done"),
         {"precip-mix-stage", "precip-cation/", "precip-anion/"}},
        {"solution mix", shipped("act-mixtures-solution-mix"), tapDone("solution-mix-done"),
         {"solution-mix-stage", "mix-bottle/"}},
        // The lab walk, the cylinder reading and the paged cards.
        {"lab walk", shipped("act-mixtures-home-lab"), tapDoneToPill("lab-done"),
         {"lab-card", "lab-option/"}},
        {"cylinder reading", shipped("act-equations-volume"), tapDone("volume-done"),
         {"volume-cylinder-", "volume-option-"}},
        {"lesson cards", shipped("act-states-lesson"), tapDone("lesson-done"), {"lesson-card/"}},
        {"flashcards", shipped("act-states-cards"), tapDone("flashcard-done"), {"flashcard/"}},
        // The builders.
        {"equation balance", shipped("act-equations-balance"), tapDone("balance-done"),
         {"balance-scroll", "balance-tally"}},
        {"molecule build", shipped("act-particles-ammonia"), tapDone("molecule-done"),
         {"molecule-zone"}},
        // The explainers: DONE before the last step shows the hint; the picture and the step's
        // card stay clear of it.
        {"electrolysis explainer", shipped("act-shells-electrolysis-build"),
         tapDone("electrolysis-build-done"),
         {"electrolysis-build-picture", "electrolysis-build-caption"}},
        {"atom explainer", shipped("act-particles-atom-build"), tapDone("atom-build-done"),
         {"atom-build-picture", "atom-build-caption"}},
        {"concept intro", shipped("act-particles-intro"), tapDone("concept-intro-done"),
         {"concept-intro-caption"}},
        {"scene slideshow", shipped("act-particles-explainer"), tapDone("explainer-done"),
         {"explainer-caption"}},
        {"carbonate build",
         [] { return new CarbonateBuilder({false, false, [] {}}, nullptr); },
         tapDone("carbonate-done"), {"carbonate-slot/"}},
    };
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1024, 600), QSizeF(1280, 720)}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << row.name << " at " << size.width());
            scene.setSceneRect(QRectF(QPointF(), size));
            view.resize(size.toSize());
            delete m_root;
            QGraphicsWidget* game = row.make();
            ASSERT_TRUE(game);
            m_root = game;
            scene.addItem(game);
            game->setGeometry(QRectF(QPointF(), size));
            settle();
            row.check(game);
            settle();
            ActivityFeedbackBanner* banner = nullptr;
            for (QGraphicsItem* item : scene.items())
                if (auto* b = qobject_cast<ActivityFeedbackBanner*>(item->toGraphicsObject()))
                    banner = b;
            ASSERT_TRUE(banner);
            ASSERT_NE(banner->state(), FeedbackState::none);
            QGraphicsWidget* pill = banner->pill(banner->state());
            ASSERT_TRUE(pill);
            const QRectF shown = pill->mapRectToScene(pill->rect());
            EXPECT_TRUE(QRectF(QPointF(), size).contains(shown));
            int kept = 0;
            for (QGraphicsItem* item : scene.items()) {
                QGraphicsObject* object = item->toGraphicsObject();
                auto* widget = qobject_cast<QGraphicsWidget*>(object);
                if (!widget || !widget->isVisible())
                    continue;
                const QString key = widget->objectName();
                if (std::none_of(row.keep.begin(), row.keep.end(),
                                 [&](const QString& prefix) { return key.startsWith(prefix); }))
                    continue;
                ++kept;
                const QRectF r = widget->mapRectToScene(widget->rect());
                EXPECT_FALSE(r.intersects(shown))
                    << key.toStdString() << " under the pill: " << r.top() << " < " << shown.bottom();
            }
            EXPECT_GT(kept, 0);
            // No text of the game lies under the pill, faded or not: the title and the
            // instruction above it stay in view while it shows.
            for (QGraphicsItem* item : scene.items()) {
                auto* text = qobject_cast<FitText*>(item->toGraphicsObject());
                if (!text || !text->isVisible() || banner->isAncestorOf(text))
                    continue;
                EXPECT_FALSE(text->mapRectToScene(text->rect()).intersects(shown))
                    << "«" << text->text().toStdString() << "» lies under the pill";
            }
        }
    }
}

}  // namespace
}  // namespace zirvel
