#include "app/state/duel_ext/xo_ext.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"

namespace zirvel {

namespace json = boost::json;
using namespace std::chrono_literals;
using jsonf::lenient::array;
using jsonf::lenient::maps;
using jsonf::lenient::object;

namespace {

constexpr auto kRateLimitPause = 650ms;

QList<XoCell> cellsFrom(const json::value* list)
{
    QList<XoCell> cells;
    for (const json::object* cell : maps(list))
        cells.append(XoCell::fromJson(*cell));
    return cells;
}

// The numbers of a list, cut toward zero; other entries skipped.
QList<int> numbersIn(const json::array* list)
{
    QList<int> out;
    if (!list)
        return out;
    for (const json::value& v : *list) {
        if (jsonf::isNumber(v))
            out.append(jsonf::truncated(v));
    }
    return out;
}

}  // namespace

QString xoAmbiguousText()
{
    return tr(QStringLiteral("Хагас металл энэ нүдэнд тоологдохгүй — өөр элемент сонго"));
}

XoCell XoCell::fromJson(const json::object& o)
{
    XoCell cell;
    cell.rule = DuelRule::fromJson(jsonf::present(o, "rule"));
    cell.owner = asText(o, "owner");
    cell.number = asInt(o, "number");
    cell.dead = isTrue(o, "dead");
    return cell;
}

std::shared_ptr<const XoExt> XoExt::fromStart(const json::object& payload, bool resuming)
{
    const json::object* xo = object(payload, "xo");
    if (!xo)
        return nullptr;
    auto ext = std::make_shared<XoExt>();
    ext->scopeMax = asInt(*xo, "scopeMax").value_or(54);
    const std::optional<int> turnMs = asInt(*xo, "turnMs");
    ext->turnMs = turnMs && *turnMs > 0 ? *turnMs : kDefaultTurnMs;
    if (resuming && array(*xo, "cells")) {
        ext->board = asInt(*xo, "board").value_or(0);
        ext->cells = cellsFrom(jsonf::present(*xo, "cells"));
        for (int n : numbersIn(array(*xo, "used")))
            ext->used.insert(n);
        // Who plays the crosses, from this side: the board's first turn, which told it, is past.
        if (const std::optional<QString> crosses = asText(*xo, "crosses"))
            ext->crossesMine = *crosses == QLatin1String("you");
        // The move played last, as the side that stayed saw it.
        if (const json::object* last = object(*xo, "last")) {
            XoMove move;
            move.by = asText(*last, "by") == QLatin1String("you") ? QStringLiteral("you")
                                                                  : QStringLiteral("opp");
            move.cell = asInt(*last, "cell");
            move.number = asInt(*last, "number");
            move.correct = isTrue(*last, "correct");
            move.timeout = isTrue(*last, "timeout");
            move.turn = asInt(*last, "turn").value_or(0);
            ext->lastMove = move;
        }
    }
    return ext;
}

std::pair<std::optional<QString>, std::optional<qint64>>
XoExt::resumeTurn(const json::object& payload)
{
    const json::object* xo = object(payload, "xo");
    if (!xo)
        return {std::nullopt, std::nullopt};
    return {jsonf::lenient::string(*xo, "turnUserId"), localDeadline(*xo, "turnRemainingMs")};
}

std::optional<DuelState> XoExt::onEvent(const DuelState& state, const SocketEvent& event,
                                        const std::optional<QString>& myId)
{
    const auto* ext = extAs<XoExt>(state);
    const json::object& d = event.data;
    if (event.name == QLatin1String("duel:xo_board")) {
        const int board = asInt(d, "board").value_or(ext->board + 1);
        QList<XoCell> cells = cellsFrom(jsonf::present(d, "cells"));
        return withExt(state, extWith(*ext, [&](XoExt& n) {
                           n.board = board;
                           n.cells = std::move(cells);
                           n.used.clear();
                           n.selectedCell.reset();
                           n.lastMove.reset();
                           n.line.reset();
                           n.awaiting = false;
                       }));
    }
    if (event.name == QLatin1String("duel:turn")) {
        const bool first = asInt(d, "turn") == 0;
        const std::optional<QString> mover = asText(d, "turnUserId");
        return withExt(state, extWith(*ext, [&](XoExt& n) {
                           n.selectedCell.reset();
                           n.awaiting = false;
                           if (first && mover)
                               n.crossesMine = myId && mover == myId;
                       }));
    }
    if (event.name != QLatin1String("duel:xo_result"))
        return std::nullopt;
    const std::optional<int> board = asInt(d, "board");
    if (!board || *board != ext->board)
        return std::nullopt;
    const std::optional<QString> by = asText(d, "byUserId");
    XoMove move;
    move.by = by && myId && by == myId ? QStringLiteral("you") : QStringLiteral("opp");
    move.cell = asInt(d, "cell");
    move.number = asInt(d, "number");
    move.correct = isTrue(d, "correct");
    move.timeout = isTrue(d, "timeout");
    move.turn = asInt(d, "turn").value_or(0);
    const json::array* dead = array(d, "dead");
    const json::array* line = array(d, "line");
    const std::pair<int, int> scores = scoresOf(state, jsonf::present(d, "scores"));
    const int mine = scores.first;
    const int theirs = scores.second;
    auto next = extWith(*ext, [&](XoExt& n) {
        const bool inside = move.cell && *move.cell >= 0 && *move.cell < n.cells.size();
        if (move.correct && inside) {
            XoCell& cell = n.cells[*move.cell];
            cell.owner = move.by;
            if (move.number) {
                cell.number = move.number;
                n.used.insert(*move.number);
            }
        }
        for (int i : numbersIn(dead)) {
            if (i >= 0 && i < n.cells.size())
                n.cells[i].dead = true;
        }
        if (line)
            n.line = numbersIn(line);
        else
            n.line.reset();
        n.lastMove = move;
        n.selectedCell.reset();
        n.awaiting = false;
    });
    return withExt(state, std::move(next), [&](DuelState& s) {
        s.myScore = mine;
        s.oppScore = theirs;
    });
}

void xoSelectCellImpl(DuelController& controller, std::optional<int> cell)
{
    const DuelState& s = controller.state();
    const auto* ext = extAs<XoExt>(s);
    if (!ext || s.phase != DuelPhase::playing || ext->awaiting)
        return;
    if (cell) {
        if (!controller.isMyTurn() || *cell < 0 || *cell >= ext->cells.size()
            || !ext->cells[*cell].playable() || ext->selectedCell == cell)
            return;
    } else if (!ext->selectedCell) {
        return;
    }
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [cell](XoExt& n) { n.selectedCell = cell; }));
    });
}

QCoro::Task<void> xoPlaceImpl(DuelController& controller, int number)
{
    const platform::state::AliveToken alive = controller.alive();
    const DuelState& s = controller.state();
    const auto* ext = extAs<XoExt>(s);
    if (!ext || !ext->selectedCell || s.phase != DuelPhase::playing || !controller.isMyTurn()
        || ext->awaiting || ext->used.contains(number) || number < 1 || number > ext->scopeMax
        || s.remaining <= 0ms)
        co_return;
    const int board = ext->board;
    const json::object payload{{"duelId", duelIdValue(s)},
                               {"board", board},
                               {"cell", *ext->selectedCell},
                               {"number", number}};
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [](XoExt& n) { n.awaiting = true; }));
    });
    const auto pending = [&]() -> const XoExt* {
        const auto* now = extAs<XoExt>(controller.state());
        return now && now->awaiting ? now : nullptr;
    };
    auto task = duelEmitAckOnceMoreIfLimited(QStringLiteral("duel:xo_move"), payload,
                                             kRateLimitPause, alive, [&] {
                                                 const XoExt* now = pending();
                                                 return now && now->board == board;
                                             });
    const std::optional<json::object> ack = co_await std::move(task);
    if (!alive)
        co_return;
    if (ackOk(ack))
        co_return;  // the result, the next turn or a new board releases the wait
    const XoExt* now = pending();
    if (!now)
        co_return;
    const bool ambiguous = ackCode(ack) == QLatin1String("AMBIGUOUS");
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*now, [](XoExt& n) { n.awaiting = false; }),
                       [&](DuelState& n) {
                           if (ambiguous)
                               n.notice = xoAmbiguousText();
                       });
    });
}

}  // namespace zirvel
