#pragma once
// What the food-test screen holds while it is open: the bench, the notice shown over the stage
// with its timer, the water bath's frame loop, and the five tasks of the whole lab. Every tap goes
// through one change path (the bench operation, then the task check, then one `changed()`); the
// frame loop runs only while a tube heats, one second on the clock being one bath minute.
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/food_tests/model/ft_lab.h"
#include "platform/time/clock.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <set>

namespace platform::time {
class FrameLoop;
}

namespace zirvel {

inline constexpr int kFtDangerMs = 3200;
inline constexpr int kFtNoticeMs = 2400;

class FtController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The bench is seeded with the wall clock's whole seconds. Without a sink the sounds go to
    // LabSfx.
    explicit FtController(const QString& slug, SoundSink sounds = {}, QObject* parent = nullptr);
    ~FtController() override;

    const FtLab& lab() const { return *m_lab; }
    const std::optional<FtNotice>& notice() const { return m_notice; }
    bool ticking() const;

    // ---- Bench (each one change) ----
    void selectFood(FtFood food);
    void selectTest(FtTest test);
    void prepare();
    void act(FtAction action);
    void wash();
    void washAll();
    // A tap on the bath: the first tube in it becomes the selected test.
    void tapBath();

    // The step button to mark as next, or none.
    std::optional<FtAction> nextStep() const;
    // The tube is dirty or holds another food than the selected one.
    bool stale(FtTest test) const;
    // The tubes in the bath, Benedict's first, and the longest time among them.
    std::vector<FtTest> bathTubes() const;
    double bathMinutes() const;
    // "80 °C" with nothing in the bath, else "80 °C\n2:30 мин".
    QString bathTimeText() const;
    // The label of a step button (the bath step says heating or heated; the drop steps count).
    QString actionText(FtAction action) const;
    // The prepare button stands in place of the steps.
    bool showsPrepare() const;
    QString prepareLabel() const;
    // The sample pill: "label · state word"; in the compact layout a digit keeps the word after
    // it on its line.
    QString samplePill(bool compact) const;
    double bathWidth(bool compact) const;
    bool hasBath() const;

    // ---- Tasks ----
    bool tasksOffered() const { return m_lab->focus() == FtFocus::full; }
    bool tasksOn() const { return m_tasksOn; }
    int taskIndex() const { return m_taskIndex; }
    bool taskSolved() const { return m_taskSolved; }
    bool tasksFinished() const { return m_tasksFinished; }
    bool isSolved(int task) const { return m_solved.count(task) > 0; }
    std::optional<FtTask> currentTask() const;
    std::optional<int> answer() const { return m_answer; }
    const std::optional<QString>& feedback() const { return m_feedback; }
    bool answerRoom() const;
    // The hint line of the task bar, or none.
    std::optional<QString> taskHint() const;
    // "Даалгаврууд" (Tasks) in Explore, "Даалгавар n/5" in Tasks.
    QString taskPillText() const;
    void setMode(bool tasks);
    void pickAnswer(int index);
    void nextTask();
    void restartTasks();

    // One frame of the bath's loop with its cleaned-up step time (seconds = bath minutes).
    void tick(double dt);

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void()>& op);
    void showNotice(const FtNotice& notice);
    void syncTicker();
    void evalTask();
    void sound(LabSound s) { m_sounds(s); }
    std::unique_ptr<FtLab> newLab() const;

    QString m_slug;
    SoundSink m_sounds;
    std::unique_ptr<FtLab> m_lab;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    platform::time::Timer m_noticeTimer;
    std::optional<FtNotice> m_notice;
    bool m_tasksOn = false;
    int m_taskIndex = 0;
    bool m_taskSolved = false;
    bool m_tasksFinished = false;
    std::set<int> m_solved;
    std::optional<int> m_answer;
    std::optional<QString> m_feedback;
};

// ---- Layout rules the screen reads ----

// The rack for the width it is given and its widest test name: the rack's width (at most 84 a
// tube) and whether the labels stand in two rows (odd ones 16 lower, a 34 high strip, else 18).
struct FtRackLayout {
    double labelHeight = 18;
    double width = 0;
    bool staggered = false;
};
FtRackLayout ftRackLayout(double width, int tubes, double widestName);
// Where a label pill of `pillWidth` stands under tube i of n in a rack `width` wide.
double ftLabelLeft(int i, int n, double width, double pillWidth);
// The height of the answers bar at the stage's foot, which the rack and the bath keep free: room
// for two lines of an option at its least size (9; compact 12.1), as «Алимны / шүүс» needs in a
// third of the stage.
double ftAnswerBarHeight(bool compact);
// The height of the row of tubes in a rack `rackHeight` high: what the label strip (its
// `labelHeight`), the rack's wood (7), a gap and the answers bar (`answerBar` high, 0 without one)
// leave, between 30 and 170.
double ftTubeHeight(double rackHeight, double labelHeight, double answerBar);
// Where the middle of the word standing in for a tube in the bath lies below its slot's top:
// 22.5 % of the slot's height, moved as little as keeps a word `extent` long (along the slot's
// height) inside the slot.
double ftBathWordCentre(double slotHeight, double extent);

// The rows of the results table: the tested foods with the selected food appended while it has
// no result, the last `room` of them.
std::vector<FtFood> ftTableRows(const FtLab& lab, int room);
struct FtTableSizes {
    double rowHeight = 22;
    int rows = 1;
};
// For the table's budget b (height left for rows).
FtTableSizes ftTableSizes(double budget, bool compact);
// The legend's scale: 1 in the table, a little larger in the compact layout.
double ftLegendScale(bool compact);
// The legend: items per row for the widest meaning, and its height.
int ftLegendPerRow(double width, double widestMeaning, double k);
double ftLegendHeight(bool hasDcpip, double textScale, double width, double widestMeaning,
                      double k);
// The mark on a result colour is dark from a relative luminance of 0.3.
double ftRelativeLuminance(quint32 argb);
bool ftDarkMark(quint32 argb);
// One sentence of a food's results ("Сүү: Иод — илрээгүй, Бенедикт — илэрсэн.").
QString ftRowSentence(const FtLab& lab, FtFood food);
// The name of a food in the table ("Нунтаг" for the powder).
QString ftTableName(FtFood food);
// The marks of the legend with their meanings (Mongolian sources).
struct FtLegendSign {
    const char* mark;
    const char* meaning;
};
const std::array<FtLegendSign, 4>& ftLegendSigns();

}  // namespace zirvel
