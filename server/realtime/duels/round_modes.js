// One scripted round of each of the card battle ("cards"), the number duel ("numbers"),
// hot/cold ("hotcold"), the balloons ("bubbles") and the periodic-table duel ("periodic"), for
// the duel referee (through board_modes.js). Each duel plays that round and then ends;
// the round is the same every time, so tests can tell what is right beforehand:
// - cards: the hand Li, Na, Fe; the round compares atomic mass, higher wins;
// - numbers: the coefficient before H₂O in H₂ + O₂ → H₂O (2), two tries each;
// - hotcold: the secret is 12 among 1–20, the clue "even";
// - bubbles: Na, O, Fe and Cl rise; the rule is "metal", so Na and Fe score;
// - periodic: find Na (11), then O (8).
// A bot plays each round too, slowly enough for a person to try the app against it.
"use strict";

const BOT_MS = 2000;
const CARDS = [
    { number: 3, symbol: "Li", stats: { mass: 6.94, density: 0.534, melting: 180.5, boiling: 1342 } },
    { number: 11, symbol: "Na", stats: { mass: 22.99, density: 0.968, melting: 97.8, boiling: 883 } },
    { number: 26, symbol: "Fe", stats: { mass: 55.85, density: 7.874, melting: 1538, boiling: 2862 } },
];
const CARDS_ROUND = { stat: "mass", dir: "high", pickMs: 15000 };
const NUMBERS = {
    roundMs: 20000, maxTries: 2, lockMs: 1500, answer: 2,
    question: { kind: "coef", reactants: ["H2", "O2"], products: ["H2O"], ask: { side: "p", i: 0 } },
};
const HOTCOLD = { scopeMax: 20, roundMs: 25000, secret: 12, clue: { kind: "even" }, offClueLockMs: 1200 };
const BUBBLES = {
    phaseMs: 15000, riseMs: 9000, rule: { kind: "metal" }, good: new Set(["Na", "Fe"]),
    balloons: [{ label: "Na", x: 0.15 }, { label: "O", x: 0.4 }, { label: "Fe", x: 0.65 }, { label: "Cl", x: 0.9 }],
};
const PERIODIC = { scopeMax: 20, rounds: [{ number: 11, name: "Натри", symbol: "Na" }, { number: 8, name: "Хүчилтөрөгч", symbol: "O" }] };

const MODES = new Set(["cards", "numbers", "hotcold", "bubbles", "periodic"]);
const handles = (mode) => MODES.has(mode);

function startFields(mode) {
    switch (mode) {
    case "cards": return { cards: { hand: CARDS, rounds: 1, pickMs: CARDS_ROUND.pickMs } };
    case "numbers": return { numbers: { roundMs: NUMBERS.roundMs, maxTries: NUMBERS.maxTries, lockMs: NUMBERS.lockMs } };
    case "hotcold": return { hotcold: { scopeMax: HOTCOLD.scopeMax, roundMs: HOTCOLD.roundMs, lockMs: HOTCOLD.offClueLockMs, roundCount: 1 } };
    case "bubbles": return { bubbles: { phaseCount: 1, phaseMs: BUBBLES.phaseMs } };
    case "periodic": return { periodic: { rounds: PERIODIC.rounds, scopeMax: PERIODIC.scopeMax } };
    default: return {};
    }
}

const other = (duel, side) => duel.sides.find((s) => s !== side);
const scoresFor = (duel, side) => ({ you: side.score, opp: other(duel, side).score });
// A winner side as each side reads it.
const winnerFor = (winner, to) => (winner === "both" || winner === "none" ? winner : winner === to ? "you" : "opp");
const later = (duel, ms, fn) => {
    const t = setTimeout(() => { if (!duel.ended) fn(); }, ms);
    (duel.roundTimers = duel.roundTimers || []).push(t);
};
const endSoon = (duel, ctx) => later(duel, 300, () => ctx.endDuel(duel, "complete"));

function begin(duel, ctx) {
    const bot = duel.sides.find((s) => !s.socket);
    const atStart = Math.max(0, duel.startAt - Date.now());
    later(duel, atStart, () => {
        const open = { cards: cardsOpen, numbers: numbersOpen, hotcold: hotcoldOpen, bubbles: bubblesOpen, periodic: () => {} }[duel.mode];
        open(duel, ctx);
        if (bot) later(duel, BOT_MS, () => botPlays(duel, ctx, bot));
    });
}

// The bot: a card, a wrong number then the right one, taps from 1 upwards, one balloon, the
// periodic elements right then wrong.
function botPlays(duel, ctx, bot) {
    if (duel.mode === "cards") cardsPick(duel, ctx, bot, { round: 0, card: 11 });
    else if (duel.mode === "numbers") {
        numbersAnswer(duel, ctx, bot, { round: 0, value: 3 });
        later(duel, 5 * BOT_MS, () => numbersAnswer(duel, ctx, bot, { round: 0, value: NUMBERS.answer }));
    } else if (duel.mode === "hotcold") {
        const tap = (n) => later(duel, 0, () => {
            hotcoldTap(duel, ctx, bot, { round: 0, number: n });
            if (n + 2 <= HOTCOLD.scopeMax) later(duel, BOT_MS, () => tap(n + 2));
        });
        tap(2);
    } else if (duel.mode === "bubbles") bubblesPop(duel, ctx, bot, { id: 3 });
    else if (duel.mode === "periodic") {
        periodicAnswer(duel, ctx, bot, { round: 0, choice: 11 });
        later(duel, BOT_MS, () => periodicAnswer(duel, ctx, bot, { round: 1, choice: 9 }));
    }
}

// Cards.
function cardsOpen(duel, ctx) {
    duel.cards = { picks: new Map(), revealed: false };
    for (const side of duel.sides)
        ctx.send(side, "duel:cards_round", { duelId: duel.id, round: 0, stat: CARDS_ROUND.stat, dir: CARDS_ROUND.dir, pickMs: CARDS_ROUND.pickMs });
    later(duel, CARDS_ROUND.pickMs, () => cardsReveal(duel, ctx));
}

function cardsPick(duel, ctx, side, payload) {
    const c = duel.cards;
    if (!c || c.revealed) return { ok: false, code: "BAD_ROUND", message: "Энэ раунд биш" };
    const card = CARDS.find((x) => x.number === Number(payload.card));
    if (Number(payload.round) !== 0 || !card) return { ok: false, code: "BAD_CARD", message: "Энэ карт биш" };
    if (c.picks.has(side)) return { ok: false, code: "PICKED", message: "Гаргасан" };
    c.picks.set(side, { card, auto: false });
    ctx.send(other(duel, side), "duel:cards_opp_picked", { duelId: duel.id, round: 0 });
    if (c.picks.size === 2) setImmediate(() => cardsReveal(duel, ctx));
    return { ok: true, data: { card: card.number } };
}

function cardsReveal(duel, ctx) {
    const c = duel.cards;
    if (!c || c.revealed || duel.ended) return;
    c.revealed = true;
    for (const side of duel.sides) if (!c.picks.has(side)) c.picks.set(side, { card: CARDS[0], auto: true });
    const [a, b] = duel.sides.map((s) => c.picks.get(s).card.stats[CARDS_ROUND.stat]);
    const winner = a === b ? "both" : (a > b) === (CARDS_ROUND.dir === "high") ? duel.sides[0] : duel.sides[1];
    if (winner !== "both") winner.score += 1;
    for (const to of duel.sides) {
        const them = other(duel, to);
        const w = winnerFor(winner, to);
        ctx.send(to, "duel:cards_reveal", {
            duelId: duel.id, round: 0, stat: CARDS_ROUND.stat, you: c.picks.get(to).card, opp: c.picks.get(them).card,
            winner: w === "both" ? "tie" : w, auto: { you: c.picks.get(to).auto, opp: c.picks.get(them).auto }, scores: scoresFor(duel, to),
        });
    }
    endSoon(duel, ctx);
}

// Numbers.
function numbersOpen(duel, ctx) {
    duel.numbers = { tries: new Map(duel.sides.map((s) => [s, 0])), lockedUntil: new Map(), decided: false };
    for (const side of duel.sides)
        ctx.send(side, "duel:num_round", { duelId: duel.id, round: 0, ...NUMBERS.question, maxTries: NUMBERS.maxTries, roundMs: NUMBERS.roundMs });
    later(duel, NUMBERS.roundMs, () => numbersDecide(duel, ctx, "none"));
}

function numbersAnswer(duel, ctx, side, payload) {
    const n = duel.numbers;
    if (!n || n.decided || Number(payload.round) !== 0) return { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
    const tries = n.tries.get(side);
    if (tries >= NUMBERS.maxTries) return { ok: false, code: "NO_TRIES", message: "Оролдлого дууссан" };
    if (Date.now() < (n.lockedUntil.get(side) || 0)) return { ok: false, code: "LOCKED", message: "Түр хүлээнэ үү" };
    n.tries.set(side, tries + 1);
    const correct = Number(payload.value) === NUMBERS.answer;
    const triesLeft = NUMBERS.maxTries - tries - 1;
    if (correct) {
        side.score += 1;
        setImmediate(() => numbersDecide(duel, ctx, side));
        return { ok: true, data: { correct: true, triesLeft } };
    }
    n.lockedUntil.set(side, Date.now() + NUMBERS.lockMs);
    ctx.send(other(duel, side), "duel:num_opp", { duelId: duel.id, round: 0, wrong: true });
    if (duel.sides.every((s) => n.tries.get(s) >= NUMBERS.maxTries)) setImmediate(() => numbersDecide(duel, ctx, "none"));
    return { ok: true, data: { correct: false, triesLeft, lockMs: NUMBERS.lockMs } };
}

function numbersDecide(duel, ctx, winner) {
    const n = duel.numbers;
    if (!n || n.decided) return;
    n.decided = true;
    for (const to of duel.sides)
        ctx.send(to, "duel:num_result", { duelId: duel.id, round: 0, winner: winnerFor(winner, to), answer: NUMBERS.answer, scores: scoresFor(duel, to) });
    endSoon(duel, ctx);
}

// Hot/cold.
const heatOf = (n) => {
    const d = Math.abs(n - HOTCOLD.secret);
    return d === 0 ? 0 : d <= 2 ? 4 : d <= 5 ? 3 : d <= 9 ? 2 : 1;
};

function hotcoldOpen(duel, ctx) {
    duel.hotcold = { taps: new Map(duel.sides.map((s) => [s, new Set()])), decided: false };
    for (const side of duel.sides)
        ctx.send(side, "duel:hc_round", { duelId: duel.id, round: 0, clue: HOTCOLD.clue, roundMs: HOTCOLD.roundMs });
    later(duel, HOTCOLD.roundMs, () => hotcoldDecide(duel, ctx, "none"));
}

function hotcoldTap(duel, ctx, side, payload) {
    const h = duel.hotcold;
    const number = Number(payload.number);
    if (!h || h.decided || Number(payload.round) !== 0) return { ok: false, code: "BAD_ROUND", message: "Энэ раунд биш" };
    if (!(number >= 1 && number <= HOTCOLD.scopeMax) || h.taps.get(side).has(number))
        return { ok: false, code: "BAD_CELL", message: "Энэ нүд биш" };
    h.taps.get(side).add(number);
    const heat = heatOf(number);
    const offClue = number % 2 !== 0;
    ctx.send(other(duel, side), "duel:hc_opp", { duelId: duel.id, round: 0, taps: h.taps.get(side).size, heat });
    if (heat === 0) {
        side.score += 1;
        setImmediate(() => hotcoldDecide(duel, ctx, side));
    }
    return { ok: true, data: { number, heat, offClue, lockMs: offClue ? HOTCOLD.offClueLockMs : 0 } };
}

function hotcoldDecide(duel, ctx, winner) {
    const h = duel.hotcold;
    if (!h || h.decided) return;
    h.decided = true;
    for (const to of duel.sides)
        ctx.send(to, "duel:hc_result", { duelId: duel.id, round: 0, winner: winnerFor(winner, to), target: HOTCOLD.secret, scores: scoresFor(duel, to) });
    endSoon(duel, ctx);
}

// Balloons: each rises from the bottom over `riseMs`, the first already a little way up.
function bubblesOpen(duel, ctx) {
    const now = Date.now();
    const balloons = BUBBLES.balloons.map((b, i) => ({ id: i + 1, label: b.label, x: b.x, at: now - 1500 + i * 400, riseMs: BUBBLES.riseMs, c: i }));
    duel.bubbles = { balloons, popped: new Map(), over: false };
    for (const side of duel.sides)
        ctx.send(side, "duel:bubble_phase", { duelId: duel.id, phase: 0, phaseCount: 1, rule: BUBBLES.rule, balloons, serverNow: now, endsAt: now + BUBBLES.phaseMs });
    later(duel, BUBBLES.phaseMs, () => bubblesOver(duel, ctx));
}

function bubblesPop(duel, ctx, side, payload) {
    const b = duel.bubbles;
    const balloon = b && b.balloons.find((x) => x.id === Number(payload.id));
    if (!b || b.over || !balloon || b.popped.has(balloon.id)) return { ok: false, code: "GONE", message: "Бөмбөлөг алга" };
    const good = BUBBLES.good.has(balloon.label);
    b.popped.set(balloon.id, side);
    side.score += good ? 1 : -1;
    for (const to of duel.sides)
        ctx.send(to, "duel:bubble_popped", { duelId: duel.id, id: balloon.id, by: to === side ? "you" : "opp", good, scores: scoresFor(duel, to) });
    const left = b.balloons.filter((x) => BUBBLES.good.has(x.label) && !b.popped.has(x.id));
    if (left.length === 0) setImmediate(() => bubblesOver(duel, ctx));
    return { ok: true, data: { good, score: side.score } };
}

function bubblesOver(duel, ctx) {
    if (!duel.bubbles || duel.bubbles.over) return;
    duel.bubbles.over = true;
    endSoon(duel, ctx);
}

// Periodic: answered like quiz questions, one element after the other.
function periodicAnswer(duel, ctx, side, payload) {
    const round = Number(payload.round);
    side.answered = side.answered || 0;
    if (round !== side.answered || round >= PERIODIC.rounds.length) return { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
    const correct = PERIODIC.rounds[round].number;
    const isCorrect = Number(payload.choice) === correct;
    if (isCorrect) side.score += 100;
    side.answered += 1;
    ctx.send(other(duel, side), "duel:opponent_progress", { duelId: duel.id, score: side.score, answered: side.answered });
    if (duel.sides.every((s) => (s.answered || 0) >= PERIODIC.rounds.length)) endSoon(duel, ctx);
    return { ok: true, data: { correct, isCorrect, score: side.score } };
}

function answer(duel, side, payload, ack, ctx) {
    if (duel.ended) return ack({ ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" }), true;
    if (duel.mode === "numbers") return ack(numbersAnswer(duel, ctx, side, payload || {})), true;
    if (duel.mode === "periodic") return ack(periodicAnswer(duel, ctx, side, payload || {})), true;
    return false;
}

function attach(socket, ctx) {
    const moves = { "duel:pick": ["cards", cardsPick], "duel:tap": ["hotcold", hotcoldTap], "duel:pop": ["bubbles", bubblesPop] };
    for (const [name, [mode, move]] of Object.entries(moves)) {
        socket.on(name, (payload, cb) => {
            const ack = typeof cb === "function" ? cb : () => {};
            const duel = payload && ctx.duels.get(payload.duelId);
            const side = duel && duel.sides.find((s) => s.socket === socket);
            if (!side || duel.mode !== mode) return;  // another mode's move: its own handler answers
            if (duel.ended) return ack({ ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" });
            ack(move(duel, ctx, side, payload));
        });
    }
}

function stop(duel) {
    for (const t of duel.roundTimers || []) clearTimeout(t);
}

module.exports = { handles, startFields, begin, answer, attach, stop };
