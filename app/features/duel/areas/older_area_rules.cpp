#include "app/features/duel/areas/older_area_rules.h"

#include "app/state/duel/duel_mode_offer.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

using namespace std::chrono_literals;

// --- Pairs ---

TurnPillFace pairsTurnPill(std::optional<qint64> endsLocal, int turnMs, qint64 now)
{
    TurnPillFace out;
    out.total = std::max(1, int(std::lround(turnMs / 1000.0)));
    if (endsLocal) {
        const qint64 left = *endsLocal - now;
        const qint64 up = left > 0 ? (left + 999) / 1000 : 0;
        out.seconds = int(std::clamp<qint64>(up, 0, out.total));
    }
    return out;
}

int pairsRows(int cards, int cols)
{
    const int c = std::max(1, cols);
    return cards <= 0 ? 0 : (cards + c - 1) / c;
}

int pairsOpenCards(const DuelState& s)
{
    int open = 0;
    for (qsizetype i = 0; i < s.memFaces.size(); ++i) {
        const bool owned = i < s.memOwners.size() && s.memOwners[i].has_value();
        if (s.memFaces[i] && !owned)
            ++open;
    }
    return open;
}

bool pairsMayFlip(const DuelState& s, bool myTurn)
{
    return myTurn && !s.memAwaitingFlip && pairsOpenCards(s) <= 1 && s.memMismatch.isEmpty()
           && s.remaining > 0ms;
}

// --- Sorting ---

std::optional<int> sortThrowChoice(double dragDx, double velocityX)
{
    constexpr double kDistance = 60;
    constexpr double kSpeed = 450;
    if (dragDx <= -kDistance || velocityX <= -kSpeed)
        return 0;
    if (dragDx >= kDistance || velocityX >= kSpeed)
        return 1;
    return std::nullopt;
}

bool sortLocked(const DuelState& s)
{
    return s.awaitingAck || s.remaining <= 0ms;
}

QString sortGroupTitle(const DuelRound& round)
{
    return round.group ? *round.group : QStringLiteral("Ангил");
}

std::array<BinMark, 2> sortBinMarks(const DuelState& s, const std::optional<LastAnswer>& flash)
{
    std::array<BinMark, 2> out{BinMark::plain, BinMark::plain};
    if (!flash || flash->round < 0 || flash->round >= s.rounds.size() || s.index < 0
        || s.index >= s.rounds.size())
        return out;
    if (s.rounds[flash->round].group != s.rounds[s.index].group)
        return out;
    if (flash->choice == 0 || flash->choice == 1)
        out[flash->choice] = flash->isCorrect ? BinMark::right : BinMark::wrong;
    if (!flash->isCorrect && (flash->correct == 0 || flash->correct == 1))
        out[flash->correct] = BinMark::right;
    return out;
}

// --- Picture puzzle ---

std::optional<QString> puzzlePicture(const DuelState& s)
{
    if (!s.imageId || s.arrangement.size() != 9)
        return std::nullopt;
    return puzzleAssetPath(*s.imageId, s.subject);
}

bool puzzleFinished(const DuelState& s)
{
    return s.arrangement.size() == 9 && s.myPlaced() == 9;
}

double puzzleBarFill(int placed)
{
    return std::clamp(placed / 9.0, 0.0, 1.0);
}

// --- Tug-of-war ---

int tugLead(int myScore, int oppScore, int ropeLimit)
{
    const int limit = std::max(1, ropeLimit);
    return std::clamp(myScore - oppScore, -limit, limit);
}

double tugKnotAlign(int myScore, int oppScore, int ropeLimit)
{
    const int limit = std::max(1, ropeLimit);
    return -double(tugLead(myScore, oppScore, ropeLimit)) / limit * 0.86;
}

TugGrid tugOptionGrid(int optionCount)
{
    TugGrid out;
    if (optionCount > 2) {
        out.rows = 2;
        out.cols = 2;
        for (int i = 0; i < 4; ++i)
            out.cells.append(i < optionCount ? i : -1);
    } else {
        out.rows = 1;
        out.cols = std::max(0, optionCount);
        for (int i = 0; i < optionCount; ++i)
            out.cells.append(i);
    }
    return out;
}

std::optional<TugResult> tugCurrentResult(const DuelState& s)
{
    if (s.tugResult && s.tugRound && s.tugResult->round == s.tugRound->round)
        return s.tugResult;
    return std::nullopt;
}

TugTile tugTileStatus(const DuelState& s, int option)
{
    if (const auto result = tugCurrentResult(s)) {
        if (option == result->correct)
            return TugTile::correct;
        if (result->yourChoice && option == *result->yourChoice)
            return TugTile::wrong;
        return TugTile::dim;
    }
    if (!s.tugMyChoice)
        return TugTile::normal;
    if (option == *s.tugMyChoice)
        return s.tugMyCorrect == false ? TugTile::wrong : TugTile::picked;
    return TugTile::dim;
}

bool tugTilesTakeTaps(const DuelState& s)
{
    return s.tugRound && !s.tugMyChoice && !tugCurrentResult(s) && s.remaining > 0ms;
}

// --- Guess-who ---

QList<bool> guessHearts(int maxWrong, int wrongMine)
{
    QList<bool> out;
    const int total = std::max(0, maxWrong);
    const int left = std::clamp(total - wrongMine, 0, total);
    for (int i = 0; i < total; ++i)
        out.append(i < left);
    return out;
}

int guessRingSeconds(std::optional<qint64> endsLocal, qint64 now)
{
    if (!endsLocal)
        return 0;
    return int(std::clamp<qint64>((*endsLocal - now) / 1000, 0, kGuessRingScale));
}

bool guessChipDimmed(const DuelState& s, const QString& qid)
{
    return s.askedByMe.contains(qid);
}

// --- Exam-task duel ---

std::optional<QString> eeshLetter(int index)
{
    if (index < 0 || index > 4)
        return std::nullopt;
    return QString(QChar(u'A' + index));
}

QList<EeshDuelResultRow> eeshDuelRows(const DuelState& s)
{
    QMap<int, LastAnswer> byRound;
    for (const LastAnswer& a : s.answerLog)
        byRound.insert(a.round, a);
    QList<EeshDuelResultRow> out;
    if (!s.eeshReview.isEmpty()) {
        for (qsizetype i = 0; i < s.eeshReview.size(); ++i) {
            const EeshDuelRow& r = s.eeshReview[i];
            const auto logged = byRound.constFind(int(i));
            const bool has = logged != byRound.constEnd();
            EeshDuelResultRow row{r.taskId, r.myChoice, r.oppChoice, r.correct};
            if (!row.mine && has)
                row.mine = eeshLetter(logged->choice);
            if (!row.correct && has)
                row.correct = eeshLetter(logged->correct);
            out.append(row);
        }
        return out;
    }
    for (auto it = byRound.constBegin(); it != byRound.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= s.rounds.size() || !s.rounds[it.key()].taskId)
            continue;
        out.append({*s.rounds[it.key()].taskId, eeshLetter(it->choice), std::nullopt,
                    eeshLetter(it->correct)});
    }
    return out;
}

QStringList eeshOptionLetters(const DuelRound& round)
{
    if (!round.options.isEmpty())
        return round.options;
    return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
            QStringLiteral("E")};
}

bool eeshAnswersEnabled(const DuelState& s)
{
    return !s.awaitingAck && s.remaining > 0ms;
}

std::optional<int> eeshDuelMinutes(std::chrono::milliseconds duration)
{
    const int minutes = int(std::lround(duration.count() / 60000.0));
    if (minutes <= 0)
        return std::nullopt;
    return minutes;
}

QString eeshTaskLabel(const QString& taskId)
{
    DuelRound round;
    round.taskId = taskId;
    return *round.eeshLabel();
}

}  // namespace zirvel
