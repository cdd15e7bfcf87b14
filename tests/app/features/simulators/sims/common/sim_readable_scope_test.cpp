#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable_scope.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "reading_fixture.h"

using namespace zirvel;
using reading_test::ReadingScene;

namespace {

const QString kSentence = QString::fromUtf8("Гэрэл ихсэх тусам ургамал хурдан ургана.");

// A scope over a stage shown at `scale`, holding one text item at the stage's top left.
class TapRouting : public ReadingScene {
protected:
    QGraphicsItem* build(QGraphicsItem* textItem, double scale, QGraphicsItem* wrapper = nullptr)
    {
        auto* stage = new QGraphicsWidget;
        stage->resize(1600, 1200);
        stage->setScale(scale);
        QGraphicsItem* top = wrapper ? wrapper : textItem;
        top->setParentItem(stage);
        top->setPos(20, 20);
        if (auto* w = dynamic_cast<QGraphicsWidget*>(textItem))
            if (w->size().isEmpty())
                w->resize(w->effectiveSizeHint(Qt::PreferredSize));
        scope = new SimReadableScope(stage);
        host->setContent(scope);
        scope->resize(800, 600);
        return textItem;
    }
    // Taps the middle of the text's first line.
    void tapOn(QGraphicsItem* t, int holdMs = 0, QPointF travel = {})
    {
        const QPointF p = t->mapToScene(QPointF(8, 4));
        press(p);
        if (holdMs)
            time.advanceMs(holdMs);
        if (!travel.isNull())
            move(p + travel);
        release(p + travel);
        settle();
    }
    QString opened()
    {
        if (openOverlays() == 0)
            return QStringLiteral("<none>");
        return textOf("sim-readable-text-0");
    }
    void closeAll()
    {
        for (auto* o : host->overlays())
            o->close();
        settle();
    }
    SimReadableScope* scope = nullptr;
};

}  // namespace

TEST_F(TapRouting, SizeAndCutRules)
{
    struct Case {
        const char* name;
        QString text;
        double px;
        double scale;
        bool opens;
    } cases[] = {
        {"sentence at 11 px", kSentence, 11, 1, true},
        {"sentence at 13 px", kSentence, 13, 1, false},
        {"sentence at 16 px on a half-size screen", kSentence, 16, 0.5, true},
        {"sentence at 16 px full size", kSentence, 16, 1, false},
        {"seven characters at 7 px", "Навчаар", 7, 1, true},
        {"five characters at 7 px", "Навч1", 7, 1, false},
        {"label at 8 px", "Навчаар", 8, 1, false},
        {"label at 14 px on a half-size screen", "Навчаар ус", 14, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = build(text(c.text, c.px), c.scale);
        tapOn(t);
        EXPECT_EQ(opened(), c.opens ? c.text : QStringLiteral("<none>"));
        closeAll();
    }
}

TEST_F(TapRouting, CutTextsOpenWhole)
{
    // A bar text cut at words, holding a sentence: opens with its whole text at any size.
    const QString whole = kSentence + QString::fromUtf8(" Усыг ч бас ихээр ууршуулна.");
    auto* bar = simBarText(whole, AppText::body(16), 1, 14, 1);
    bar->resize(160, 30);
    build(bar, 1);
    ASSERT_TRUE(bar->isCut());
    tapOn(bar);
    EXPECT_EQ(opened(), whole);
    closeAll();

    // A line-limited text that needs more lines than it may have.
    auto* limited = text(kSentence, 14);
    limited->setMaxLines(1);
    limited->resize(120, 20);
    build(limited, 1);
    tapOn(limited);
    EXPECT_EQ(opened(), kSentence);
    closeAll();

    // A cut bar text that is not a sentence opens only by the size rule.
    auto* label = simBarText("A1 B2 C3 D4 E5 F6 G7 H8 K9", AppText::body(16), 1, 14, 1);
    label->resize(90, 30);
    build(label, 1);
    ASSERT_TRUE(label->isCut());
    tapOn(label);
    EXPECT_EQ(opened(), "<none>");
}

TEST_F(TapRouting, NeverInsideControls)
{
    struct Case {
        const char* name;
        std::function<QGraphicsWidget*(QGraphicsWidget*)> wrap;
    } cases[] = {
        {"gesture area",
         [](QGraphicsWidget* t) {
             auto* area = new platform::ui::GestureArea;
             area->setContent(t);
             return area;
         }},
        {"pressable box", [](QGraphicsWidget* t) { return new StickerButton(t, [] {}); }},
        {"readable tap",
         [](QGraphicsWidget* t) {
             return new SimReadableTap([] { return simReadablePage({"own"}); }, t);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = text(kSentence, 9);
        t->resize(t->effectiveSizeHint(Qt::PreferredSize));
        QGraphicsWidget* wrapper = c.wrap(t);
        wrapper->resize(t->size());
        build(t, 1, wrapper);
        const int before = openOverlays();
        EXPECT_EQ(simReadableTextAt(scope, t->mapToScene(QPointF(8, 4))), std::nullopt);
        EXPECT_EQ(before, 0);
        closeAll();
    }
    // A slider's own texts do not exist, but a text laid over one is a control's too.
    auto* slider = new platform::ui::Slider;
    slider->resize(200, 24);
    auto* t = text(kSentence, 9);
    t->setParentItem(slider);
    build(t, 1, slider);
    EXPECT_EQ(simReadableTextAt(scope, t->mapToScene(QPointF(8, 4))), std::nullopt);
}

TEST_F(TapRouting, OnlyShortStillSingleTapsOpen)
{
    auto* t = build(text(kSentence, 9), 1);
    tapOn(t, 800);
    EXPECT_EQ(opened(), "<none>") << "held longer than 700 ms";
    tapOn(t, 0, QPointF(19, 0));
    EXPECT_EQ(opened(), "<none>") << "moved further than 18";
    tapOn(t, 650, QPointF(10, 0));
    EXPECT_EQ(opened(), kSentence);
}

TEST_F(TapRouting, PassTapOpensBesideItsTextUnlessAControlIsBelow)
{
    auto* stage = new QGraphicsWidget;
    stage->resize(800, 600);
    host->setContent(stage);
    auto* button = new platform::ui::GestureArea(stage);
    int stageTaps = 0;
    button->setOnTap([&] { ++stageTaps; });
    auto* buttonFace = new QGraphicsWidget;
    buttonFace->resize(100, 40);
    button->setContent(buttonFace);
    button->setPos(300, 300);

    auto* hint = text(QString::fromUtf8("Ус цэвэрлэх"), 14);
    hint->resize(hint->effectiveSizeHint(Qt::PreferredSize));
    auto* pass = new SimReadablePassTap(QString::fromUtf8("Усыг шүүж цэвэрлэнэ."), hint, stage);
    pass->setPos(100, 100);
    pass->resize(hint->size());

    // 3 units beside the text, over empty stage.
    click(QPointF(100 + hint->size().width() + 3, 105));
    settle();
    EXPECT_EQ(opened(), QString::fromUtf8("Усыг шүүж цэвэрлэнэ."));
    closeAll();
    // Well away from the text.
    click(QPointF(100 + hint->size().width() + 12, 105));
    settle();
    EXPECT_EQ(opened(), "<none>");

    // Over the stage's button: the button gets the tap and nothing opens.
    pass->setPos(305, 305);
    click(QPointF(310, 310));
    settle();
    EXPECT_EQ(opened(), "<none>");
    EXPECT_EQ(stageTaps, 1);
}
