#pragma once
// One periodic quiz game as the play screen runs it: the questions in random order, the taps,
// the red flash of a wrong cell, the flight of the right cell, the stopwatch and the events.
#include "app/data/elements/periodic_quiz.h"
#include "platform/time/clock.h"

#include <QRectF>
#include <QSet>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace zirvel {

struct QuizFlight {
    QuizElement element;
    QRectF from;
    QRectF to;
    int serial = 0;
    platform::time::Micros startUs = 0;
};

inline constexpr int kQuizFlashMs = 450;
inline constexpr int kQuizFlightMs = 700;

// correct × 100 / (correct + wrong), rounded half away from zero; 0 without answers.
int quizSharePercent(int correct, int wrong);
// Whole minutes, ":", whole seconds as two digits: 0:07, 12:30.
QString quizClockLabel(qint64 elapsedMs);

class PeriodicQuizGame {
public:
    using Log = std::function<void(const QString& event, const QVariantMap& props)>;
    PeriodicQuizGame(PeriodicQuizType type, QString scope, Log log);
    ~PeriodicQuizGame();
    PeriodicQuizGame(const PeriodicQuizGame&) = delete;
    PeriodicQuizGame& operator=(const PeriodicQuizGame&) = delete;

    // Called on every change the screen shows.
    void setOnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // Logs periodic_quiz_start; once per opening of the screen.
    void open();
    // The loaded list; starts a game.
    void setElements(QuizElements elements);
    bool loaded() const { return m_elements.has_value(); }
    const QuizElements& elements() const;
    // A new game with the loaded list; nothing while loading.
    void restart();
    // Whether the tap counted.
    bool tap(int number);

    PeriodicQuizType type() const { return m_type; }
    const QString& scope() const { return m_scope; }
    const QuizElements& order() const { return m_order; }
    const QSet<int>& inScope() const { return m_inScope; }
    const QSet<int>& found() const { return m_found; }
    int index() const { return m_index; }
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    bool done() const { return m_done; }
    std::optional<int> wrongNumber() const { return m_wrongNumber; }
    std::optional<int> lastRight() const { return m_lastRight; }
    const std::optional<QuizFlight>& flight() const { return m_flight; }
    // Progress of the running flight in [0, 1] on its ease-in-out curve.
    double flightProgress() const;
    std::optional<QuizElement> prompt() const;
    bool locked() const { return m_flight.has_value() || m_done; }
    qint64 elapsedMs() const;
    bool clockRunning() const { return m_running; }

private:
    void startRound();
    void advance();
    void endFlight();
    void changed();

    PeriodicQuizType m_type;
    QString m_scope;
    Log m_log;
    std::function<void()> m_changed;
    std::optional<QuizElements> m_elements;
    QuizElements m_order;
    QSet<int> m_inScope;
    QSet<int> m_found;
    int m_index = 0;
    int m_correct = 0;
    int m_wrong = 0;
    bool m_done = false;
    std::optional<int> m_wrongNumber;
    std::optional<int> m_lastRight;
    std::optional<QuizFlight> m_flight;
    int m_flightSerial = 0;
    platform::time::Timer m_flashTimer;
    platform::time::Timer m_flightTimer;
    bool m_running = false;
    bool m_started = false;
    platform::time::Micros m_startUs = 0;
    platform::time::Micros m_stoppedUs = 0;
};

}  // namespace zirvel
