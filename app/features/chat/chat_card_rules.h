#pragma once
// What the room's message cards show apart from their views: a duel challenge's live state,
// caption, side note and action, the challenge picker's modes, and the state and facts of a
// shared teacher exam or exam-practice assignment.
#include "app/data/models/chat_records.h"
#include "app/data/models/duel_mode.h"
#include "app/data/models/eesh_catalog.h"
#include "app/data/models/teacher_exam.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zirvel {

// Whole seconds as minutes and two-digit seconds, 0:00 for a negative span: 125 → "2:05",
// 3600 → "60:00".
QString mmss(qint64 seconds);

// A challenge card as it stands at `now`.
struct ChallengeLook {
    enum class Action { none, cancel, play, takenChip, closedChip, resultChip };
    bool live = false;   // open and some time left
    bool grey = false;   // expired, cancelled, or open with no time left
    qint64 secondsLeft = 0;
    QString kicker;      // translated
    QString sideNote;    // "{0} үлдлээ" while live, the two scores after a result, else empty
    Action action = Action::none;
    QString chipText;    // translated, for the chips
};
ChallengeLook challengeLook(const RoomChallenge& challenge, bool own, bool mayPlay,
                            const QDateTime& now);

// The modes the challenge picker offers, in the lobby's group order: every mode (the exam duel
// only with exam practice visible) for chemistry, else only the subject's duel set.
QList<DuelMode> challengePickerModes(const QString& subject, bool examPracticeVisible);

// The student's state of a shared task; tested in this order.
enum class TaskCardState { finished, closed, inProgress, toTake };

struct TaskCardLook {
    TaskCardState state = TaskCardState::toTake;
    QString title;      // as the server wrote it (exam) or composed (exam practice)
    QString facts;      // joined by " · "
    bool notStarted = false;  // the facts are orange
};
// `record` is the student's own exam (none for a teacher and while it is not known).
TaskCardLook examCardLook(const RoomExamRef& ref, const std::optional<TeacherExam>& record,
                          const QDateTime& now);
// `record` is the student's own assignment (none for a teacher and while it is not known).
TaskCardLook eeshCardLook(const RoomEeshRef& ref, const std::optional<EeshAssignment>& record,
                          const QDateTime& now);
// The subject of an exam-practice share: "chem" when it names none.
QString eeshShareSubject(const RoomEeshRef& ref);

}  // namespace zirvel
