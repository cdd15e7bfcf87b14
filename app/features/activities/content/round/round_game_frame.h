#pragma once
// The frame the round games share: a list of rounds played one after another on one screen, with
// the heading and its progress row, the round index and the solved set, the hold after a right
// round, the pill of the DONE press and, inside a teacher exam, free moves between rounds whose
// answers wait in an exam store. A game adds its own working state and panels through the hooks.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "platform/time/clock.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"

#include <QColor>
#include <QSet>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class RoundProgress;

namespace roundcolors {
inline constexpr quint32 green = 0xFF1A936F;
inline constexpr quint32 red = 0xFFD94B3D;
inline constexpr quint32 orange = 0xFFF0662B;
inline constexpr quint32 cream = 0xFFFFF1DD;
inline constexpr quint32 grey = 0xFF7A6B63;
inline constexpr quint32 yellow = 0xFFFFD166;
inline constexpr quint32 blue = 0xFF3D84C6;
inline constexpr quint32 brown = 0xFF4F3E38;
inline constexpr quint32 purple = 0xFF8E5CD4;
}  // namespace roundcolors

// Round content readers. A whole number: a JSON integer, or a text that reads as one ("8");
// a fraction (8.0), a flag or anything else gives none.
std::optional<int> roundInt(const boost::json::value* v);
// The text form trimmed; absent or null gives "".
QString roundText(const boost::json::value* v);
// Content whose every round was refused is told to the error reporter once.
void reportNoRounds(const QString& kind, int refused);

// The maps of the content's "rounds" read by the round's reader, refused ones dropped (other
// items are skipped).
template <typename Round>
std::vector<Round> readRounds(const boost::json::object& data, const QString& kind)
{
    std::vector<Round> rounds;
    int refused = 0;
    const boost::json::value* list = data.if_contains("rounds");
    if (list && list->is_array())
        for (const boost::json::value& item : list->as_array()) {
            if (!item.is_object())
                continue;
            if (std::optional<Round> r = Round::fromMap(item.as_object()))
                rounds.push_back(std::move(*r));
            else
                ++refused;
        }
    if (rounds.empty())
        reportNoRounds(kind, refused);
    return rounds;
}

class RoundGame : public ActivityGame {
    Q_OBJECT
public:
    // How long a solved round shows its answer (a configuration, dots) before a DONE may move on.
    static constexpr int kLeastShowMs = 800;

    struct Config {
        QSizeF maxMain;
        int holdMs = 1100;
        // The element passport: no exam moves, dots only, earlier rounds yellow in an exam.
        bool forwardOnly = false;
    };

    RoundGame(QString title, QString successLabel, int roundCount, Config config,
              ActivityGameInputs inputs, QGraphicsWidget* backButton,
              QGraphicsItem* parent = nullptr);
    ~RoundGame() override;

    int roundIndex() const { return m_index; }
    int roundCount() const { return m_count; }
    bool isSolved(int round) const { return m_solved.contains(round); }
    bool currentSolved() const { return isSolved(m_index); }
    bool allSolved() const { return m_solved.size() >= m_count; }
    // A round solved, or the current one begun, is lost by leaving; once every round is solved,
    // nothing is.
    bool holdsAnswers() const override
    {
        return !allSolved() && (!m_solved.isEmpty() || examTouched(m_index));
    }
    bool inExam() const;
    FeedbackState feedback() const { return m_cycle.feedback(); }

    void pressDone();
    // Inside an exam: stores the working state, moves to round t and loads its state. Nothing
    // for the current round or one outside the list.
    void examGoTo(int t);
    std::optional<int> examNextUntouched() const;
    int examCorrectCount() const;

    // The dot colour of a round in the progress row.
    QColor dotColor(int round) const;
    // The round a tap on the progress row goes to: a dot or a live arrow; none otherwise.
    std::optional<int> progressTarget(QPointF local) const;
    RoundProgress* progress() const { return m_progress; }
    // Arrows are drawn: inside an exam, more than one round, and not the passport.
    bool showsArrows() const;

protected:
    // The game's rounds: whether one counts as touched or right in an exam (the current round
    // from the live working state, others from the store, no state counting as neither).
    virtual bool examTouched(int round) const = 0;
    virtual bool examCorrect(int round) const = 0;
    // Saves the working state under the current round / loads the stored one or the start.
    virtual void storeWorking() = 0;
    virtual void loadWorking() = 0;
    // The starting state of the current round.
    virtual void resetWorking() = 0;
    // Redraws the panels from the state.
    virtual void refresh() = 0;
    // Places the main row inside the area (already limited to the game's maximum).
    virtual void arrangeMain(const QRectF& area) = 0;
    // The passport's DONE: the exam score first, then the judging.
    virtual void donePressed();

    // Outside an exam, a DONE press before every round is solved: on a solved round it opens the
    // next one, at once once the solved round has shown its answer for kLeastShowMs and else at
    // that moment; on an open round it says to finish that round first (nothing was judged, so
    // no red pill). True when it handled the press.
    bool pressBeforeTheEnd();
    // A change by the learner: a red pill goes at once.
    void learnerChanged() { m_cycle.clearWrong(); }
    // The current round is right: it joins the solved set and the next one opens after the hold.
    void markSolved();
    // Runs `then` after `ms` on the round timer (cancelling its pending run).
    void startRoundTimer(int ms, std::function<void()> then);
    void cancelRoundTimer() { m_roundTimer.cancel(); }
    // Moves to the next round with its starting state; nothing on the last one.
    void nextStep();
    ChemDoneCycle& cycle() { return m_cycle; }
    void frameChanged();

    void arrange(const QRectF& content) override;

private:
    Config m_config;
    int m_count;
    int m_index = 0;
    QSet<int> m_solved;
    platform::time::Timer m_roundTimer;
    // When the current round was solved (monotonic µs); none while it is open.
    std::optional<qint64> m_solvedAtUs;

    FitText* m_title;
    RoundProgress* m_progress;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

// The heading's row of round dots, with the exam's arrows.
class RoundProgress : public platform::ui::GestureArea {
    Q_OBJECT
public:
    static constexpr double kDot = 12;
    static constexpr double kGap = 8;
    static constexpr double kArrow = 26;

    explicit RoundProgress(RoundGame* game);
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The box of a dot or of an arrow (-1 left, count right) in local coordinates.
    QRectF dotBox(int round) const;
    QRectF arrowBox(bool right) const;

private:
    RoundGame* m_game;
    QPointF m_down;
};

// A quiet translucent panel with rounded corners and a faint ink border.
class RoundPanel : public QGraphicsWidget {
public:
    using Decor = std::function<void(QPainter&, const QRectF&)>;
    explicit RoundPanel(QGraphicsItem* parent = nullptr);
    void setBorder(QColor color, double width);
    void setFill(QColor fill);
    // What the panel draws over its background (texts, pictures).
    void setDecor(Decor decor);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    Decor m_decor;
    QColor m_fill{255, 255, 255, 150};
    QColor m_border;
    double m_width = 1.4;
};

// The card the learner works on: white, tinted green when solved and red while a wrong answer
// shows (red wins), the change easing over 200 ms.
class RoundStageCard : public QGraphicsWidget {
public:
    explicit RoundStageCard(QGraphicsItem* parent = nullptr);
    void setLook(bool solved, bool wrong);
    void setDecor(RoundPanel::Decor decor);
    bool solvedLook() const { return m_solvedTarget; }
    bool wrongLook() const { return m_wrongTarget; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    bool m_solvedTarget = false;
    bool m_wrongTarget = false;
    platform::ui::AnimatedValue<double> m_green{0, std::chrono::milliseconds(200)};
    platform::ui::AnimatedValue<double> m_red{0, std::chrono::milliseconds(200)};
    RoundPanel::Decor m_decor;
};

// A tappable box drawn by its painter: chips, tiles, buttons and zones of the round games.
class RoundTapBox : public platform::ui::GestureArea {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    RoundTapBox(QString name, Paint paint, std::function<void()> onTap,
                QGraphicsItem* parent = nullptr);
    void setPaint(Paint paint);
    // A deaf box takes no taps (and lets them pass to nothing).
    void setLive(bool live);
    bool isLive() const { return m_live; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    Paint m_paint;
    std::function<void()> m_onTap;
    bool m_live = true;
};

// Draws a text in one line centred (or aligned) in the box, shrinking the font until it fits.
void drawFittedText(QPainter& p, const QRectF& box, const QString& text, QFont font,
                    const QColor& color, Qt::Alignment align = Qt::AlignCenter);
// Draws a text wrapped over as many lines as the box holds, shrinking the font (to no less than
// `minSize`) until all of them fit its height; what still does not fit is cut at the box.
void drawWrappedFittedText(QPainter& p, const QRectF& box, const QString& text, QFont font,
                           const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
                           int minSize = 9);
// The font of a game text: the app's display face at a size and weight.
QFont roundFont(double size, int weight = 700);
// A colour with its alpha set.
QColor roundAlpha(quint32 argb, double alpha);
// A colour mixed over white.
QColor roundTint(quint32 argb, double amount);

// The widths of the main row's panels: each entry a flex share or (negative) a fixed width,
// the gaps between them fixed.
std::vector<double> roundRowWidths(double width, const std::vector<double>& flexOrFixed,
                                   const std::vector<double>& gaps);

}  // namespace zirvel
