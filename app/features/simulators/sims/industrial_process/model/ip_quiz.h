#pragma once
// The industrial process quiz: six questions over the processes a lesson shows, of three kinds:
// tap the stages of a process in order, pick the conditions of a stage, pick its reaction. Which
// process and stage each question asks follows from the pool and the start alone; the generator
// only orders the choices and the rows of an order card.
#include "app/features/simulators/sims/industrial_process/model/ip_model.h"

#include <QSet>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::ip {

enum class IpQKind { order, conditions, product };
QString ipQKindName(IpQKind kind);

struct IpQuestion {
    IpQKind kind = IpQKind::order;
    const IpProcess* process = nullptr;
    int stage = 0;         // 0 for an order question
    QString prompt;        // translated
    QStringList options;   // display order; empty for an order question
    int answer = 0;        // index into options
    std::vector<int> order;  // order question: the stage indices in the order the rows show

    // "conditions#haber#3"
    QString signature() const;
};

inline constexpr int kIpQuizLength = 6;

// At most six questions; the process at `start` (taken modulo the pool) is asked first.
std::vector<IpQuestion> ipBuildQuiz(const std::vector<const IpProcess*>& pool,
                                    platform::app::RandomSource& random, int start);
// 0 … count − 1 shuffled, never left in order when count is at least 2.
std::vector<int> ipShuffledOrder(int count, platform::app::RandomSource& random);
// The correct text and up to three distinct others from the pool, shuffled.
QStringList ipOptions(const QString& correct, const QStringList& pool,
                      platform::app::RandomSource& random);
// "1. Шатаах зуух" → "Шатаах зуух": a leading number of one or two characters and ". ".
QString ipStripIndex(const QString& title);

}  // namespace zirvel::ip
