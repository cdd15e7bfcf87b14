#pragma once
// The bodies of room messages that carry a card: a duel challenge with its live countdown, the
// daily riddle, and a shared teacher exam or exam-practice assignment; the composer's challenge
// button and the challenge's mode picker.
#include "app/features/chat/chat_card_rules.h"
#include "platform/time/shared_tick.h"
#include "platform/ui/layout/sized_box.h"

#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

namespace platform::ui {
class LineInput;
class TextBlock;
}

namespace zirvel {

class StickerButton;
struct Subject;

// The composer's row over the line that says the text has reached the longest a message may be;
// the line takes no room until then.
QGraphicsWidget* composerWithLimitNote(QGraphicsWidget* row, platform::ui::LineInput* input);

// A challenge card. It follows its own clock while the challenge is live: a tick each second
// redraws the countdown and, once the time has run out, turns the card grey and stops.
class ChallengeChatCard : public platform::ui::SizedBox {
    Q_OBJECT
public:
    ChallengeChatCard(QString messageId, RoomChallenge challenge, DuelMode mode, bool own,
                      bool mayPlay, std::function<void()> onPlay, std::function<void()> onCancel,
                      QGraphicsItem* parent = nullptr);
    ~ChallengeChatCard() override;

    // New inputs (an update from the server).
    void setChallenge(RoomChallenge challenge);
    const ChallengeLook& look() const { return m_look; }
    bool ticking() const { return m_tick.isActive(); }

private:
    void rebuild();
    // A second's tick: the countdown's text changes in place while the rest of the card reads
    // as before, so a press on the play button that spans the tick still lands on it.
    void tick();
    void syncTicker();

    QString m_id;
    RoomChallenge m_challenge;
    DuelMode m_mode;
    bool m_own;
    bool m_mayPlay;
    std::function<void()> m_onPlay;
    std::function<void()> m_onCancel;
    ChallengeLook m_look;
    QPointer<platform::ui::TextBlock> m_countdown;
    platform::time::TickSubscription m_tick;
};

// The riddle of the day, the riddle solved, or the previous riddle's answer.
QGraphicsWidget* makeRiddleChatCard(const QString& messageId, const RoomRiddle& riddle);

// A shared teacher exam: `record` is the student's own (none for a teacher or while unknown).
// `onOpen` opens the exam's page.
QGraphicsWidget* makeExamChatCard(const RoomExamRef& ref, bool asStudent,
                                  const std::optional<TeacherExam>& record,
                                  std::function<void()> onOpen);
// A shared exam-practice assignment; `onOpen` gets the attempt to show when it is finished.
QGraphicsWidget* makeEeshChatCard(const RoomEeshRef& ref, bool asStudent,
                                  const std::optional<EeshAssignment>& record,
                                  std::function<void(std::optional<QString> doneAttempt)> onOpen);

// The composer's round challenge button; disabled without an action.
StickerButton* makeChallengeButton(std::function<void()> onTap, double size = 28);

// The challenge's mode picker as a sheet over the overlay host of `context`. `subject` is the
// duel subject shown; the sheet writes the one chosen in it there. None when closed without a
// mode.
QCoro::Task<std::optional<DuelMode>> showDuelModePicker(QGraphicsItem* context,
                                                        std::shared_ptr<QString> subject,
                                                        std::vector<Subject> duelSubjects,
                                                        bool examPracticeVisible);

}  // namespace zirvel
