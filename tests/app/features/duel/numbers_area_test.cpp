// The number duel's play area on an offscreen scene: keypad taps, the back key's long press and
// the physical keyboard, each reaching the controller's moves only while typing is allowed.
#include "app/features/duel/areas/numbers_area.h"
#include "app/features/duel/duel_play_area.h"
#include "app/state/duel_ext/numbers_ext.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/recording_device.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QKeyEvent>

namespace zirvel {
namespace {

DuelState numbersState(const std::function<void(NumbersExt&)>& edit,
                       std::chrono::milliseconds remaining = std::chrono::seconds(20))
{
    NumbersExt n;
    NumQuestion q;
    q.kind = QStringLiteral("protons");
    q.sym = QStringLiteral("Cl");
    n.q = q;
    edit(n);
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::numbers;
    s.phase = DuelPhase::playing;
    s.remaining = remaining;
    s.ext = std::make_shared<NumbersExt>(n);
    return s;
}

QGraphicsWidget* named(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = named(child, name))
            return found;
    }
    return nullptr;
}

class NumbersAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void show(const DuelState& s)
    {
        NumbersActions a;
        a.key = [this](const QString& k) { sent << k; };
        a.submit = [this] { sent << QStringLiteral("SUBMIT"); };
        area = makeNumbersArea(s, std::move(a));
        scene.addItem(area);
        area->resize(400, 300);
        QCoreApplication::processEvents();
        named(area, QStringLiteral("numbers-keys"))->setFocus();
    }
    QPointF centre(const QString& name)
    {
        QGraphicsWidget* w = named(area, name);
        EXPECT_TRUE(w) << name.toStdString();
        return w ? w->sceneBoundingRect().center() : QPointF();
    }
    void keyDown(int key, const QString& text, Qt::KeyboardModifiers mods = {}, bool repeat = false)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text, repeat);
        QCoreApplication::sendEvent(&scene, &e);
    }
    QStringList sent;
    DuelLiveView* area = nullptr;
};

TEST_F(NumbersAreaTest, KeypadTapsSendDigitsBackAndSubmitAndALongPressOnBackClears)
{
    show(numbersState([](NumbersExt&) {}));
    click(centre(QStringLiteral("num-key-3")));
    click(centre(QStringLiteral("num-key-5")));
    click(centre(QStringLiteral("num-key-back")));
    const QPointF back = centre(QStringLiteral("num-key-back"));
    press(back);
    time.advanceMs(900);
    QCoreApplication::processEvents();
    release(back);
    click(centre(QStringLiteral("num-key-submit")));
    EXPECT_EQ(sent, (QStringList{"3", "5", "back", "clear", "SUBMIT"}));
}

TEST_F(NumbersAreaTest, ThePhysicalKeyboardTypesSubmitsOnceAndLetsOtherKeysPass)
{
    show(numbersState([](NumbersExt&) {}));
    keyDown(Qt::Key_5, QStringLiteral("5"), Qt::KeypadModifier);
    keyDown(Qt::Key_7, QStringLiteral("7"));
    keyDown(Qt::Key_A, QStringLiteral("a"));
    keyDown(Qt::Key_Backspace, {});
    keyDown(Qt::Key_Return, {});
    keyDown(Qt::Key_Return, {}, {}, true);  // held: repeats do not submit again
    keyDown(Qt::Key_Return, {}, {}, true);
    EXPECT_EQ(sent, (QStringList{"5", "7", "back", "SUBMIT"}));
}

// Used-up tries and a right answer stop the keypad; the lock after a wrong answer stops only
// the submit, so the next number can be typed while it runs.
TEST_F(NumbersAreaTest, NothingIsSentOnceTheTriesAreUsedUpAndOnlyDigitsWhileLocked)
{
    struct Case {
        std::function<void(NumbersExt&)> edit;
        const char* sent;
    };
    for (const Case& c : std::vector<Case>{
             {[](NumbersExt& n) { n.tries = n.maxTries; }, ""},
             {[](NumbersExt& n) { n.lockedUntil = std::numeric_limits<qint64>::max(); }, "3,4"},
             {[](NumbersExt& n) { n.correct = true; }, ""}}) {
        sent.clear();
        show(numbersState(c.edit));
        click(centre(QStringLiteral("num-key-3")));
        keyDown(Qt::Key_4, QStringLiteral("4"));
        keyDown(Qt::Key_Return, {});
        click(centre(QStringLiteral("num-key-submit")));
        EXPECT_EQ(sent.join(","), QString::fromLatin1(c.sent));
        scene.removeItem(area);
        delete area;
    }
}

// Keys that would do nothing now are faded: back and submit with nothing typed, submit under the
// lock, and every key once the tries are used up or the duel's time has run out.
TEST_F(NumbersAreaTest, KeysThatWouldDoNothingAreFadedAndTheTimeUpStopsThemAll)
{
    struct Case {
        const char* name;
        std::function<void(NumbersExt&)> edit;
        std::chrono::milliseconds remaining;
        bool digits, back, submit;
        const char* sent;
    };
    const auto typed = [](NumbersExt& n) { n.input = QStringLiteral("4"); };
    for (const Case& c : std::vector<Case>{
             {"nothing typed", [](NumbersExt&) {}, std::chrono::seconds(20), true, false, false, "3"},
             {"a digit typed", typed, std::chrono::seconds(20), true, true, true, "3"},
             {"locked after a wrong try",
              [](NumbersExt& n) { n.input = "4"; n.tries = 1; n.lockedUntil = std::numeric_limits<qint64>::max(); },
              std::chrono::seconds(20), true, true, false, "3"},
             {"tries used up", [](NumbersExt& n) { n.input = "4"; n.tries = n.maxTries; }, std::chrono::seconds(20),
              false, false, false, ""},
             {"the duel's time is up", typed, std::chrono::milliseconds(0), false, false, false, ""}}) {
        sent.clear();
        show(numbersState(c.edit, c.remaining));
        const auto lit = [&](const char* key) {
            return named(area, QStringLiteral("num-key-") + QLatin1String(key))->opacity() == 1.0;
        };
        EXPECT_EQ(lit("3"), c.digits) << c.name;
        EXPECT_EQ(lit("0"), c.digits) << c.name;
        EXPECT_EQ(lit("back"), c.back) << c.name;
        EXPECT_EQ(lit("submit"), c.submit) << c.name;
        EXPECT_TRUE(named(area, QStringLiteral("num-display"))) << c.name;
        click(centre(QStringLiteral("num-key-3")));
        EXPECT_EQ(sent.join(","), QString::fromLatin1(c.sent)) << c.name;
        scene.removeItem(area);
        delete area;
    }
}

// The display's outline passes from one look's colour to the next over 160 ms: a wrong try turns
// the ink outline red, not at once; the first look shows as it is.
TEST_F(NumbersAreaTest, TheDisplaysColourPassesToTheNewLookOver160Ms)
{
    const auto outline = [this] {
        QGraphicsWidget* display = named(area, QStringLiteral("num-display"));
        platform::ui::RecordingDevice device(QSize(800, 600));
        {
            QPainter painter(&device);
            QStyleOptionGraphicsItem option;
            display->paint(&painter, &option, nullptr);
        }
        for (const platform::ui::PaintRecord& r : device.records())
            if (r.pen.style() != Qt::NoPen && r.pen.widthF() == 2.5)
                return r.pen.color();
        return QColor();
    };
    const QColor ink = QColor::fromRgba(AppColors::ink), red = QColor::fromRgba(0xFFD94B3D);
    show(numbersState([](NumbersExt& n) { n.input = "4"; }));
    EXPECT_EQ(outline(), ink);
    area->setState(numbersState([](NumbersExt& n) { n.tries = 1; n.lastWrong = 4; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(outline(), ink) << "the colour changes at once";
    time.advanceMs(80);
    const QColor half = outline();
    EXPECT_NE(half, ink);
    EXPECT_NE(half, red);
    time.advanceMs(200);
    EXPECT_EQ(outline(), red);
}

// A key that turns off fades to 42 % over 150 ms (and back): the back key once the input is
// cleared, then again once a digit is typed.
TEST_F(NumbersAreaTest, AKeyThatTurnsOffOrOnFadesOver150Ms)
{
    show(numbersState([](NumbersExt& n) { n.input = "4"; }));
    QGraphicsWidget* back = named(area, QStringLiteral("num-key-back"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->opacity(), 1.0);
    for (const auto& [input, to] : {std::pair{"", 0.42}, std::pair{"7", 1.0}}) {
        SCOPED_TRACE(input);
        const double from = back->opacity();
        area->setState(numbersState([input = input](NumbersExt& n) { n.input = QString::fromLatin1(input); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(back->opacity(), from) << "the key changes at once";
        time.advanceMs(70);
        EXPECT_GT(back->opacity(), std::min(from, to));
        EXPECT_LT(back->opacity(), std::max(from, to));
        time.advanceMs(250);
        EXPECT_DOUBLE_EQ(back->opacity(), to);
    }
}

// The submit key's face: a spinner while the answer is on its way, else no spinner.
TEST_F(NumbersAreaTest, TheSubmitKeySpinsWhileTheAnswerIsOnItsWay)
{
    show(numbersState([](NumbersExt& n) { n.input = "4"; n.awaiting = true; }));
    EXPECT_TRUE(named(area, QStringLiteral("num-key-submit-spinner")));
    area->setState(numbersState([](NumbersExt& n) { n.input = "4"; }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QGraphicsWidget* spinner = named(area, QStringLiteral("num-key-submit-spinner"));
    EXPECT_TRUE(!spinner || !spinner->isVisible() || !spinner->scene());
}

TEST(DuelPlayArea, TheNumberDuelPlaysOnItsKeypad)
{
    std::unique_ptr<QGraphicsWidget> area(makeDuelPlayArea(numbersState([](NumbersExt&) {}), nullptr));
    EXPECT_EQ(area->objectName(), QStringLiteral("duel-numbers-area"));
}

}  // namespace
}  // namespace zirvel
