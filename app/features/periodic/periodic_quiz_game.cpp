#include "app/features/periodic/periodic_quiz_game.h"

#include "platform/app/random.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace pt = platform::time;

int quizSharePercent(int correct, int wrong)
{
    const int total = correct + wrong;
    if (total <= 0)
        return 0;
    return int(std::floor(correct * 100.0 / total + 0.5));
}

QString quizClockLabel(qint64 elapsedMs)
{
    const qint64 seconds = std::max<qint64>(0, elapsedMs) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

PeriodicQuizGame::PeriodicQuizGame(PeriodicQuizType type, QString scope, Log log)
    : m_type(type)
    , m_scope(std::move(scope))
    , m_log(std::move(log))
{
}

PeriodicQuizGame::~PeriodicQuizGame() = default;

void PeriodicQuizGame::open()
{
    if (m_log)
        m_log(QStringLiteral("periodic_quiz_start"),
              {{QStringLiteral("type"), m_type.id()}, {QStringLiteral("scope"), m_scope}});
}

const QuizElements& PeriodicQuizGame::elements() const
{
    static const QuizElements none;
    return m_elements ? *m_elements : none;
}

void PeriodicQuizGame::setElements(QuizElements elements)
{
    m_elements = std::move(elements);
    startRound();
}

void PeriodicQuizGame::restart()
{
    if (m_elements)
        startRound();
}

void PeriodicQuizGame::startRound()
{
    const PeriodicQuizScope& scope = quizScopeById(m_scope);
    // A fresh generator per game, seeded from the unseeded source (tests script that one).
    platform::app::RandomSource& random = platform::app::unseededRandom();
    QuizElements pool;
    for (const QuizElement& e : *m_elements)
        if (!scope.count || e.number <= *scope.count)
            pool.push_back(e);
    if (m_type.value == PeriodicQuizType::mass)
        pool = dedupeByDisplayedMass(pool);
    if (!scope.count) {
        random.shuffle(pool);
        if (pool.size() > 20)
            pool.resize(20);
    }
    random.shuffle(pool);
    m_order = std::move(pool);
    m_inScope.clear();
    for (const QuizElement& e : m_order)
        m_inScope.insert(e.number);
    m_found.clear();
    m_index = 0;
    m_correct = 0;
    m_wrong = 0;
    m_done = false;
    m_wrongNumber.reset();
    m_lastRight.reset();
    m_flight.reset();
    m_flashTimer = {};
    m_flightTimer = {};
    m_startUs = pt::monotonicUs();
    m_started = true;
    m_running = true;
    changed();
}

std::optional<QuizElement> PeriodicQuizGame::prompt() const
{
    if (m_index >= 0 && m_index < int(m_order.size()))
        return m_order[std::size_t(m_index)];
    return std::nullopt;
}

bool PeriodicQuizGame::tap(int number)
{
    const std::optional<QuizElement> current = prompt();
    if (!current || m_done || m_flight || m_found.contains(number) || !m_inScope.contains(number))
        return false;
    if (number == current->number) {
        ++m_correct;
        m_found.insert(number);
        m_lastRight = number;
        advance();
        changed();
        return true;
    }
    m_flashTimer = pt::after(std::chrono::milliseconds(kQuizFlashMs), [this] {
        m_wrongNumber.reset();
        changed();
    });
    ++m_wrong;
    m_wrongNumber = number;
    const QPointF centre = QuizGrid::promptRect().center();
    QuizFlight flight;
    flight.element = *current;
    flight.from = QRectF(centre.x() - 54, centre.y() - 50, 108, 100);
    flight.to = QuizGrid::cellRect(current->row, current->col);
    flight.serial = m_flightSerial++;
    flight.startUs = pt::monotonicUs();
    m_flight = flight;
    m_flightTimer = pt::after(std::chrono::milliseconds(kQuizFlightMs), [this] { endFlight(); });
    changed();
    return true;
}

double PeriodicQuizGame::flightProgress() const
{
    if (!m_flight)
        return 0;
    const double t = double(pt::monotonicUs() - m_flight->startUs) / (kQuizFlightMs * 1000.0);
    return pt::curves::easeInOutCubic(std::clamp(t, 0.0, 1.0));
}

void PeriodicQuizGame::endFlight()
{
    if (!m_flight)
        return;
    m_found.insert(m_flight->element.number);
    m_lastRight = m_flight->element.number;
    m_flight.reset();
    advance();
    changed();
}

void PeriodicQuizGame::advance()
{
    if (m_index + 1 < int(m_order.size())) {
        ++m_index;
        return;
    }
    m_stoppedUs = pt::monotonicUs();
    m_running = false;
    m_done = true;
    if (m_log)
        m_log(QStringLiteral("periodic_quiz_done"),
              {{QStringLiteral("type"), m_type.id()},
               {QStringLiteral("scope"), m_scope},
               {QStringLiteral("correct"), m_correct},
               {QStringLiteral("wrong"), m_wrong},
               {QStringLiteral("seconds"), int(elapsedMs() / 1000)}});
}

qint64 PeriodicQuizGame::elapsedMs() const
{
    if (!m_started)
        return 0;
    const pt::Micros end = m_running ? pt::monotonicUs() : m_stoppedUs;
    return std::max<qint64>(0, (end - m_startUs) / 1000);
}

void PeriodicQuizGame::changed()
{
    if (m_changed)
        m_changed();
}

}  // namespace zirvel
