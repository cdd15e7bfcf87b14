#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/keyed_switcher.h"

using namespace zirvel;
using namespace zirvel::eco;
using namespace std::chrono_literals;

namespace {

const EcoItem kFits{QStringLiteral("plant"), QStringLiteral("🌱"), QStringLiteral("Мод тарих"),
                    QStringLiteral("here")};
const EcoItem kWrong{QStringLiteral("bins"), QStringLiteral("🗑️"), QStringLiteral("Хог ангилах"),
                     QStringLiteral("there")};

// Two chips and a slot that takes items meant for "here".
struct KitHost : SimScreenHost {
    EcoSlot* slot = nullptr;
    std::vector<QString> accepted;
    int asked = 0;
    void open()
    {
        auto* row = new platform::ui::Row;
        row->setSpacing(40);
        row->add(ecoChip({.item = kFits, .draggable = true, .key = QStringLiteral("chip-fits")}));
        row->add(ecoChip({.item = kWrong, .draggable = true, .key = QStringLiteral("chip-wrong")}));
        slot = new EcoSlot({QStringLiteral("Ус цэвэрлэх"), QStringLiteral("➕"), QColor::fromRgba(0xFF3D84C6)},
                           [this](const EcoItem& item) {
                               ++asked;
                               return item.target == QStringLiteral("here");
                           },
                           [this](const EcoItem& item) { accepted.push_back(item.id); });
        slot->setObjectName(QStringLiteral("slot"));
        row->add(new platform::ui::SizedBox(QSizeF(90, 80), slot));
        show(row, {500, 200});
    }
    bool shaking() const { return platform::ui::MotionAnimator::of(slot->target())->isShaking(); }
};

}  // namespace

TEST(EcoKitViews, ARefusedItemShakesTheSlotOnEveryEntryAndAnAcceptedOneTints)
{
    KitHost h;
    h.open();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.drag(QStringLiteral("chip-wrong"), QStringLiteral("slot"));
        EXPECT_TRUE(h.shaking());
        EXPECT_TRUE(h.accepted.empty());
        h.time.advanceMs(400);
        EXPECT_FALSE(h.shaking());
    }
    EXPECT_EQ(h.asked, 2);

    // Held over the slot, an accepted item tints it and frames it in the accent.
    auto* chip = h.find(QStringLiteral("chip-fits"));
    const QPoint p = h.view.mapFromScene(chip->mapToScene(chip->boundingRect().center()));
    const QPoint q = h.view.mapFromScene(h.slot->mapToScene(h.slot->boundingRect().center()));
    QTest::mousePress(h.view.viewport(), Qt::LeftButton, {}, p);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(h.view.viewport(), p + (q - p) * i / 8);
    EXPECT_TRUE(h.slot->isHovered());
    EXPECT_FALSE(h.shaking());
    // The tint and frame move there over 160 ms (from the next frame), and back once the item
    // has gone.
    const QColor accent = QColor::fromRgba(0xFF3D84C6);
    const EcoSlotLook rest = ecoSlotLook(accent, false), held = ecoSlotLook(accent, true);
    EXPECT_EQ(h.slot->look(), rest);
    h.time.advanceMs(80);
    EXPECT_GT(h.slot->look().frameWidth, 2);
    EXPECT_LT(h.slot->look().frameWidth, 3);
    EXPECT_NE(h.slot->look().background, rest.background);
    EXPECT_NE(h.slot->look().background, held.background);
    h.time.advanceMs(120);
    EXPECT_EQ(h.slot->look(), held);
    EXPECT_EQ(h.slot->look().frameWidth, 3);
    QTest::mouseRelease(h.view.viewport(), Qt::LeftButton, {}, q);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.accepted, std::vector<QString>{QStringLiteral("plant")});
    EXPECT_FALSE(h.slot->isHovered());
    EXPECT_EQ(h.slot->look().frameWidth, 3);
    h.time.advanceMs(200);
    EXPECT_EQ(h.slot->look(), rest);
}

TEST(EcoKitViews, APlacedItemReplacesTheEmptyIconAndCaption)
{
    KitHost h;
    h.open();
    EXPECT_EQ(firstTextIn(h.slot), QStringLiteral("Ус цэвэрлэх"));
    EcoSlotInputs in = h.slot->inputs();
    in.placed = kFits;
    h.slot->setInputs(in);
    QCoreApplication::processEvents();
    EXPECT_EQ(firstTextIn(h.slot), QStringLiteral("Мод тарих"));
}

TEST(EcoKitViews, TheMeterReadsItsValueOrItsText)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    EcoMeter best(QStringLiteral("Бохирдол"), 0);
    EXPECT_EQ(best.shownText(), QStringLiteral("0%"));
    EXPECT_EQ(best.colour().rgba(), kEcoGreen);
    EXPECT_DOUBLE_EQ(best.shownFill(), 0.02);
    best.setValue(1);
    time.advanceMs(600);
    EXPECT_EQ(best.shownText(), QStringLiteral("100%"));
    EXPECT_EQ(best.colour().rgba(), kEcoRed);
    EXPECT_DOUBLE_EQ(best.shownFill(), 1);
    // A text in place of the percentage leaves the colour to the value.
    best.setValue(0, QStringLiteral("AQI 50"));
    EXPECT_EQ(best.shownText(), QStringLiteral("AQI 50"));
    EXPECT_EQ(best.colour().rgba(), kEcoGreen);
}

TEST(EcoKitViews, AHiddenBannerLetsTapsThrough)
{
    SimScreenHost h;
    int taps = 0;
    auto* area = new platform::ui::GestureArea;
    area->setContent(new platform::ui::SizedBox(QSizeF(300, 120)));
    area->setOnTap([&] { ++taps; });
    auto* stack = new platform::ui::Stack;
    stack->add(area);
    auto* banner = new EcoDoneBanner(QStringLiteral("Байгаль сэргэлээ! 🌈"), false);
    banner->setObjectName(QStringLiteral("banner"));
    stack->add(banner, Qt::AlignCenter);
    h.show(stack, {300, 120});
    EXPECT_DOUBLE_EQ(banner->opacity(), 0);
    clickCentre(h.view, banner);
    EXPECT_EQ(taps, 1);
    banner->setShow(true);
    h.time.advanceMs(500);
    EXPECT_DOUBLE_EQ(banner->opacity(), 1);
    // Shown, it still takes no taps.
    clickCentre(h.view, banner);
    EXPECT_EQ(taps, 2);
}

// Notes keep their source text and arguments, so a change of language reaches a note already
// shown: the arguments are translated first, then put into the translated text.
TEST(EcoKitViews, NotesSpeakTheCurrentLanguage)
{
    test_support::TestEnv env;
    const EcoNote note{QStringLiteral("{0} аль хэдийн цэвэршсэн."), {QStringLiteral("Хог шатаах")}};
    EXPECT_EQ(ecoNoteText(note), QStringLiteral("Хог шатаах аль хэдийн цэвэршсэн."));
    L10n::current().setTable(QStringLiteral("en"),
                             {{note.source, QStringLiteral("{0} is already clean.")},
                              {note.args.front(), QStringLiteral("Burning rubbish")}});
    EXPECT_EQ(ecoNoteText(note), QStringLiteral("Burning rubbish is already clean."));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(EcoKitViews, PillsMoveToANewColourOverTheirTime)
{
    SimScreenHost h;
    auto* pill = new EcoPill(QStringLiteral("pill"), 300ms, platform::time::curves::linear);
    h.show(pill, {200, 60});
    const QColor cream = QColor::fromRgba(0xFFFFF1DD);
    // The first look shows at once; the steps pill turns green with white text once done.
    pill->setSteps(7, false, cream);
    EXPECT_EQ(pill->shownFill(), cream);
    EXPECT_EQ(firstTextIn(pill), QStringLiteral("7/8 алхам"));
    pill->setSteps(8, true, cream);
    EXPECT_EQ(firstTextIn(pill), QStringLiteral("8/8 алхам"));
    EXPECT_EQ(pill->shownFill(), cream);
    h.time.advanceMs(150);
    EXPECT_NE(pill->shownFill(), cream);
    EXPECT_NE(pill->shownFill().rgba(), kEcoGreen);
    h.time.advanceMs(200);
    EXPECT_EQ(pill->shownFill().rgba(), kEcoGreen);
    EXPECT_EQ(pill->shownTextColour(), QColor(Qt::white));
}

TEST(EcoKitViews, ANewNoteRisesIntoTheBarAndTheSameNoteChangesNothing)
{
    SimScreenHost h;
    auto* bar = new EcoNoteBar({.key = QStringLiteral("note")}, {.duration = 280ms, .rise = 0.4});
    h.show(bar, {400, 80});
    bar->setNote(QStringLiteral("💡"), QStringLiteral("Эхний санаа."), false);
    EXPECT_FALSE(bar->textSwitcher()->isTransitioning());
    bar->setNote(QStringLiteral("💡"), QStringLiteral("Эхний санаа."), false);
    EXPECT_EQ(bar->noteChanges(), 0);
    EXPECT_FALSE(bar->textSwitcher()->isTransitioning());

    bar->setNote(QStringLiteral("🌈"), QStringLiteral("Дараагийн санаа."), true);
    EXPECT_EQ(bar->noteChanges(), 1);
    ASSERT_TRUE(bar->textSwitcher()->isTransitioning());
    ASSERT_EQ(bar->textSwitcher()->children().size(), 2u);
    // Part way, the new note is below its place and not yet opaque; the old one still shows.
    h.time.advanceMs(100);
    QGraphicsItem* entering = bar->textSwitcher()->current();
    QGraphicsItem* leaving = bar->textSwitcher()->children().front();
    EXPECT_GT(platform::ui::motionOf(entering).offset.y(), 0);
    EXPECT_GT(entering->opacity(), 0);
    EXPECT_LT(entering->opacity(), 1);
    EXPECT_GT(leaving->opacity(), 0);
    EXPECT_TRUE(bar->iconSwitcher()->isTransitioning());
    h.time.advanceMs(400);
    EXPECT_FALSE(bar->textSwitcher()->isTransitioning());
    EXPECT_EQ(bar->textSwitcher()->children().size(), 1u);
    EXPECT_DOUBLE_EQ(platform::ui::motionOf(bar->textSwitcher()->current()).offset.y(), 0);
    EXPECT_EQ(firstTextIn(bar), QStringLiteral("Дараагийн санаа."));
}
