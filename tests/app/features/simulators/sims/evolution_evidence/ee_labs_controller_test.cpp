// The DNA lab, the organ pairs, the timeline and the tasks as the screen's controls drive them.
#include "app/features/simulators/sims/evolution_evidence/model/ee_controller.h"

#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zirvel;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class EeLabsTest : public ::testing::Test {
protected:
    EeLabsTest()
        : ee([this](LabSound sound) { sounds.push_back(sound); })
    {
    }

    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    QString notice() const { return ee.notice().value_or(QString()); }

    void markAndCheck()
    {
        for (int c : ee.dna().currentDiff())
            ee.dnaToggleMark(c);
        ee.dnaCheck();
    }
    void countAll()
    {
        for (int p = 0; p < kEeDnaPairCount; ++p) {
            ee.dnaSelectPair(p);
            markAndCheck();
        }
    }
    void joinModelTree()
    {
        ee.dnaJoin(0, 1);
        ee.dnaJoin(0, 2);
        ee.dnaJoin(0, 1);
    }
    void paintBat()
    {
        ee.setMode(EeMode::limbs);
        ee.setScene(EeLimbScene::homologous);
        ee.selectAnimal(EeAnimal::bat);
        ee.setProgress(1);
        const QSizeF size(600, 400);
        const auto layout = EeLimbLayout::of(size);
        const auto bones = ee.limbs().bones();
        const auto fit = EeLimbFit::of(bones, layout.rightPanel.adjusted(4, 4, -4, -4));
        for (const EeBone& b : bones)
            if (b.present()) {
                ee.chooseColour(b.group());
                ee.limbTap(fit.toPx((b.base + b.tip) / 2), size);
            }
    }
    // Brushes the whole cut with one drag per pair of cell rows.
    void brushAll()
    {
        const QSizeF stage(400, 240);
        ee.brushStart(QPointF(0, 0.13 * stage.height()), stage);
        for (int row = 0; row < kEeGrid; row += 2) {
            const double y = eeCellCentre(row, 0).y();
            ee.brushUpdate(QPointF(stage.width(), y * stage.height()), stage);
            ee.brushUpdate(QPointF(0, (y + 0.04) * stage.height()), stage);
        }
        ee.brushEnd();
        ASSERT_TRUE(ee.dig().allFound());
    }
    void sortAll()
    {
        for (int p = 0; p < kEeOrganPairCount; ++p)
            ee.sortAnswer(p, eeOrganPairs()[std::size_t(p)].kind);
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    EeController ee;
};

TEST_F(EeLabsTest, CountingNotices)
{
    ee.setMode(EeMode::dna);
    EXPECT_EQ(ee.actionLabel(), s("Шалгах"));
    EXPECT_EQ(ee.hint(), s("Халим, Хиппопотам: ялгаатай байрлал бүр дээр дараад «Шалгах»-ыг дар."));
    struct Case {
        const char* name;
        std::vector<int> marks;
        const char* notice;
        bool ok;
    };
    const Case cases[] = {
        {"nothing marked", {}, "Дахиад харьцуул: ялгаатай 2 байрлал тэмдэглэгдээгүй.", false},
        {"one right, one same", {6, 0}, "Дахиад харьцуул: 1 ялгаа дутуу, 1 ижил байрлал тэмдэглэсэн.", false},
        {"both right, two same", {6, 9, 0, 1}, "Ижил суурьтай 2 байрлалыг тэмдэглэсэн байна.", false},
        {"exactly the differences", {6, 9}, "Халим — Хиппопотам: 2 ялгаа.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int m : std::set<int>(ee.dna().marks()))
            ee.dnaToggleMark(m);
        for (int m : c.marks)
            ee.dnaToggleMark(m);
        sounds.clear();
        ee.dnaCheck();
        EXPECT_EQ(notice(), s(c.notice));
        EXPECT_EQ(ee.noticeOk(), c.ok);
        EXPECT_EQ(count(LabSound::pop), c.ok ? 1 : 0);
    }
    // Back on the counted pair its columns take no marks, and a check still asks for them.
    ee.dnaSelectPair(0);
    ee.dnaToggleMark(6);
    ee.action();
    EXPECT_EQ(notice(), s("Дахиад харьцуул: ялгаатай 2 байрлал тэмдэглэгдээгүй."));
    EXPECT_EQ(ee.dna().counts().size(), 1u);

    // The sixth count says the table is ready and hands over to the tree.
    countAll();
    EXPECT_EQ(notice(), s("Хүснэгт бэлэн! Одоо хамгийн бага ялгаатай хосыг дар."));
    EXPECT_TRUE(ee.noticeOk());
    EXPECT_EQ(ee.dna().phase(), EeDnaPhase::tree);
    EXPECT_EQ(ee.actionLabel(), s("Дахин эхлэх"));
}

TEST_F(EeLabsTest, JoiningNoticesAndSounds)
{
    ee.setMode(EeMode::dna);
    countAll();
    sounds.clear();
    const int version = ee.dnaVersion();
    ee.dnaJoin(0, 3);  // Халим and Туна: 8 while 2 is open
    EXPECT_EQ(notice(), s("Халим ба Туна: 8 — энэ хамгийн бага ялгаа биш."));
    EXPECT_FALSE(ee.noticeOk());
    EXPECT_TRUE(ee.dna().joins().empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_GT(ee.dnaVersion(), version);
    ee.dnaJoin(0, 1);
    EXPECT_EQ(notice(), s("Халим ба Хиппо нийлэв: 2 ялгаа."));
    EXPECT_EQ(count(LabSound::pop), 1);
    ee.dnaJoin(0, 2);
    EXPECT_EQ(notice(), s("Адуу ба Халим + Хиппо нийлэв: 4 ялгаа."));
    ee.dnaJoin(0, 1);
    EXPECT_EQ(notice(), eeDnaConclusion(EeDnaSet::whales));
    EXPECT_EQ(count(LabSound::ding), 1);
    EXPECT_EQ(ee.hint(), notice());
    // "Дахин эхлэх" clears every count.
    ee.action();
    EXPECT_TRUE(ee.dna().counts().empty());
    EXPECT_EQ(ee.dna().phase(), EeDnaPhase::count);
}

TEST_F(EeLabsTest, SetButtonsClearTheNoticeAndKeepTheSameSet)
{
    ee.setMode(EeMode::dna);
    markAndCheck();
    ASSERT_TRUE(ee.notice());
    ee.dnaSelectSet(EeDnaSet::whales);
    EXPECT_FALSE(ee.notice());
    EXPECT_EQ(ee.dna().counts().size(), 1u);
    ee.dnaSelectSet(EeDnaSet::dogs);
    EXPECT_TRUE(ee.dna().counts().empty());
    EXPECT_EQ(ee.hint(), s("Нохой, Чоно: ялгаатай байрлал бүр дээр дараад «Шалгах»-ыг дар."));
    // Another mode and back: the half-counted table is still there.
    markAndCheck();
    ee.setMode(EeMode::time);
    ee.setMode(EeMode::dna);
    EXPECT_EQ(ee.dna().counts().size(), 1u);
}

TEST_F(EeLabsTest, SortingOrganPairs)
{
    ee.setMode(EeMode::limbs);
    ee.setScene(EeLimbScene::analogous);
    EXPECT_EQ(ee.actionLabel(), s("Дахин ангилах"));
    struct Case {
        const char* name;
        int pair;
        EePairKind kind;
        const char* notice;
        bool ok;
        int correct;
    };
    const Case cases[] = {
        {"arm-bat as analogous", 0, EePairKind::analogous, "Буруу байна. Үүрэг нь өөр ч яс нь ижил үү?", false, 0},
        {"shark-dolphin as homologous", 3, EePairKind::homologous, "Буруу байна. Бүтэц нь ижил үү?", false, 0},
        {"arm-bat right after a wrong one", 0, EePairKind::homologous,
         "Зөв — гомолог. Ижил ясан бүтэцтэй — нэг өвгөөс гаралтай.", true, 1},
        {"the same pair right again", 0, EePairKind::homologous,
         "Зөв — гомолог. Ижил ясан бүтэцтэй — нэг өвгөөс гаралтай.", true, 1},
        {"a wrong answer keeps the right one", 0, EePairKind::analogous,
         "Буруу байна. Үүрэг нь өөр ч яс нь ижил үү?", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ee.sortAnswer(c.pair, c.kind);
        EXPECT_EQ(notice(), s(c.notice));
        EXPECT_EQ(ee.noticeOk(), c.ok);
        EXPECT_EQ(ee.sort().correct(), c.correct);
    }
    sortAll();
    EXPECT_TRUE(ee.sort().done());
    ee.action();
    EXPECT_EQ(ee.sort().correct(), 0);
}

TEST_F(EeLabsTest, TimelineControls)
{
    ee.setMode(EeMode::time);
    EXPECT_EQ(ee.actionLabel(), s("Дараагийн мөхөл"));
    EXPECT_EQ(ee.hint(), s("Шугамыг хулганаар чирж гүйлгэ. Цэг эсвэл улаан тууз дээр дарвал тайлбар гарна."));
    ee.action();
    EXPECT_EQ(ee.timeline().selected(), QStringLiteral("ord"));
    EXPECT_EQ(ee.hint(), s("445\u00A0сая жилийн өмнө: Их мөхөл — Ордовикийн төгсгөл, таван их мөхлийн хамгийн эртнийх."));

    // A drag follows the pointer's deltas: 680 px of a 680-wide stage is one window.
    const QSizeF stage(680, 300);
    ee.timeCenter(QStringLiteral("ord"));
    const double start = ee.timeline().scroll();
    ee.timeDrag(-68, stage.width());
    ee.timeDrag(-34, stage.width());
    EXPECT_NEAR(ee.timeline().scroll(), start + 0.34 * 0.15, 1e-12);
    ee.timeDrag(1e6, stage.width());
    EXPECT_DOUBLE_EQ(ee.timeline().scroll(), 0);

    // The overview strip centres the window on the tapped point; its left end clamps to 0.
    const double mapTop = 0.86 * stage.height();
    ee.timeTap(QPointF(8 + 0.5 * (stage.width() - 16), mapTop + 5), stage);
    EXPECT_NEAR(ee.timeline().scroll(), 0.33, 1e-12);
    ee.timeTap(QPointF(8, mapTop), stage);
    EXPECT_DOUBLE_EQ(ee.timeline().scroll(), 0);
    // A tap on a mark selects it; on empty ground the selection stays.
    const EeTimelineLayout layout{stage, 0};
    ee.timeTap(QPointF(layout.xOf(500) + 10, 100), stage);
    EXPECT_EQ(ee.timeline().selected(), QStringLiteral("fish"));
    ee.timeTap(QPointF(stage.width() - 2, 100), stage);
    EXPECT_EQ(ee.timeline().selected(), QStringLiteral("fish"));

    // The question: wrong options stay marked and correct, the right one rings.
    struct Case {
        int option;
        const char* notice;
        bool ok;
    };
    const Case cases[] = {
        {0, "Буруу байна. 66 сая жилийн дараах үйл явдлыг хар: эохиппус бол хөхтөн.", false},
        {2, "Буруу байна. 66 сая жилийн дараах үйл явдлыг хар: эохиппус бол хөхтөн.", false},
        {1, "Зөв! Үлэг гүрвэлийн дараа хөхтөн олон янз болж салбарласан.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        sounds.clear();
        ee.timeChoose(c.option);
        EXPECT_EQ(ee.timeline().answer(), c.option);
        EXPECT_EQ(notice(), s(c.notice));
        EXPECT_EQ(ee.noticeOk(), c.ok);
        EXPECT_EQ(count(LabSound::ding), c.ok ? 1 : 0);
    }
}

TEST_F(EeLabsTest, LessonStart)
{
    ee.begin(eeStartForSlug(QStringLiteral("bio-DNH-nohoi")));
    EXPECT_EQ(ee.mode(), EeMode::dna);
    EXPECT_EQ(ee.dna().set(), EeDnaSet::dogs);
    ee.begin(eeStartForSlug(QStringLiteral("bio-analog")));
    EXPECT_EQ(ee.mode(), EeMode::limbs);
    EXPECT_EQ(ee.scene(), EeLimbScene::analogous);
    EXPECT_FALSE(ee.tasksOn());
}

TEST_F(EeLabsTest, TaskOpeningSteps)
{
    // Opening the order task buries the dig again.
    ee.setMode(EeMode::dig);
    ee.brushStart(QPointF(10, 100), QSizeF(400, 240));
    ee.brushEnd();
    ASSERT_GT(std::count(ee.dig().cleared().begin(), ee.dig().cleared().end(), true), 0);
    ee.toggleTasks();
    EXPECT_TRUE(ee.tasksOn());
    EXPECT_EQ(ee.taskIndex(), 0);
    EXPECT_EQ(std::count(ee.dig().cleared().begin(), ee.dig().cleared().end(), true), 0);
    EXPECT_EQ(ee.taskPillText(), s("Даалгавар 1/5"));

    // The transitional task keeps the exposed cut: its hint asks for the button at once.
    ee.nextTask();
    EXPECT_EQ(ee.taskIndex(), 1);
    EXPECT_EQ(ee.taskHintLine(), s("Эхлээд 6 үлдэгдлийг ил гарга: 0/6."));
    ee.toggleTasks();
    EXPECT_FALSE(ee.tasksOn());
    ee.startSeeking();  // not ready: nothing exposed yet
    EXPECT_EQ(ee.taskPillText(), s("Даалгаврууд"));

    // The DNA task switches to the whales and clears a half-counted table.
    ee.dnaSelectSet(EeDnaSet::dogs);
    markAndCheck();
    ee.toggleTasks();
    for (int i = 0; i < 4; ++i)
        ee.nextTask();
    EXPECT_EQ(ee.taskIndex(), 4);
    EXPECT_EQ(ee.mode(), EeMode::dna);
    EXPECT_EQ(ee.dna().set(), EeDnaSet::whales);
    EXPECT_TRUE(ee.dna().counts().empty());
    EXPECT_EQ(ee.taskHintLine(), s("Тоолсон хос: 0/6."));
    // A notice replaces the hint line while it stands.
    markAndCheck();
    EXPECT_EQ(ee.taskHintLine(), s("Халим — Хиппопотам: 2 ялгаа."));
}

TEST_F(EeLabsTest, TaskFlowAndTheDing)
{
    ee.toggleTasks();
    // The order task is skipped; the transitional one is open with the cut buried.
    ee.nextTask();
    ee.nextTask();
    EXPECT_EQ(ee.currentTask(), EeTask::batBones);
    EXPECT_EQ(ee.scene(), EeLimbScene::homologous);
    EXPECT_EQ(ee.limbs().animal(), EeAnimal::bat);
    paintBat();
    EXPECT_TRUE(ee.taskDone());
    EXPECT_TRUE(ee.isTaskSolved(2));
    EXPECT_EQ(count(LabSound::ding), 1);
    // Further changes while the success form shows ring nothing.
    ee.action();
    paintBat();
    EXPECT_EQ(count(LabSound::ding), 1);

    ee.nextTask();
    EXPECT_EQ(ee.currentTask(), EeTask::homAna);
    EXPECT_EQ(ee.scene(), EeLimbScene::analogous);
    sortAll();
    EXPECT_TRUE(ee.taskDone());
    EXPECT_EQ(count(LabSound::ding), 2);

    // Off and on again: the first of tasks 0–3 not done.
    ee.toggleTasks();
    ee.toggleTasks();
    EXPECT_EQ(ee.taskIndex(), 0);
    EXPECT_FALSE(ee.taskDone());

    // The DNA task solved; reopened later it counts as done again without a second ding.
    for (int i = 0; i < 4; ++i)
        ee.nextTask();
    countAll();
    joinModelTree();
    EXPECT_TRUE(ee.isTaskSolved(4));
    const int dings = count(LabSound::ding);
    EXPECT_EQ(dings, 2 + 2);  // the tree's own chime and the task's
    // Skipping from the last task ends the series.
    ee.nextTask();
    EXPECT_TRUE(ee.allDone());
    EXPECT_FALSE(ee.currentTask());
    EXPECT_EQ(ee.taskPillText(), s("Даалгавар 5/5"));
    ee.restartTasks();
    EXPECT_EQ(ee.taskIndex(), 0);
    EXPECT_FALSE(ee.isTaskSolved(2));
    EXPECT_FALSE(ee.allDone());
}

TEST_F(EeLabsTest, WithTheFirstFourDoneTheToggleOpensTheFifth)
{
    ee.toggleTasks();
    brushAll();
    ee.startOrdering();
    for (int f = 0; f < kEeFindCount; ++f)
        ee.tapFind(EeFind(f));
    ASSERT_TRUE(ee.isTaskSolved(0));
    ee.nextTask();
    // The exposed cut stayed: the hint asks for the seeking button at once.
    EXPECT_EQ(ee.taskHintLine(), s("«Завсрын хэлбэр хайх»-ыг дар."));
    ee.startSeeking();
    ee.tapFind(EeFind::tiktaalik);
    ee.tapFind(EeFind::archaeopteryx);
    ASSERT_TRUE(ee.isTaskSolved(1));
    ee.nextTask();
    paintBat();
    ee.nextTask();
    sortAll();
    ASSERT_TRUE(ee.isTaskSolved(2) && ee.isTaskSolved(3));
    // The last ordering tap and each transitional form ring too, then once per task.
    EXPECT_EQ(count(LabSound::ding), 1 + 2 + 4);
    ee.toggleTasks();
    ee.toggleTasks();
    EXPECT_EQ(ee.taskIndex(), 4);
    EXPECT_EQ(ee.mode(), EeMode::dna);
}

TEST_F(EeLabsTest, SkippingEveryTaskEndsAllDone)
{
    ee.toggleTasks();
    for (int i = 0; i < kEeTaskCount; ++i)
        ee.nextTask();
    EXPECT_TRUE(ee.allDone());
    for (int i = 0; i < kEeTaskCount; ++i)
        EXPECT_FALSE(ee.isTaskSolved(i));
    EXPECT_EQ(count(LabSound::ding), 0);
}

}  // namespace
