#pragma once
// The rules of the play areas of the pairs, sorting, puzzle, tug-of-war, guess-who and exam-task
// duels that do not need a scene: what a gesture answers, what a pill or a ring shows, which
// tiles take taps and how the exam result table is put together. The areas only show them.
#include "app/state/duel/duel_state.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <optional>

namespace zirvel {

// --- Pairs ---
struct TurnPillFace {
    int seconds = 0;  // shown in the ring
    int total = 1;    // the ring's full scale in seconds
    double fill() const { return double(seconds) / total; }
};
// Seconds left rounded up and held to 0..total, total the turn length in whole seconds (at
// least 1); 0 without a deadline.
TurnPillFace pairsTurnPill(std::optional<qint64> endsLocal, int turnMs, qint64 now);
int pairsRows(int cards, int cols);
// Cards face up that nobody has won yet.
int pairsOpenCards(const DuelState& s);
// A face-down card may be flipped: my turn, no flip under way, at most one open card, no
// mismatch on show and time left.
bool pairsMayFlip(const DuelState& s, bool myTurn);

// --- Sorting ---
// The bin a released drag throws the card into (0 left, 1 right); none snaps it back.
std::optional<int> sortThrowChoice(double dragDx, double velocityX);
bool sortLocked(const DuelState& s);
// The pair of bins' title as a source text: the round's group, else "Ангил".
QString sortGroupTitle(const DuelRound& round);
enum class BinMark { plain, right, wrong };
// The bins' borders while the flash of `flash` is shown: marked only when the current round
// sorts into the same group as the judged one.
std::array<BinMark, 2> sortBinMarks(const DuelState& s, const std::optional<LastAnswer>& flash);

// --- Picture puzzle ---
// The picture file of the duel's puzzle; none when the board cannot be shown (no picture, an id
// outside the allowed pattern, or an arrangement that is not exactly 9 tiles).
std::optional<QString> puzzlePicture(const DuelState& s);
bool puzzleFinished(const DuelState& s);
double puzzleBarFill(int placed);

// --- Tug-of-war ---
// The knot's horizontal alignment (−1 left edge … 1 right edge); the lead is held to the limit
// and a limit of zero or less counts as 1.
double tugKnotAlign(int myScore, int oppScore, int ropeLimit);
int tugLead(int myScore, int oppScore, int ropeLimit);
// The option index shown in each cell, row by row; −1 for an empty cell.
struct TugGrid {
    int rows = 1;
    int cols = 0;
    QList<int> cells;
};
TugGrid tugOptionGrid(int optionCount);
// The result of the question on show; one left from an earlier question is none.
std::optional<TugResult> tugCurrentResult(const DuelState& s);
enum class TugTile { normal, picked, wrong, correct, dim };
TugTile tugTileStatus(const DuelState& s, int option);
bool tugTilesTakeTaps(const DuelState& s);

// --- Guess-who ---
// One entry per life: true for one still left.
QList<bool> guessHearts(int maxWrong, int wrongMine);
// The ring's seconds: truncated, 0..12 whatever the turn length; 0 without an end.
int guessRingSeconds(std::optional<qint64> endsLocal, qint64 now);
inline constexpr int kGuessRingScale = 12;
bool guessChipDimmed(const DuelState& s, const QString& qid);

// --- Exam-task duel ---
struct EeshDuelResultRow {
    QString taskId;
    std::optional<QString> mine;
    std::optional<QString> theirs;
    std::optional<QString> correct;
};
// The review rows that ended the duel; without them, the player's own answers (no opponent
// letters).
QList<EeshDuelResultRow> eeshDuelRows(const DuelState& s);
// The option letters of a round: its own, else A–E.
QStringList eeshOptionLetters(const DuelRound& round);
bool eeshAnswersEnabled(const DuelState& s);
// The duel's length in whole minutes, none under half a minute.
std::optional<int> eeshDuelMinutes(std::chrono::milliseconds duration);
// "A B №C" for a task id "A-B-C…"; an id of fewer parts as it is.
QString eeshTaskLabel(const QString& taskId);
// The letter of an option index 0..4; none outside.
std::optional<QString> eeshLetter(int index);

}  // namespace zirvel
