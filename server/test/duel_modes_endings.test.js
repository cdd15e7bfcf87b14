// The duel modes as the lobby describes them (each question mode deals rounds of its own kind, in
// texts the app's tables translate; the exam duel deals its tasks with their text; each mode's own
// length and round count) and how a match ends when a player leaves it or the server restarts.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { startServer, registerLearner, connect, ask, next, tempDir } = require("./helpers");
const { ROUNDS, BIO, contentOf } = require("../sample/duel_rounds");

const FAST = { duels: { "--countdown-ms": 30, "--bot-answer-ms": 10, "--bot-offer-ms": 5000 } };
const LANGS = ["ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"];

async function untilStarted(start) {
    while (Date.now() < start.startAt)
        await new Promise((resolve) => setImmediate(resolve));
}

// Two learners paired in `mode`: their sockets and starts, a's first.
async function pair(t, server, call, mode) {
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    await ask(sa, "duel:queue_join", { mode });
    const [startA, startB] = await Promise.all([next(sa, "duel:start"), next(sb, "duel:start"), ask(sb, "duel:queue_join", { mode })]);
    return { a, b, sa, sb, startA, startB };
}

test("each mode deals its own game for its own length; every text of a round is in the app's tables", async (t) => {
    const { server, call } = await startServer(t, { server: { duels: { "--countdown-ms": 30, "--bot-answer-ms": 10 } } });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const starts = {};
    for (const mode of server.services.duels.modes) {
        const started = next(socket, "duel:start");
        assert.equal((await ask(socket, "duel:queue_join", { mode, vsBot: true })).ok, true, mode);
        starts[mode] = await started;
        const ended = next(socket, "duel:end");
        socket.emit("duel:leave", { duelId: starts[mode].duelId });
        await ended;
    }
    const questions = (mode) => JSON.stringify(starts[mode].rounds.map((r) => r.q));
    const kinds = ["quiz_blitz", "element_name", "compare", "riddle", "sort"];
    assert.equal(new Set(kinds.map(questions)).size, kinds.length, "no two question modes share their questions");
    for (const mode of kinds) {
        assert.ok(starts[mode].rounds.length >= 8, mode);
        assert.ok(starts[mode].rounds.every((r) => r.correct === undefined), `${mode}: the right options stay on the server`);
    }
    assert.ok(starts.compare.rounds.every((r) => r.options.length === 2), "compare: two elements a round");
    assert.ok(starts.sort.rounds.every((r) => r.group && r.options.length === 2), "sort: a pair of bins a round");
    assert.ok(starts.eesh.rounds.length >= 3 && starts.eesh.rounds.every((r) => r.taskId && r.text.blocks.length && r.text.options.length === 5),
        "exam duel: tasks with their text and five answers");
    assert.equal(starts.rps.rps.roundCount, 10);
    // A mode that plays by its own moves gets only what they need, no quiz to carry along.
    for (const mode of ["xo", "measure", "cards", "numbers", "hotcold", "bubbles", "periodic", "rps", "puzzle", "tug", "memory", "guess_who"])
        assert.equal(starts[mode].rounds, undefined, `${mode}: no quiz rounds in its start`);
    const picture = path.join(__dirname, "../../assets/images/puzzles", `${starts.puzzle.puzzle.imageId}.jpg`);
    assert.ok(fs.existsSync(picture), "the puzzle's picture ships with the app");

    const seconds = Object.fromEntries(Object.entries(starts).map(([mode, s]) => [mode, (s.endsAt - s.startAt) / 1000]));
    assert.deepEqual(seconds, {
        element_name: 60, quiz_blitz: 60, compare: 60, rps: 60, guess_who: 120, puzzle: 60, riddle: 120, periodic: 60, tug: 90,
        memory: 150, sort: 60, hotcold: 90, xo: 120, numbers: 75, cards: 90, bubbles: 60, measure: 100, eesh: 240,
    });

    const texts = new Set();
    const cyrillic = (text) => typeof text === "string" && /[\u0400-\u04FF]/.test(text);
    for (const subject of ["chem", "bio"]) {
        const { rounds, tug, memory, guessWho } = contentOf(subject);
        for (const round of [...Object.values(rounds).flat(), ...tug])
            for (const text of [round.q, round.group, ...round.options]) if (cyrillic(text)) texts.add(text);
        for (const text of [memory.title, ...memory.pairs.flat(), ...guessWho.pool.map((c) => c.name), ...guessWho.questions.map((q) => q.label)])
            if (cyrillic(text)) texts.add(text);
    }
    for (const lang of LANGS) {
        const table = JSON.parse(fs.readFileSync(path.join(__dirname, "../../assets/l10n", `ui_${lang}.json`), "utf8"));
        const missing = [...texts].filter((text) => !table[text]);
        assert.deepEqual(missing, [], `ui_${lang}.json lacks duel texts`);
    }
});

test("a biology duel plays each of its modes on biology content; its learners wait apart from chemistry's", async (t) => {
    const { server, call } = await startServer(t, { server: { duels: { "--countdown-ms": 30, "--bot-answer-ms": 10, "--bot-offer-ms": 5000 } } });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const play = async (mode, subject, first, more = () => null) => {
        const started = next(socket, "duel:start");
        const opened = more();
        assert.equal((await ask(socket, "duel:queue_join", { mode, subject, vsBot: true })).ok, true, `${subject} ${mode}`);
        const start = await started;
        const seen = await opened;
        const ended = next(socket, "duel:end");
        socket.emit("duel:leave", { duelId: start.duelId });
        await ended;
        return { start, seen };
    };
    for (const mode of ["quiz_blitz", "compare", "riddle", "sort"]) {
        const { start } = await play(mode, "bio");
        assert.equal(start.subject, "bio", mode);
        assert.deepEqual(start.rounds.map((r) => r.q), BIO.rounds[mode].map((r) => r.q), `${mode}: biology questions`);
        assert.ok(start.rounds.length >= 8, mode);
    }
    const tug = await play("tug", "bio", true, () => next(socket, "duel:tug_round"));
    assert.equal(tug.seen.q, BIO.tug[0].q);
    const memory = await play("memory", "bio", true, () => next(socket, "duel:memory_board"));
    assert.equal(memory.seen.title, BIO.memory.title);
    const { start: gw } = await play("guess_who", "bio");
    assert.deepEqual(gw.guessWho.pool.map((c) => c.name), BIO.guessWho.pool.map((c) => c.name));
    assert.ok(gw.guessWho.pool.every((c) => c.pic), "each living thing has its picture");
    assert.deepEqual(gw.guessWho.questions, BIO.guessWho.questions);
    const { start: puzzle } = await play("puzzle", "bio");
    assert.equal(puzzle.puzzle.imageId, "bio-puzzle-01");

    // A mode biology does not offer is refused in biology; the chemistry one is still played.
    assert.equal((await ask(socket, "duel:queue_join", { mode: "element_name", subject: "bio", vsBot: true })).code, "BAD_MODE");
    const chem = await play("quiz_blitz", undefined);
    assert.deepEqual(chem.start.rounds.map((r) => r.q), ROUNDS.quiz_blitz.map((r) => r.q));

    // A learner waiting for a biology tug-of-war is not paired with one who joins chemistry's.
    const other = await registerLearner(call, { name: "Бат" });
    const sb = await connect(t, server.origin, other.token);
    assert.equal((await ask(socket, "duel:queue_join", { mode: "tug", subject: "bio" })).ok, true);
    const joined = await ask(sb, "duel:queue_join", { mode: "tug" });
    assert.ok(joined.data.queuedAt, "the chemistry learner waits");
    const [startA, startB] = await Promise.all([next(socket, "duel:start"), next(sb, "duel:start"),
        ask(sb, "duel:queue_join", { mode: "tug", subject: "bio" })]);
    assert.equal(startA.duelId, startB.duelId);
    assert.equal(startB.subject, "bio");
});

test("the exam duel scores +1 for a right task and −1 for a wrong one, as its card says, and both sides hear it", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const { sa, sb, startA } = await pair(t, server, call, "eesh");
    await untilStarted(startA);
    const { EESH } = require("../sample/duel_rounds");
    const duelId = startA.duelId;
    const wrong = (r) => (EESH[r].correct + 1) % 5;
    const heard = next(sb, "duel:opponent_progress", (p) => p.answered === 3);
    const replies = [];
    for (const [round, choice] of [[0, EESH[0].correct], [1, wrong(1)], [2, wrong(2)]])
        replies.push(await ask(sa, "duel:answer", { duelId, round, choice }));
    assert.deepEqual(replies.map((r) => [r.data.isCorrect, r.data.score]), [[true, 1], [false, 0], [false, -1]]);
    assert.equal((await heard).score, -1);
    const ends = Promise.all([next(sa, "duel:end"), next(sb, "duel:end")]);
    sb.emit("duel:leave", { duelId });
    const [endA] = await ends;
    assert.equal(endA.you.score, -1);
});

test("a learner who leaves loses and gains nothing; the other wins by forfeit, which counts as no win, and no rematch is offered", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const { a, b, sa, sb, startA } = await pair(t, server, call, "quiz_blitz");
    await untilStarted(startA);
    assert.equal((await ask(sb, "duel:answer", { duelId: startA.duelId, round: 0, choice: ROUNDS.quiz_blitz[0].correct })).ok, true);

    const ends = Promise.all([next(sa, "duel:end"), next(sb, "duel:end")]);
    const declined = next(sb, "duel:rematch_decline");
    sa.emit("duel:leave", { duelId: startA.duelId });
    const [endA, endB] = await ends;
    assert.deepEqual([endA.result, endA.endReason, endA.you.score, endA.opponent.score], ["loss", "left", 0, 1]);
    assert.deepEqual([endB.result, endB.endReason, endB.you.score, endB.opponent.score], ["win", "forfeit", 1, 0]);
    assert.deepEqual([endA.xpGained, endB.xpGained], [0, 0]);
    assert.deepEqual([endA.leaverAway, endB.leaverAway], [undefined, undefined], "a leave is no absence");
    assert.equal((await declined).duelId, startA.duelId);
    assert.equal((await ask(sb, "duel:rematch", { duelId: startA.duelId })).code, "REMATCH_GONE");

    const historyB = (await call("GET", "/api/me/duels", { token: b.token })).json;
    assert.deepEqual(historyB.stats, { wins: 0, losses: 0, draws: 0 });
    assert.deepEqual([historyB.items[0].result, historyB.items[0].endReason], ["win", "forfeit"]);
    const historyA = (await call("GET", "/api/me/duels", { token: a.token })).json;
    assert.deepEqual(historyA.stats, { wins: 0, losses: 1, draws: 0 });
    const board = (await call("GET", "/api/me/leaderboard?scope=global", { token: b.token })).json;
    assert.equal(board.me.duelWins, 0, "a forfeit is no leaderboard win");
});

test("after a restart both players of a live duel learn that it is gone; a duel that goes on is still there", async (t) => {
    const dataDir = tempDir();
    const before = await startServer(null, { server: FAST, dataDir });
    const { a, b, sa, sb, startA } = await pair(null, before.server, before.call, "xo");
    await untilStarted(startA);
    assert.deepEqual(await ask(sa, "duel:check", { duelId: startA.duelId }), { ok: true, data: { ended: false } });
    sa.close();
    sb.close();
    await before.server.close();

    const { server } = await startServer(t, { server: FAST, dataDir });
    for (const learner of [a, b]) {
        const socket = await connect(t, server.origin, learner.token);
        assert.equal((await ask(socket, "duel:check", { duelId: startA.duelId })).code, "DUEL_GONE");
        assert.equal((await ask(socket, "duel:check", { duelId: { length: 1 } })).code, "DUEL_GONE");
    }
});

// Every mode of the lobby, as chemistry and biology offer them.
const LOBBY = [
    ...["element_name", "quiz_blitz", "compare", "riddle", "numbers", "tug", "periodic", "hotcold", "xo", "guess_who",
        "sort", "bubbles", "rps", "puzzle", "memory", "cards", "measure", "eesh"].map((mode) => [mode, undefined]),
    ...["quiz_blitz", "compare", "riddle", "tug", "guess_who", "sort", "puzzle", "memory"].map((mode) => [mode, "bio"]),
];

// Learners `a` and `b` paired in `mode` of `subject` on new connections, past the countdown.
async function pairIn(t, server, a, b, mode, subject) {
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    await ask(sa, "duel:queue_join", { mode, subject });
    const [startA, startB] = await Promise.all([next(sa, "duel:start"), next(sb, "duel:start"), ask(sb, "duel:queue_join", { mode, subject })]);
    await untilStarted(startA);
    return { sa, sb, startA, startB };
}

test("every lobby mode, in chemistry and biology, ends for the leaver as lost and for the other as won by forfeit", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    for (const [mode, subject] of LOBBY) {
        const name = `${subject || "chem"} ${mode}`;
        const { sa, sb, startA, startB } = await pairIn(t, server, a, b, mode, subject);
        assert.equal(startA.duelId, startB.duelId, name);
        const ends = Promise.all([next(sa, "duel:end"), next(sb, "duel:end")]);
        const declined = next(sb, "duel:rematch_decline");
        sa.emit("duel:leave", { duelId: startA.duelId });
        const [endA, endB] = await ends;
        assert.deepEqual([endA.result, endA.endReason], ["loss", "left"], name);
        assert.deepEqual([endB.result, endB.endReason], ["win", "forfeit"], name);
        assert.deepEqual([endA.you.score, endA.opponent.score], [endB.opponent.score, endB.you.score], name);
        await declined;
        assert.equal((await ask(sb, "duel:rematch", { duelId: startA.duelId })).code, "REMATCH_GONE", name);
        sa.close();
        sb.close();
    }
});

test("after a restart every lobby mode's live duel, in chemistry and biology, is gone for both players", async (t) => {
    const dataDir = tempDir();
    let running = await startServer(null, { server: FAST, dataDir });
    const a = await registerLearner(running.call, { name: "Ану" });
    const b = await registerLearner(running.call, { name: "Бат" });
    try {
        for (const [mode, subject] of LOBBY) {
            const name = `${subject || "chem"} ${mode}`;
            const { sa, sb, startA } = await pairIn(null, running.server, a, b, mode, subject);
            assert.deepEqual(await ask(sa, "duel:check", { duelId: startA.duelId }), { ok: true, data: { ended: false } }, name);
            sa.close();
            sb.close();
            await running.server.close();
            running = await startServer(null, { server: FAST, dataDir });
            for (const learner of [a, b]) {
                const socket = await connect(null, running.server.origin, learner.token);
                assert.equal((await ask(socket, "duel:check", { duelId: startA.duelId })).code, "DUEL_GONE", name);
                socket.close();
            }
        }
    } finally {
        await running.server.close();
    }
});

test("after a restart both players of a live dice race learn that it is gone", async (t) => {
    const dataDir = tempDir();
    const before = await startServer(null, { server: FAST, dataDir });
    const host = await registerLearner(before.call, { name: "Ану" });
    const guest = await registerLearner(before.call, { name: "Бат" });
    const sh = await connect(null, before.server.origin, host.token);
    const sg = await connect(null, before.server.origin, guest.token);
    const { roomId } = (await ask(sh, "race:create", { goal: 13, theme: "lab" })).data;
    assert.equal((await ask(sg, "race:join", { roomId })).ok, true);
    const started = next(sg, "race:start");
    assert.equal((await ask(sh, "race:start_request", { roomId })).ok, true);
    const { raceId } = await started;
    for (const socket of [sh, sg]) assert.equal((await ask(socket, "race:check", { raceId })).ok, true);
    sh.close();
    sg.close();
    await before.server.close();

    const { server } = await startServer(t, { server: FAST, dataDir });
    for (const learner of [host, guest]) {
        const socket = await connect(t, server.origin, learner.token);
        assert.equal((await ask(socket, "race:check", { raceId })).code, "RACE_GONE");
        assert.equal((await ask(socket, "race:check", { raceId: ["x"] })).code, "RACE_GONE");
    }
});

// Plays `mode` between two learners by each round's message: `play(socket, round, first, start)`
// answers one round. Returns the rounds each side saw opened and the two ends.
async function playRounds(t, mode, roundEvent, play) {
    const { server, call } = await startServer(t, { server: FAST });
    const { sa, sb, startA, startB } = await pair(t, server, call, mode);
    const seen = new Map([[sa, []], [sb, []]]);
    for (const [socket, first, start] of [[sa, true, startA], [sb, false, startB]])
        socket.on(roundEvent, (payload) => {
            const round = payload.round ?? payload.phase;
            seen.get(socket).push(round);
            play(socket, payload, round, first, start);
        });
    const ends = Promise.all([next(sa, "duel:end"), next(sb, "duel:end")]);
    // A quiz answer is no move of these modes: it neither scores nor ends the duel.
    if (mode !== "numbers") {
        await untilStarted(startA);
        for (const socket of [sa, sb])
            for (let round = 0; round < 12; round++)
                assert.equal((await ask(socket, "duel:answer", { duelId: startA.duelId, round, choice: 0 })).ok, false, mode);
    }
    const [endA, endB] = await ends;
    return { startA, rounds: [seen.get(sa), seen.get(sb)], endA, endB };
}

test("the card, number, hot/cold and balloon duels play every round their start announces, then end", async (t) => {
    const NUMBER_ANSWERS = [2, 11, 6, 18, 3];
    const played = new Map();
    const cases = [
        ["cards", "duel:cards_round", (s) => s.cards.rounds, 5, (socket, p, round, first, start) => {
            // Each side plays its hand from one end, every card once.
            const hand = start.cards.hand.map((c) => c.number);
            const used = played.get(socket) || new Set();
            played.set(socket, used);
            const card = (first ? hand.slice().reverse() : hand).find((n) => !used.has(n));
            used.add(card);
            socket.emit("duel:pick", { duelId: start.duelId, round, card });
        }],
        ["numbers", "duel:num_round", () => NUMBER_ANSWERS.length, 5, (socket, p, round, first, start) =>
            socket.emit("duel:answer", { duelId: start.duelId, round, value: first ? NUMBER_ANSWERS[round] : 0 })],
        ["hotcold", "duel:hc_round", (s) => s.hotcold.roundCount, 4, (socket, p, round, first, start) => {
            if (first) for (let n = 1; n <= start.hotcold.scopeMax; n++) socket.emit("duel:tap", { duelId: start.duelId, round, number: n });
        }],
        ["bubbles", "duel:bubble_phase", (s) => s.bubbles.phaseCount, 4, (socket, p, round, first, start) => {
            if (first) for (const b of p.balloons) socket.emit("duel:pop", { duelId: start.duelId, id: b.id });
        }],
    ];
    for (const [mode, roundEvent, announced, count, play] of cases) {
        const { startA, rounds, endA, endB } = await playRounds(t, mode, roundEvent, play);
        assert.equal(announced(startA), count, `${mode}: the start announces its rounds`);
        const all = [...Array(count).keys()];
        assert.deepEqual(rounds, [all, all], `${mode}: both sides saw every round, in order`);
        assert.equal(endA.endReason, "complete", mode);
        assert.equal(endB.endReason, "complete", mode);
        assert.deepEqual([endA.you.score, endA.opponent.score], [endB.opponent.score, endB.you.score], mode);
        if (mode === "numbers" || mode === "hotcold") assert.equal(endA.you.score, count, `${mode}: the first side won every round`);
    }
});
