// The newer duel modes of the duel referee (referee.js): noughts and crosses with element
// rules ("xo") and measuring with a cylinder ("measure"). The referee keeps pairing, the start,
// the end and rematches; this file adds each mode's own set-up, messages and judging.
//
// Noughts and crosses: one 3×3 board whose cells ask for an atomic number up to a limit ("zmax")
// or an even one ("even"); the first side of the duel moves first. Every `duel:xo_move` of the
// side whose turn it is is judged (`duel:xo_result` to both, each from its own side), the turn
// passes (`duel:turn`), also when its time runs out; three cells in a row end the duel, and so
// does a full board.
// Measuring: `roundCount` rounds; a side's `duel:answer` carries its pour times and drops, the
// referee works out the volume from the round's rate, tells the other side (`duel:measure_opp`),
// and once both answered sends `duel:measure_result` and the next round or the end.
// A bot plays both modes too: the first right number for a cell, and the target plus one drop.
//
// The other newer modes play their scripted rounds one after the other, then the duel ends:
// - cards ("cards"): both sides get the same hand; each round compares the played cards' property
//   (`duel:cards_round`, `duel:pick`, `duel:cards_opp_picked`, `duel:cards_reveal`);
// - numbers ("numbers"): a question a round (`duel:num_round`); each `duel:answer` with a value is judged,
//   a wrong one tells the other side (`duel:num_opp`) and locks for a moment, the first right one
//   or both sides out of tries decide (`duel:num_result`);
// - hot/cold ("hotcold"): a secret element a round; each `duel:tap` gets its heat, the other side hears
//   the count (`duel:hc_opp`), the first to find it wins (`duel:hc_result`);
// - balloons ("bubbles"): phases of balloons (`duel:bubble_phase`); each `duel:pop` scores +1 for
//   a balloon that fits the rule and −1 for one that does not (`duel:bubble_popped` to both); the
//   phase ends when every fitting balloon is popped or its time is up;
// - periodic ("periodic"): a few elements to find on the table; `duel:answer` carries the chosen
//   atomic number and is judged like a quiz answer (`duel:opponent_progress`).
"use strict";

const XO_TURN_MS = 15000;
const XO_LINES = [[0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6]];
const XO_RULES = [
    { kind: "zmax", value: 20 }, { kind: "even" }, { kind: "zmax", value: 10 },
    { kind: "even" }, { kind: "zmax", value: 30 }, { kind: "even" },
    { kind: "zmax", value: 12 }, { kind: "even" }, { kind: "zmax", value: 18 },
];
const MEASURE = { roundMs: 30000, roundCount: 1, capacity: 50, division: 1, rate: 10, targets: [25, 32, 18] };
const BOT_MS = 1000;

const SCRIPTED = require("./round_modes");

const handles = (mode) => mode === "xo" || mode === "measure" || SCRIPTED.handles(mode);

function startFields(mode) {
    if (mode === "xo") return { xo: { scopeMax: 54, turnMs: XO_TURN_MS } };
    if (mode === "measure") return { measure: { roundMs: MEASURE.roundMs, roundCount: MEASURE.roundCount } };
    return SCRIPTED.startFields(mode);
}

const ruleHolds = (rule, n) => (rule.kind === "zmax" ? n <= rule.value : rule.kind === "even" ? n % 2 === 0 : false);

// Each side's scores from its own side.
const scoresFor = (duel, side) => {
    const other = duel.sides.find((s) => s !== side);
    return { you: side.score, opp: other.score };
};

function begin(duel, ctx) {
    if (duel.mode === "xo") {
        duel.xo = { board: 0, cells: XO_RULES.map((rule) => ({ rule, owner: null, number: null })), used: new Set(), turn: 0, mover: 0, dealt: false };
        duel.xoTimer = setTimeout(() => {
            if (duel.ended) return;
            duel.xo.dealt = true;
            for (const side of duel.sides) ctx.send(side, "duel:xo_board", { duelId: duel.id, board: 0, cells: duel.xo.cells.map(({ rule }) => ({ rule })) });
            xoTurn(duel, ctx);
        }, Math.max(0, duel.startAt - Date.now()));
    } else if (duel.mode === "measure") {
        duel.measure = { round: -1 };
        duel.measureTimer = setTimeout(() => measureRound(duel, ctx, 0), Math.max(0, duel.startAt - Date.now()));
    } else {
        SCRIPTED.begin(duel, ctx);
    }
}

function xoTurn(duel, ctx) {
    const mover = duel.sides[duel.xo.mover];
    // A turn not played in time passes to the other side as a timed-out move.
    clearTimeout(duel.xoTurnTimer);
    const turn = duel.xo.turn;
    duel.xo.turnAt = Date.now();
    duel.xoTurnTimer = setTimeout(() => {
        if (duel.ended || duel.xo.turn !== turn) return;
        duel.xo.turn += 1;
        duel.xo.last = { by: mover, cell: null, number: null, correct: false, timeout: true, turn: duel.xo.turn };
        for (const to of duel.sides)
            ctx.send(to, "duel:xo_result", { duelId: duel.id, board: duel.xo.board, byUserId: mover.user.id, timeout: true, correct: false, turn: duel.xo.turn, scores: scoresFor(duel, to) });
        duel.xo.mover = 1 - duel.xo.mover;
        xoTurn(duel, ctx);
    }, XO_TURN_MS);
    for (const side of duel.sides) ctx.send(side, "duel:turn", { duelId: duel.id, turnUserId: mover.user.id, turnMs: XO_TURN_MS, turn: duel.xo.turn });
    if (!mover.socket) setTimeout(() => xoBot(duel, ctx, mover), BOT_MS);
}

function xoBot(duel, ctx, bot) {
    if (duel.ended || duel.sides[duel.xo.mover] !== bot) return;
    const cell = duel.xo.cells.findIndex((c) => !c.owner);
    if (cell < 0) return;
    let number = 1;
    while (duel.xo.used.has(number) || !ruleHolds(duel.xo.cells[cell].rule, number)) number += 1;
    xoMove(duel, ctx, bot, { board: 0, cell, number });
}

function xoMove(duel, ctx, side, payload) {
    const xo = duel.xo;
    if (!xo || duel.ended) return { ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" };
    if (Date.now() < duel.startAt) return { ok: false, code: "NOT_STARTED", message: "Эхлээгүй байна" };
    if (duel.sides[xo.mover] !== side) return { ok: false, code: "NOT_YOUR_TURN", message: "Таны ээлж биш" };
    const cell = Number(payload.cell);
    const number = Number(payload.number);
    if (Number(payload.board) !== xo.board || !(cell >= 0 && cell < xo.cells.length) || xo.cells[cell].owner)
        return { ok: false, code: "BAD_CELL", message: "Энэ нүд биш" };
    const correct = !xo.used.has(number) && ruleHolds(xo.cells[cell].rule, number);
    if (correct) {
        xo.cells[cell].owner = side;
        xo.cells[cell].number = number;
        xo.used.add(number);
    }
    const line = XO_LINES.find((l) => l.every((i) => xo.cells[i].owner === side)) || null;
    if (line) side.score += 1;
    xo.turn += 1;
    xo.last = { by: side, cell, number, correct, timeout: false, turn: xo.turn };
    for (const to of duel.sides) {
        const result = { duelId: duel.id, board: xo.board, byUserId: side.user.id, cell, number, correct, turn: xo.turn, scores: scoresFor(duel, to) };
        if (line) result.line = line;
        ctx.send(to, "duel:xo_result", result);
    }
    const full = xo.cells.every((c) => c.owner);
    if (line || full) {
        setTimeout(() => ctx.endDuel(duel, "complete"), 50);
    } else {
        xo.mover = 1 - xo.mover;
        setImmediate(() => xoTurn(duel, ctx));
    }
    return { ok: true, data: { correct } };
}

function measureRound(duel, ctx, round) {
    if (duel.ended) return;
    const target = MEASURE.targets[round % MEASURE.targets.length];
    duel.measure = { round, target, answers: new Map(), openedAt: Date.now() };
    for (const side of duel.sides)
        ctx.send(side, "duel:measure_round", { duelId: duel.id, round, capacity: MEASURE.capacity, division: MEASURE.division, target, rate: MEASURE.rate, roundMs: MEASURE.roundMs });
    const bot = duel.sides.find((s) => !s.socket);
    if (bot) setTimeout(() => measureAnswer(duel, ctx, bot, { round, pours: [((target + 1) / MEASURE.rate) * 1000], drops: 0 }), 2 * BOT_MS);
}

function measureAnswer(duel, ctx, side, payload) {
    const m = duel.measure;
    if (!m || duel.ended) return { ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" };
    if (Number(payload.round) !== m.round || m.answers.has(side)) return { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
    const pours = Array.isArray(payload.pours) ? payload.pours.map(Number).filter((p) => p > 0) : [];
    const drops = Math.max(0, Number(payload.drops) || 0);
    const volume = (pours.reduce((a, b) => a + b, 0) / 1000) * MEASURE.rate + drops * MEASURE.division;
    const spilled = volume > MEASURE.capacity;
    const points = spilled ? 0 : Math.max(0, 100 - Math.round(Math.abs(volume - m.target) * 10));
    m.answers.set(side, { submitted: true, volume: Math.round(volume * 100) / 100, points, spilled });
    side.score += points;
    const other = duel.sides.find((s) => s !== side);
    ctx.send(other, "duel:measure_opp", { duelId: duel.id, round: m.round });
    if (m.answers.size === 2) {
        for (const to of duel.sides) {
            const them = duel.sides.find((s) => s !== to);
            ctx.send(to, "duel:measure_result", { duelId: duel.id, round: m.round, target: m.target, you: m.answers.get(to), opp: m.answers.get(them), scores: scoresFor(duel, to) });
        }
        const next = m.round + 1;
        if (next < MEASURE.roundCount) setTimeout(() => measureRound(duel, ctx, next), 300);
        else setImmediate(() => ctx.endDuel(duel, "complete"));
    }
    return { ok: true, data: { volume, points } };
}

// A newer mode's `duel:answer`; false for the modes the referee judges itself. A mode of this
// file that takes no answers refuses them, so that no quiz answer can end its duel.
function answer(duel, side, payload, ack, ctx) {
    if (SCRIPTED.handles(duel.mode)) return SCRIPTED.answer(duel, side, payload, ack, ctx);
    if (!handles(duel.mode)) return false;
    if (duel.mode !== "measure") return ack({ ok: false, code: "BAD_MOVE", message: "Энэ нүүдэл биш" }), true;
    ack(measureAnswer(duel, ctx, side, payload || {}));
    return true;
}

function attach(socket, ctx) {
    socket.on("duel:xo_move", (payload, cb) => {
        const ack = typeof cb === "function" ? cb : () => {};
        const duel = payload && ctx.duels.get(payload.duelId);
        const side = duel && duel.sides.find((s) => s.socket === socket);
        if (!side || duel.mode !== "xo") return ack(ctx.noDuel(payload, socket));
        ack(xoMove(duel, ctx, side, payload));
    });
    SCRIPTED.attach(socket, ctx);
}

function stop(duel) {
    clearTimeout(duel.xoTimer);
    clearTimeout(duel.measureTimer);
    clearTimeout(duel.xoTurnTimer);
    SCRIPTED.stop(duel);
}

// What a side that comes back needs beside its start to see the duel where it stands (the
// scripted rounds say theirs): the noughts-and-crosses board with its marks from that side, who
// plays the crosses, whose turn it is and its time left, the move played last; the measuring
// round that is open.
function resumeFields(duel, side) {
    if (SCRIPTED.handles(duel.mode)) return SCRIPTED.resumeFields(duel, side);
    const from = (owner) => (owner ? (owner === side ? "you" : "opp") : null);
    if (duel.mode === "xo" && duel.xo && duel.xo.dealt) {
        const xo = duel.xo;
        return {
            xo: {
                ...startFields("xo").xo,
                board: xo.board,
                cells: xo.cells.map((cell) => ({ rule: cell.rule, owner: from(cell.owner), number: cell.number })),
                used: [...xo.used],
                crosses: from(duel.sides[0]),
                turnUserId: duel.sides[xo.mover].user.id,
                turnRemainingMs: Math.max(0, (xo.turnAt || duel.startAt) + XO_TURN_MS - Date.now()),
                // The move played last, so that a side coming back reads it as the stayer does.
                ...(xo.last ? { last: { ...xo.last, by: from(xo.last.by) } } : {}),
            },
        };
    }
    const m = duel.measure;
    if (duel.mode === "measure" && m && m.round >= 0) {
        const them = duel.sides.find((s) => s !== side);
        return {
            measure: {
                ...startFields("measure").measure,
                current: {
                    round: m.round, capacity: MEASURE.capacity, division: MEASURE.division, target: m.target, rate: MEASURE.rate,
                    remainingMs: Math.max(0, m.openedAt + MEASURE.roundMs - Date.now()),
                    submitted: m.answers.has(side), oppSubmitted: m.answers.has(them),
                },
            },
        };
    }
    return {};
}

module.exports = { handles, startFields, resumeFields, begin, answer, attach, stop };
