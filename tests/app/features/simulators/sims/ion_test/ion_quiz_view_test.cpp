#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/ion_test/ion_quiz_fixture.h"
#include "app/features/simulators/sims/ion_test/view/ion_quiz_view.h"
#include "platform/app/random.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ion;
namespace ui = platform::ui;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The quiz body on stand-in lab parts that note what they are asked for.
struct Body {
    test_support::TestEnv env;
    platform::app::SeededRandom random{5};
    IonQuizRound mode{random};
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    QGraphicsWidget* body = nullptr;
    std::vector<bool> rowsWithEquation;
    std::vector<QString> answered;
    int nexts = 0;
    bool compact = false;

    Body()
    {
        scene.setSceneRect(0, 0, 1100, 560);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(1100, 560);
        view.show();
        mode.start();
        build();
    }
    IonQuizParts parts()
    {
        IonQuizParts p;
        p.compact = compact;
        p.card = [](QGraphicsWidget* child) -> QGraphicsWidget* {
            return new ui::Padding(QMarginsF(4, 4, 4, 4), child);
        };
        p.obsRow = [this](const IonObs& obs, bool withEquation) -> QGraphicsWidget* {
            rowsWithEquation.push_back(withEquation);
            auto* t = new FitText(obs.title + QLatin1Char(' ') + obs.text, AppText::body(11));
            t->setObjectName(QStringLiteral("row"));
            return t;
        };
        p.tube = [](const IonTubeScene&) -> QGraphicsWidget* {
            auto* b = new ui::SizedBox(QSizeF(-1, -1));
            b->setObjectName(QStringLiteral("tube"));
            return b;
        };
        p.sideChip = [](const QString& icon, const QString& label) -> QGraphicsWidget* {
            auto* t = new FitText(label, AppText::body(11));
            t->setObjectName(QStringLiteral("chip-") + icon);
            return t;
        };
        p.answer = [this](const QString& token) {
            answered.push_back(token);
            mode.answer(token);
        };
        p.next = [this] {
            ++nexts;
            mode.next();
        };
        p.again = [this] { mode.start(); };
        p.lab = [this] { mode.exit(); };
        return p;
    }
    void build()
    {
        delete body;
        rowsWithEquation.clear();
        body = ionQuizBody(mode, parts());
        scene.addItem(body);
        body->setGeometry(QRectF(0, 0, 1100, 560));
        QCoreApplication::processEvents();
    }
    QString text(const QString& key) const
    {
        auto* t = ui::findByKey<FitText>(body, key);
        return t ? t->text() : QString();
    }
    QString labelIn(const QString& key) const { return firstTextIn(ui::findByKey(body, key)); }
    bool has(const QString& key) const { return ui::findByKey(body, key) != nullptr; }
    void tap(const QString& key)
    {
        QGraphicsItem* item = ui::findByKey(body, key);
        ASSERT_TRUE(item) << key.toStdString();
        clickCentre(view, item);
    }
    // Moves on to the first item of the kind asked for (the quiz always holds each kind).
    void goTo(const std::function<bool(const Question&)>& wanted)
    {
        while (!wanted(mode.current().question)) {
            mode.answer(mode.current().question.answer);
            mode.next();
        }
        build();
    }
};

}  // namespace

TEST(IonQuizView, BeforeTheAnswerNoEquationsAndNoNameAfterItBoth)
{
    Body b;
    b.goTo(
        [](const Question& q) { return q.kind != QKind::reagent && q.equation && !q.obs.empty(); });
    const Question q = b.mode.current().question;
    // Before the answer: rows without equations, the sample unnamed, the hint, four choices.
    ASSERT_FALSE(b.rowsWithEquation.empty());
    for (bool with : b.rowsWithEquation)
        EXPECT_FALSE(with);
    EXPECT_EQ(b.text(QStringLiteral("ion-q-heading")), s("Үл мэдэгдэх дээж"));
    EXPECT_TRUE(b.has(QStringLiteral("ion-q-hint-box")));
    EXPECT_FALSE(b.has(QStringLiteral("ion-q-explain")));
    EXPECT_FALSE(b.has(QStringLiteral("ion-q-equation")));
    EXPECT_FALSE(b.has(QStringLiteral("ion-q-next")));
    EXPECT_TRUE(b.has(QStringLiteral("ion-q-answer-") + q.answer));
    EXPECT_EQ(b.text(QStringLiteral("ion-q-feedback")), s("Хариултаа сонгоорой"));
    EXPECT_EQ(b.text(QStringLiteral("ion-q-caption")), qStepTitle(*q.scene));
    for (const QString& token : b.mode.current().choices)
        EXPECT_TRUE(b.has(QStringLiteral("ion-q-choice-") + token)) << token.toStdString();

    // A tap on a wrong choice answers it once; the buttons then take no taps.
    QString wrong;
    for (const QString& token : b.mode.current().choices)
        if (token != q.answer)
            wrong = token;
    b.tap(QStringLiteral("ion-q-choice-") + wrong);
    ASSERT_EQ(b.answered, std::vector<QString>{wrong});
    b.build();
    b.tap(QStringLiteral("ion-q-choice-") + q.answer);
    EXPECT_EQ(b.answered.size(), 1u);
    EXPECT_EQ(b.mode.score(), 0);

    for (bool with : b.rowsWithEquation)
        EXPECT_TRUE(with);
    EXPECT_EQ(b.text(QStringLiteral("ion-q-heading")), q.answer + s(" · ") + qView(q.answer).sub);
    EXPECT_TRUE(b.has(QStringLiteral("ion-q-explain")));
    EXPECT_EQ(b.labelIn(QStringLiteral("ion-q-equation")), *q.equation);
    EXPECT_EQ(b.text(QStringLiteral("ion-q-feedback")), s("Буруу. Зөв нь: ") + q.answer);
    // Both the right and the picked choice stand out.
    auto* right = ui::findByKey<ChoicePill>(b.body, QStringLiteral("ion-q-choice-") + q.answer);
    auto* picked = ui::findByKey<ChoicePill>(b.body, QStringLiteral("ion-q-choice-") + wrong);
    ASSERT_TRUE(right && picked);
    EXPECT_EQ(right->look().fill.rgba(), kSimQuizRight);
    EXPECT_EQ(picked->look().fill.rgba(), kSimQuizWrong);
    b.tap(QStringLiteral("ion-q-next"));
    EXPECT_EQ(b.nexts, 1);
}

TEST(IonQuizView, AReagentQuestionShowsItsIonsAndNoCaption)
{
    Body b;
    b.goTo([](const Question& q) { return q.kind == QKind::reagent; });
    const Question& q = b.mode.current().question;
    QStringList ions(q.ions.begin(), q.ions.end());
    EXPECT_EQ(b.text(QStringLiteral("ion-q-heading")), ions.join(s(" · ")));
    for (const QString& ion : q.ions)
        EXPECT_TRUE(b.has(QStringLiteral("ion-q-tag-") + ion));
    EXPECT_FALSE(b.has(QStringLiteral("ion-q-caption")));
    EXPECT_EQ(int(ui::findAllByKey(b.body, QStringLiteral("tube")).size()), int(q.tubes.size()));
    // Step choices show their picture and, but at compact width, their second line.
    for (bool compact : {false, true}) {
        b.compact = compact;
        b.build();
        for (const QString& token : b.mode.current().choices) {
            auto* pill = ui::findByKey<ChoicePill>(b.body, QStringLiteral("ion-q-choice-") + token);
            ASSERT_TRUE(pill);
            EXPECT_TRUE(pill->picture());
            EXPECT_EQ(pill->subLabel() != nullptr, !compact) << token.toStdString();
        }
    }
}

TEST(IonQuizView, GasAndLitmusChipsNameTheGasOnlyAfterTheAnswer)
{
    struct ChipCase {
        const char* ion;
        QStep step;
        const char* before;  // the gas chip before the answer; nullptr: no gas chip
        const char* after;
        bool litmus;
    };
    const ChipCase cases[] = {
        {"NH₄⁺", QStep::heat, "хий", "NH₃ хий", true},
        {"CO₃²⁻", QStep::hcl, "хий", "CO₂ хий", false},
        {"SO₃²⁻", QStep::hcl, "хий", "SO₂ хий", false},
        {"SO₄²⁻", QStep::hcl, nullptr, nullptr, false},
        {"Cu²⁺", QStep::naoh, nullptr, nullptr, false},
    };
    Body b;
    for (const ChipCase& c : cases) {
        for (bool answered : {false, true}) {
            SCOPED_TRACE(std::string(c.ion) + (answered ? " after" : " before"));
            QGraphicsWidget* tube =
                ionQuizTubeView(sceneTube(s(c.ion), c.step, kQuizPale), answered, b.parts());
            b.scene.addItem(tube);
            auto* gas = ui::findByKey<FitText>(tube, QStringLiteral("chip-pic:gas-bubbles"));
            auto* litmus =
                ui::findByKey<FitText>(tube, QStringLiteral("chip-pic:blue-litmus-strip"));
            EXPECT_EQ(gas != nullptr, c.before != nullptr);
            if (gas)
                EXPECT_EQ(gas->text(), s(answered ? c.after : c.before));
            EXPECT_EQ(litmus != nullptr, c.litmus);
            if (litmus)
                EXPECT_EQ(litmus->text(), s("лакмус хөх"));
            delete tube;
        }
    }
}

TEST(IonQuizView, ATubeBubblesOnlyWithAGas)
{
    const IonTubeScene gas = ionQuizTubeScene(sceneTube(s("CO₃²⁻"), QStep::hcl, kQuizPale));
    EXPECT_EQ(gas.bubbles, 9);
    EXPECT_EQ(gas.gasColor, chemColor(s("CO2")));
    EXPECT_FALSE(gas.precipitate);
    const IonTubeScene none = ionQuizTubeScene(sceneTube(s("SO₄²⁻"), QStep::hcl, kQuizPale));
    EXPECT_EQ(none.bubbles, 0);
    EXPECT_EQ(none.precipitate, std::optional<quint32>(kQuizWhite));
    const IonTubeScene flame = ionQuizTubeScene(sceneTube(s("K⁺"), QStep::flame, kQuizPale));
    EXPECT_EQ(flame.flameColor, std::optional<quint32>(0xFFB06CE8));
    EXPECT_EQ(flame.bubbles, 0);
}

TEST(IonQuizView, TheFinishShowsTheResultCardAndTheMistakesInOrder)
{
    struct FinishCase {
        int wrongEvery;  // 0: all right
        const char* verdict;
    };
    for (const FinishCase& c : {FinishCase{0, "Гарамгай!"}, FinishCase{2, "Сайн байна!"}}) {
        Body b;
        std::vector<QString> missed;
        for (int i = 0; i < kQuizItems; ++i) {
            const QItem& item = b.mode.current();
            QString token = item.question.answer;
            if (c.wrongEvery && i % c.wrongEvery == 0) {
                token = item.choices[0] == token ? item.choices[1] : item.choices[0];
                missed.push_back(item.question.answer);
            }
            b.mode.answer(token);
            b.build();
            EXPECT_EQ(b.labelIn(QStringLiteral("ion-q-next")),
                      s(i == kQuizItems - 1 ? "Дүн харах" : "Дараах ▶"));
            b.mode.next();
        }
        b.build();
        ASSERT_TRUE(b.has(QStringLiteral("ion-q-finish")));
        EXPECT_TRUE(b.has(QStringLiteral("sim-quiz-result")));
        EXPECT_EQ(b.text(QStringLiteral("sim-quiz-verdict")), s(c.verdict));
        EXPECT_EQ(b.has(QStringLiteral("ion-q-no-mistakes")), missed.empty());
        std::vector<QString> shown;
        for (const QMistake& m : b.mode.mistakes()) {
            EXPECT_TRUE(b.has(QStringLiteral("ion-q-mistake-") + m.item.question.answer));
            shown.push_back(m.item.question.answer);
        }
        EXPECT_EQ(shown, missed);
        b.tap(QStringLiteral("ion-q-again"));
        EXPECT_FALSE(b.mode.done());
        EXPECT_EQ(b.mode.index(), 0);
    }
}
