#pragma once
// From an activity's content entry to the game that plays it. The kind names one of a fixed list
// of game kinds (exact, case-sensitive); each game folder registers a builder for its kinds, and
// an unknown kind, a kind not built yet or content a builder refuses shows the "being prepared"
// view, which can only be left: nothing was played, so it earns no star.
//
// The screen calls the dispatcher again on each of its rebuilds; a game already on screen for
// the same content is kept and only gets the new inputs (`ActivityGame::setInputs`), so its own
// state (answers, page, timers) survives.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <boost/json/object.hpp>
#include <functional>
#include <memory>

namespace platform::router {
class Router;
}
namespace platform::state {
class ProviderContainer;
}
namespace platform::ui {
struct KeyPress;
}

namespace zirvel {

class ActivityDoneSticker;
class ActivityFeedbackBanner;
class ArrangeBox;

// What every game gets from the screen besides its own data.
struct ActivityGameInputs {
    bool alreadyDone = false;
    // The screen's completion step or exam submission runs: the DONE control is busy and the
    // game makes no done call.
    bool completing = false;
    std::function<void()> onDone;
    // Closes the page without finishing (a view with nothing to play); none in a bare build.
    std::function<void()> onLeave = {};
    // The finish is certain and comes after a success pause: the screen puts it on the disk now,
    // so that the app ending during the pause loses nothing; the finish then sends it.
    std::function<void()> onFinishAhead = {};
};

// A game built from content. Subclasses read `inputs()` and redraw in `inputsChanged`.
class ActivityGame : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ActivityGame(ActivityGameInputs inputs, QGraphicsItem* parent = nullptr);
    void setInputs(ActivityGameInputs inputs);
    const ActivityGameInputs& inputs() const { return m_inputs; }
    // Calls onDone unless the screen is completing.
    void finish();
    // Says at the press that finish() follows once the success pause is over (or the game goes
    // away during it): calls onFinishAhead unless the screen is completing.
    void finishAhead();
    // Calls onLeave: the page closes and nothing is recorded.
    void leave();
    // A key the page's keyboard focus got: true when the game took it (a keypad's digits, the
    // decimal sign, Backspace, Enter for DONE). None by default.
    virtual bool keyPressed(const platform::ui::KeyPress&) { return false; }
    // Whether leaving can lose something the learner placed, chose or typed: the page asks
    // before Escape takes it away. A game answers from its own state: only once an answer is
    // given (a press that places nothing, a chip only picked up, is no reason to ask) and not
    // once it is solved, when the finish is kept. Views with nothing to place (pages to read,
    // explainers, a simulator, a view with nothing to play) say no. A game that does not tell
    // holds answers from the learner's first press in it, so none is lost unasked.
    virtual bool holdsAnswers() const { return true; }
    // Whether the learner is done answering (the review or the success pause shows).
    bool answeringEnded() const { return m_answeringEnded; }

Q_SIGNALS:
    // Once: the answers are in and judged right, so a clock over the game stops.
    void answeringEndedChanged();

protected:
    // Says that answering is over; later calls change nothing.
    void endAnswering();

    virtual void inputsChanged() {}
    // A game fills whatever it is given.
    QSizeF measureContent(QSizeF constraint) const override;
    // Lays the parts every game shows over its play area into `holder` (the game itself when
    // null): the feedback banner, which lets taps through, the back button on top and the DONE
    // sticker between them. The sticker follows the inputs from then on.
    ActivityDoneSticker* adoptFrameParts(ActivityFeedbackBanner* banner, QGraphicsWidget* back,
                                         const QString& doneName, std::function<void()> onDone,
                                         ArrangeBox* holder = nullptr);
    // Places the frame's corners in `content`: the back button (none is fine) 14 px in and 12 px
    // down at the top left, and DONE 20 px in and 18 px up at the bottom left.
    void placeFrameCorners(const QRectF& content, QGraphicsWidget* back, QGraphicsWidget* done);

private:
    ActivityGameInputs m_inputs;
    QPointer<ActivityDoneSticker> m_frameDone;
    bool m_answeringEnded = false;
};

// What a kind's builder reads: the values derived once per call and the raw content map.
struct ActivityBuildContext {
    QString activityId;
    QString subjectId;
    QString title;         // untranslated
    QString successLabel;  // the content's own, or the kind's source fallback
    bool decimalComma = false;
    bool bioSubject = false;
    const boost::json::object* data = nullptr;
    ActivityGameInputs inputs;
    // A new back control for each call (a scene item has one parent).
    std::function<QGraphicsWidget*()> backButton;
    // The screen's state and navigation, for games that read providers or open routes; none in
    // a bare build, where such a game is not built.
    platform::state::ProviderContainer* container = nullptr;
    platform::router::Router* router = nullptr;
};

// Null when the content does not satisfy the kind's conditions.
using ActivityKindBuilder = std::function<ActivityGame*(const ActivityBuildContext&)>;

// The 54 game kinds in dispatch order.
const QStringList& activityKinds();
// Whether a kind's content holds what its game needs, read without building the game.
using ActivityKindCheck = std::function<bool(const boost::json::object& data)>;

// Registers the builder of a kind of the list (false for any other name). A kind whose builder
// can refuse its content gives the same test as `check`, so an activity it would refuse does not
// count toward its topic.
bool registerActivityKind(const QString& kind, ActivityKindBuilder builder,
                          ActivityKindCheck check = {});
void unregisterActivityKind(const QString& kind);
// Whether a game is registered for the kind.
bool isBuiltActivityKind(const QString& kind);
// Whether a game is registered for the content's kind and the content passes its check.
bool isPlayableActivityContent(const QString& kind, const boost::json::object& data);
// Kinds of the list without a builder yet, in list order.
QStringList unbuiltActivityKinds();
// Every folder's kinds; called once at start (idempotent).
void registerActivityKits();

// The success label: the content's `successLabel` when it is a non-empty text form, else the
// kind's fallback (a Mongolian source, translated where it is shown).
QString activitySuccessLabel(const QString& kind, const boost::json::object& data);

struct ActivityBuildRequest {
    QString activityId;
    ActivityGameInputs inputs;
    ActivityContent content;
    std::function<QGraphicsWidget*()> backButton;
    platform::state::ProviderContainer* container = nullptr;
    platform::router::Router* router = nullptr;
};
ActivityGame* buildActivityContent(const ActivityBuildRequest& request);

// The control of a view with nothing to play. Inside a teacher exam it is the DONE sticker,
// whose press sends the part (as `examDone` decides); anywhere else a back button, since
// finishing would hand out a star, a badge and the topic's progress for one tap.
class UnplayableAction : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    UnplayableAction(ActivityGame* game, double doneSize, std::function<void()> examDone,
                     QGraphicsItem* parent = nullptr);
    ActivityDoneSticker* doneSticker() const { return m_done; }
    // Whether the exam's DONE sticker is the control shown (read where the view now stands).
    bool examMode() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* shown() const;

    ActivityDoneSticker* m_done;
    QGraphicsWidget* m_leave;
};

// The view of content that cannot be played: a tool, "being prepared" and a way back (DONE,
// reporting 0 of 1, inside a teacher exam).
class BrokenActivity : public ActivityGame {
    Q_OBJECT
public:
    BrokenActivity(ActivityGameInputs inputs, QGraphicsWidget* backButton,
                   QGraphicsItem* parent = nullptr);

    bool holdsAnswers() const override { return false; }

protected:
    void inputsChanged() override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_body;
    QGraphicsWidget* m_back;
    UnplayableAction* m_action;
};

// Inside a teacher exam, content that can never be played reports 0 of 1 and tells the error
// reporter once; outside an exam the press leaves the page and records nothing.
void pressUnplayableDone(ActivityGame* game, const QString& what);

}  // namespace zirvel
