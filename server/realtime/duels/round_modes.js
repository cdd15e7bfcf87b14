// The scripted rounds of the card battle ("cards"), the number duel ("numbers"), hot/cold
// ("hotcold"), the balloons ("bubbles") and the periodic-table duel ("periodic"), for the duel
// referee (through board_modes.js). Each duel plays its rounds one after the other and ends
// after the last; the rounds are the same every time, so tests can tell what is right beforehand:
// - cards: five rounds on a hand of Li, Na, Mg, Al, Fe, each card played once;
// - numbers: five questions (2 before H₂O in H₂ + O₂ → H₂O, 11, 6, 18, 3), two tries each;
// - hotcold: four secrets among 1–20 (12, 7, 19, 17), each with a clue it holds;
// - bubbles: four phases of four balloons, each phase with its rule;
// - periodic: find Na (11), then O (8).
// A bot plays each round too, slowly enough for a person to try the app against it.
"use strict";

const BOT_MS = 2000;
// The pause between one round's result and the next round, so both sides can read the result.
const GAP_MS = 1200;
const card = (number, symbol, mass, density, melting, boiling) => ({ number, symbol, stats: { mass, density, melting, boiling } });
// Each side holds the same hand and plays every card once, one a round.
const CARDS = [
    card(3, "Li", 6.94, 0.534, 180.5, 1342), card(11, "Na", 22.99, 0.968, 97.8, 883), card(12, "Mg", 24.305, 1.738, 650, 1091),
    card(13, "Al", 26.98, 2.70, 660.3, 2470), card(26, "Fe", 55.85, 7.874, 1538, 2862),
];
const CARDS_ROUNDS = [
    { stat: "mass", dir: "high" }, { stat: "density", dir: "low" }, { stat: "melting", dir: "high" },
    { stat: "boiling", dir: "low" }, { stat: "mass", dir: "low" },
];
// How long a card battle's round waits for the picks; a test referee may shorten it
// (ZIRVEL_CARDS_PICK_MS).
const cardsPickMs = () => Number(process.env.ZIRVEL_CARDS_PICK_MS) || 15000;
const NUMBERS = {
    roundMs: 13000, maxTries: 2, lockMs: 1500,
    rounds: [
        { question: { kind: "coef", reactants: ["H2", "O2"], products: ["H2O"], ask: { side: "p", i: 0 } }, answer: 2 },
        { question: { kind: "protons", sym: "Na" }, answer: 11 },
        { question: { kind: "neutrons", sym: "C", a: 12 }, answer: 6 },
        { question: { kind: "molar", f: "H2O" }, answer: 18 },
        { question: { kind: "atoms", f: "CO2" }, answer: 3 },
    ],
};
// The elements 1–20 as the clues of hot/cold and the rules of the balloons read them.
const METALS = new Set([3, 4, 11, 12, 13, 19, 20]);
const GASES = new Set([1, 2, 7, 8, 9, 10, 17, 18]);
const periodOf = (z) => (z <= 2 ? 1 : z <= 10 ? 2 : z <= 18 ? 3 : 4);
const holds = (rule, z) => ({
    even: () => z % 2 === 0, metal: () => METALS.has(z), gas: () => GASES.has(z), period: () => periodOf(z) === rule.value,
}[rule.kind] || (() => false))();
const HOTCOLD = {
    scopeMax: 20, roundMs: 20000, offClueLockMs: 1200,
    rounds: [
        { secret: 12, clue: { kind: "even" } }, { secret: 7, clue: { kind: "period", value: 2 } },
        { secret: 19, clue: { kind: "metal" } }, { secret: 17, clue: { kind: "period", value: 3 } },
    ],
};
const Z = { H: 1, He: 2, Li: 3, C: 6, N: 7, O: 8, Na: 11, Mg: 12, S: 16, Cl: 17, K: 19, Fe: 26, Cu: 29 };
const BUBBLES = {
    phaseMs: 13000, riseMs: 9000,
    phases: [
        { rule: { kind: "metal" }, labels: ["Na", "O", "Fe", "Cl"] },
        { rule: { kind: "gas" }, labels: ["N", "Cu", "He", "S"] },
        { rule: { kind: "even" }, labels: ["C", "N", "O", "Na"] },
        { rule: { kind: "period", value: 3 }, labels: ["Mg", "Li", "S", "K"] },
    ],
};
// Iron and copper lie beyond 20: a metal, neither a gas nor of period 3, and both of even number.
const balloonGood = (rule, label) => (label === "Fe" || label === "Cu" ? rule.kind === "metal" || rule.kind === "even" : holds(rule, Z[label]));
const PERIODIC = { scopeMax: 20, rounds: [{ number: 11, name: "Натри", symbol: "Na" }, { number: 8, name: "Хүчилтөрөгч", symbol: "O" }] };

const MODES = new Set(["cards", "numbers", "hotcold", "bubbles", "periodic"]);
const handles = (mode) => MODES.has(mode);

function startFields(mode) {
    switch (mode) {
    case "cards": return { cards: { hand: CARDS, rounds: countOf("cards"), pickMs: cardsPickMs() } };
    case "numbers": return { numbers: { roundMs: NUMBERS.roundMs, maxTries: NUMBERS.maxTries, lockMs: NUMBERS.lockMs } };
    case "hotcold": return { hotcold: { scopeMax: HOTCOLD.scopeMax, roundMs: HOTCOLD.roundMs, lockMs: HOTCOLD.offClueLockMs, roundCount: countOf("hotcold") } };
    case "bubbles": return { bubbles: { phaseCount: countOf("bubbles"), phaseMs: BUBBLES.phaseMs } };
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
const OPEN = { cards: cardsOpen, numbers: numbersOpen, hotcold: hotcoldOpen, bubbles: bubblesOpen };
const FULL_COUNT = { cards: CARDS_ROUNDS.length, numbers: NUMBERS.rounds.length, hotcold: HOTCOLD.rounds.length, bubbles: BUBBLES.phases.length };
// How many rounds a mode deals: all of them, or fewer where a test referee asks for fewer
// (ZIRVEL_SCRIPTED_ROUNDS, set by the test peer's --scripted-rounds) to look at one round alone.
const countOf = (mode) => Math.min(FULL_COUNT[mode], Number(process.env.ZIRVEL_SCRIPTED_ROUNDS) || Infinity);
// After a round's result: the next round after a pause, or the end after the last one.
function nextRound(duel, ctx, round) {
    if (round + 1 >= countOf(duel.mode)) return endSoon(duel, ctx);
    later(duel, GAP_MS, () => openRound(duel, ctx, round + 1));
}
function openRound(duel, ctx, round) {
    OPEN[duel.mode](duel, ctx, round);
    const bot = duel.sides.find((s) => !s.socket);
    if (bot) later(duel, BOT_MS, () => botPlays(duel, ctx, bot, round));
}

function begin(duel, ctx) {
    const atStart = Math.max(0, duel.startAt - Date.now());
    if (duel.mode !== "periodic") return later(duel, atStart, () => openRound(duel, ctx, 0));
    const bot = duel.sides.find((s) => !s.socket);
    if (bot) later(duel, atStart + BOT_MS, () => botPlays(duel, ctx, bot, 0));
}

// The bot: its first card left, a wrong number then the right one, taps from 1 upwards, one
// balloon, the periodic elements right then wrong.
function botPlays(duel, ctx, bot, round) {
    if (duel.mode === "cards") cardsPick(duel, ctx, bot, { round, card: duel.cards.hands.get(bot)[0].number });
    else if (duel.mode === "numbers") {
        numbersAnswer(duel, ctx, bot, { round, value: 0 });
        later(duel, 5 * BOT_MS, () => numbersAnswer(duel, ctx, bot, { round, value: NUMBERS.rounds[round].answer }));
    } else if (duel.mode === "hotcold") {
        const tap = (n) => later(duel, 0, () => {
            hotcoldTap(duel, ctx, bot, { round, number: n });
            if (n + 1 <= HOTCOLD.scopeMax && duel.hotcold.round === round && !duel.hotcold.decided) later(duel, BOT_MS, () => tap(n + 1));
        });
        tap(1);
    } else if (duel.mode === "bubbles") bubblesPop(duel, ctx, bot, { id: duel.bubbles.balloons[2].id });
    else if (duel.mode === "periodic") {
        periodicAnswer(duel, ctx, bot, { round: 0, choice: 11 });
        later(duel, BOT_MS, () => periodicAnswer(duel, ctx, bot, { round: 1, choice: 9 }));
    }
}

// Cards: each side's hand loses the card it played.
function cardsOpen(duel, ctx, round) {
    const hands = duel.cards ? duel.cards.hands : new Map(duel.sides.map((s) => [s, CARDS.slice()]));
    duel.cards = { round, hands, picks: new Map(), revealed: false, history: duel.cards && duel.cards.history, openedAt: Date.now() };
    const { stat, dir } = CARDS_ROUNDS[round];
    for (const side of duel.sides)
        ctx.send(side, "duel:cards_round", { duelId: duel.id, round, stat, dir, pickMs: cardsPickMs() });
    later(duel, cardsPickMs(), () => cardsReveal(duel, ctx, round));
}

function cardsPick(duel, ctx, side, payload) {
    const c = duel.cards;
    if (!c || c.revealed || Number(payload.round) !== c.round) return { ok: false, code: "BAD_ROUND", message: "Энэ раунд биш" };
    const card = c.hands.get(side).find((x) => x.number === Number(payload.card));
    if (!card) return { ok: false, code: "BAD_CARD", message: "Энэ карт биш" };
    if (c.picks.has(side)) return { ok: false, code: "PICKED", message: "Гаргасан" };
    c.picks.set(side, { card, auto: false });
    ctx.send(other(duel, side), "duel:cards_opp_picked", { duelId: duel.id, round: c.round });
    if (c.picks.size === 2) setImmediate(() => cardsReveal(duel, ctx, c.round));
    return { ok: true, data: { card: card.number } };
}

function cardsReveal(duel, ctx, round) {
    const c = duel.cards;
    if (!c || c.round !== round || c.revealed || duel.ended) return;
    c.revealed = true;
    // Who is there but has not played by the deadline plays a card of their hand by chance; a
    // side whose connection is gone plays one too, to keep its hand, but it wins nothing by it.
    const gone = new Set();
    for (const side of duel.sides) {
        const hand = c.hands.get(side);
        if (!c.picks.has(side)) {
            c.picks.set(side, { card: hand[Math.floor(Math.random() * hand.length)], auto: true });
            if (side.socket && !side.socket.connected) gone.add(side);
        }
        c.hands.set(side, hand.filter((x) => x !== c.picks.get(side).card));
    }
    const { stat, dir } = CARDS_ROUNDS[round];
    const [a, b] = duel.sides.map((s) => c.picks.get(s).card.stats[stat]);
    const winner = gone.size === 2 ? "both" : gone.size === 1 ? duel.sides.find((s) => !gone.has(s))
        : a === b ? "both" : (a > b) === (dir === "high") ? duel.sides[0] : duel.sides[1];
    if (winner !== "both") winner.score += 1;
    c.history = c.history || new Map(duel.sides.map((s) => [s, []]));
    for (const to of duel.sides) {
        const them = other(duel, to);
        const w = winnerFor(winner, to);
        const reveal = {
            duelId: duel.id, round, stat, you: c.picks.get(to).card, opp: c.picks.get(them).card,
            winner: w === "both" ? "tie" : w, auto: { you: c.picks.get(to).auto, opp: c.picks.get(them).auto },
            // Whose connection was gone: the round went to the other side for it, not by the cards.
            away: { you: gone.has(to), opp: gone.has(them) }, scores: scoresFor(duel, to),
        };
        c.history.get(to).push(reveal);
        ctx.send(to, "duel:cards_reveal", reveal);
    }
    nextRound(duel, ctx, round);
}

// Numbers.
function numbersOpen(duel, ctx, round) {
    duel.numbers = { round, tries: new Map(duel.sides.map((s) => [s, 0])), lockedUntil: new Map(), last: new Map(), decided: false, openedAt: Date.now() };
    for (const side of duel.sides)
        ctx.send(side, "duel:num_round", { duelId: duel.id, round, ...NUMBERS.rounds[round].question, maxTries: NUMBERS.maxTries, roundMs: NUMBERS.roundMs });
    later(duel, NUMBERS.roundMs, () => numbersDecide(duel, ctx, round, "none"));
}

function numbersAnswer(duel, ctx, side, payload) {
    const n = duel.numbers;
    if (!n || n.decided || Number(payload.round) !== n.round) return { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
    const tries = n.tries.get(side);
    if (tries >= NUMBERS.maxTries) return { ok: false, code: "NO_TRIES", message: "Оролдлого дууссан" };
    if (Date.now() < (n.lockedUntil.get(side) || 0)) return { ok: false, code: "LOCKED", message: "Түр хүлээнэ үү" };
    n.tries.set(side, tries + 1);
    n.last.set(side, Number(payload.value));
    const correct = Number(payload.value) === NUMBERS.rounds[n.round].answer;
    const triesLeft = NUMBERS.maxTries - tries - 1;
    if (correct) {
        side.score += 1;
        n.decided = true;
        setImmediate(() => numbersResult(duel, ctx, n.round, side));
        return { ok: true, data: { correct: true, triesLeft } };
    }
    n.lockedUntil.set(side, Date.now() + NUMBERS.lockMs);
    ctx.send(other(duel, side), "duel:num_opp", { duelId: duel.id, round: n.round, wrong: true });
    if (duel.sides.every((s) => n.tries.get(s) >= NUMBERS.maxTries)) setImmediate(() => numbersDecide(duel, ctx, n.round, "none"));
    return { ok: true, data: { correct: false, triesLeft, lockMs: NUMBERS.lockMs } };
}

function numbersDecide(duel, ctx, round, winner) {
    const n = duel.numbers;
    if (!n || n.round !== round || n.decided) return;
    n.decided = true;
    numbersResult(duel, ctx, round, winner);
}

function numbersResult(duel, ctx, round, winner) {
    for (const to of duel.sides)
        ctx.send(to, "duel:num_result", { duelId: duel.id, round, winner: winnerFor(winner, to), answer: NUMBERS.rounds[round].answer, scores: scoresFor(duel, to) });
    nextRound(duel, ctx, round);
}

// Hot/cold.
const heatOf = (n, secret) => {
    const d = Math.abs(n - secret);
    return d === 0 ? 0 : d <= 2 ? 4 : d <= 5 ? 3 : d <= 9 ? 2 : 1;
};

function hotcoldOpen(duel, ctx, round) {
    duel.hotcold = { round, taps: new Map(duel.sides.map((s) => [s, new Set()])), seen: new Map(duel.sides.map((s) => [s, []])), lockedUntil: new Map(), decided: false, openedAt: Date.now() };
    for (const side of duel.sides)
        ctx.send(side, "duel:hc_round", { duelId: duel.id, round, clue: HOTCOLD.rounds[round].clue, roundMs: HOTCOLD.roundMs });
    later(duel, HOTCOLD.roundMs, () => hotcoldDecide(duel, ctx, round, "none"));
}

function hotcoldTap(duel, ctx, side, payload) {
    const h = duel.hotcold;
    const number = Number(payload.number);
    if (!h || h.decided || Number(payload.round) !== h.round) return { ok: false, code: "BAD_ROUND", message: "Энэ раунд биш" };
    if (!(number >= 1 && number <= HOTCOLD.scopeMax) || h.taps.get(side).has(number))
        return { ok: false, code: "BAD_CELL", message: "Энэ нүд биш" };
    const { secret, clue } = HOTCOLD.rounds[h.round];
    h.taps.get(side).add(number);
    const heat = heatOf(number, secret);
    const offClue = !holds(clue, number);
    h.seen.get(side).push({ number, heat, offClue });
    if (offClue) h.lockedUntil.set(side, Date.now() + HOTCOLD.offClueLockMs);
    ctx.send(other(duel, side), "duel:hc_opp", { duelId: duel.id, round: h.round, taps: h.taps.get(side).size, heat });
    if (heat === 0) {
        side.score += 1;
        h.decided = true;
        setImmediate(() => hotcoldResult(duel, ctx, h.round, side));
    }
    return { ok: true, data: { number, heat, offClue, lockMs: offClue ? HOTCOLD.offClueLockMs : 0 } };
}

function hotcoldDecide(duel, ctx, round, winner) {
    const h = duel.hotcold;
    if (!h || h.round !== round || h.decided) return;
    h.decided = true;
    hotcoldResult(duel, ctx, round, winner);
}

function hotcoldResult(duel, ctx, round, winner) {
    for (const to of duel.sides)
        ctx.send(to, "duel:hc_result", { duelId: duel.id, round, winner: winnerFor(winner, to), target: HOTCOLD.rounds[round].secret, scores: scoresFor(duel, to) });
    nextRound(duel, ctx, round);
}

// Balloons: each rises from the bottom over `riseMs`, the first already a little way up; ids
// stay unique across the phases.
function bubblesOpen(duel, ctx, phase) {
    const now = Date.now();
    const { rule, labels } = BUBBLES.phases[phase];
    const xs = [0.15, 0.4, 0.65, 0.9];
    const balloons = labels.map((label, i) => ({ id: phase * 10 + i + 1, label, x: xs[i], at: now - 1500 + i * 400, riseMs: BUBBLES.riseMs, c: i }));
    duel.bubbles = { phase, balloons, popped: new Map(), over: false, openedAt: now };
    for (const side of duel.sides)
        ctx.send(side, "duel:bubble_phase", { duelId: duel.id, phase, phaseCount: countOf("bubbles"), rule, balloons, serverNow: now, endsAt: now + BUBBLES.phaseMs });
    later(duel, BUBBLES.phaseMs, () => bubblesOver(duel, ctx, phase));
}

function bubblesPop(duel, ctx, side, payload) {
    const b = duel.bubbles;
    const balloon = b && b.balloons.find((x) => x.id === Number(payload.id));
    if (!b || b.over || !balloon || b.popped.has(balloon.id)) return { ok: false, code: "GONE", message: "Бөмбөлөг алга" };
    const rule = BUBBLES.phases[b.phase].rule;
    const good = balloonGood(rule, balloon.label);
    b.popped.set(balloon.id, side);
    side.score += good ? 1 : -1;
    for (const to of duel.sides)
        ctx.send(to, "duel:bubble_popped", { duelId: duel.id, id: balloon.id, by: to === side ? "you" : "opp", good, scores: scoresFor(duel, to) });
    const left = b.balloons.filter((x) => balloonGood(rule, x.label) && !b.popped.has(x.id));
    if (left.length === 0) setImmediate(() => bubblesOver(duel, ctx, b.phase));
    return { ok: true, data: { good, score: side.score } };
}

function bubblesOver(duel, ctx, phase) {
    const b = duel.bubbles;
    if (!b || b.phase !== phase || b.over) return;
    b.over = true;
    nextRound(duel, ctx, phase);
}

// Periodic: answered like quiz questions, one element after the other.
function periodicAnswer(duel, ctx, side, payload) {
    const round = Number(payload.round);
    side.answered = side.answered || 0;
    if (round !== side.answered || round >= PERIODIC.rounds.length) return { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
    const correct = PERIODIC.rounds[round].number;
    const isCorrect = Number(payload.choice) === correct;
    if (isCorrect) side.score += 1;
    side.answered += 1;
    ctx.send(other(duel, side), "duel:opponent_progress", { duelId: duel.id, score: side.score, answered: side.answered });
    if (duel.sides.every((s) => (s.answered || 0) >= PERIODIC.rounds.length)) endSoon(duel, ctx);
    return { ok: true, data: { correct, isCorrect, score: side.score } };
}

function answer(duel, side, payload, ack, ctx) {
    if (duel.ended) return ack({ ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" }), true;
    if (duel.mode === "numbers") return ack(numbersAnswer(duel, ctx, side, payload || {})), true;
    if (duel.mode === "periodic") return ack(periodicAnswer(duel, ctx, side, payload || {})), true;
    // The other modes here play by moves of their own.
    return ack({ ok: false, code: "BAD_MOVE", message: "Энэ нүүдэл биш" }), true;
}

function attach(socket, ctx) {
    const moves = { "duel:pick": ["cards", cardsPick], "duel:tap": ["hotcold", hotcoldTap], "duel:pop": ["bubbles", bubblesPop] };
    for (const [name, [mode, move]] of Object.entries(moves)) {
        socket.on(name, (payload, cb) => {
            const ack = typeof cb === "function" ? cb : () => {};
            const duel = payload && ctx.duels.get(payload.duelId);
            const side = duel && duel.sides.find((s) => s.socket === socket);
            // A move for a duel that is gone, someone else's, or of another mode is refused as
            // every other move is.
            if (!side || duel.mode !== mode) return ack(ctx.noDuel(payload, socket));
            if (duel.ended) return ack({ ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" });
            ack(move(duel, ctx, side, payload));
        });
    }
}

// What a side coming back needs beside its start to carry on where the duel stands: the card
// battle's hand, the rounds revealed so far and the round that is open; the open question,
// search or phase of the others with its time left and what each side has done in it. Between
// two rounds there is none: the next round's message opens it.
function resumeFields(duel, side) {
    const them = other(duel, side);
    const left = (openedAt, ms) => Math.max(0, openedAt + ms - Date.now());
    const lockLeft = (until) => Math.max(0, (until || 0) - Date.now());
    const n = duel.numbers;
    if (duel.mode === "numbers" && n && !n.decided) {
        return {
            numbers: {
                ...startFields("numbers").numbers,
                current: {
                    round: n.round, ...NUMBERS.rounds[n.round].question, maxTries: NUMBERS.maxTries,
                    remainingMs: left(n.openedAt, NUMBERS.roundMs), tries: n.tries.get(side),
                    ...(n.last.has(side) ? { lastValue: n.last.get(side) } : {}),
                    lockedMs: lockLeft(n.lockedUntil.get(side)), oppWrong: n.tries.get(them) > 0,
                },
            },
        };
    }
    const h = duel.hotcold;
    if (duel.mode === "hotcold" && h && !h.decided) {
        const theirs = h.seen.get(them);
        return {
            hotcold: {
                ...startFields("hotcold").hotcold,
                current: {
                    round: h.round, clue: HOTCOLD.rounds[h.round].clue, remainingMs: left(h.openedAt, HOTCOLD.roundMs),
                    taps: h.seen.get(side), lockedMs: lockLeft(h.lockedUntil.get(side)), oppTaps: theirs.length,
                    ...(theirs.length ? { oppHeat: theirs[theirs.length - 1].heat } : {}),
                },
            },
        };
    }
    const b = duel.bubbles;
    if (duel.mode === "bubbles" && b && !b.over) {
        return {
            bubbles: {
                ...startFields("bubbles").bubbles,
                current: {
                    phase: b.phase, phaseCount: countOf("bubbles"), rule: BUBBLES.phases[b.phase].rule, balloons: b.balloons,
                    popped: [...b.popped].map(([id, by]) => ({ id, by: by === side ? "you" : "opp", good: balloonGood(BUBBLES.phases[b.phase].rule, b.balloons.find((x) => x.id === id).label) })),
                    serverNow: Date.now(), endsAt: b.openedAt + BUBBLES.phaseMs,
                },
            },
        };
    }
    const c = duel.cards;
    if (duel.mode !== "cards" || !c) return {};
    const history = c.history ? c.history.get(side) : [];
    const pick = c.picks.get(side);
    const { stat, dir } = CARDS_ROUNDS[c.round];
    return {
        cards: {
            ...startFields("cards").cards,
            hand: c.revealed ? c.hands.get(side) : c.hands.get(side).filter((x) => !pick || x !== pick.card),
            history,
            ...(c.revealed ? {} : {
                current: {
                    round: c.round, stat, dir, remainingMs: Math.max(0, c.openedAt + cardsPickMs() - Date.now()),
                    ...(pick ? { myPick: pick.card.number } : {}), oppPicked: c.picks.has(other(duel, side)),
                },
            }),
        },
    };
}

function stop(duel) {
    for (const t of duel.roundTimers || []) clearTimeout(t);
}

module.exports = { handles, startFields, resumeFields, begin, answer, attach, stop };
