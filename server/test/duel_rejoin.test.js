// A learner whose app goes away in the middle of a duel: the other side is told, the one who comes
// back takes the match up where it stands, one who stays away past the grace time forfeits as a
// leaver does and reads that end when it comes back, and an absent side wins nothing by chance.
// Also: the end carries each side's counts, and a friend in a running match is busy, not asked.
"use strict";

// Card rounds that do not wait 15 s for a pick nobody makes.
process.env.ZIRVEL_CARDS_PICK_MS = "300";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const helpers = require("./helpers");
const { startServer, registerLearner, befriend, connect } = helpers;

// A failure naming what never came, after 10 s.
const within = (promise, what) => Promise.race([
    promise, new Promise((resolve, reject) => setTimeout(() => reject(new Error(`no ${what}`)), 10000).unref()),
]);
const next = (socket, event, test) => within(helpers.next(socket, event, test), event);
const ask = (socket, event, payload) => within(helpers.ask(socket, event, payload), `answer to ${event}`);

const GRACE_MS = 400;
const FAST = { duels: { "--countdown-ms": 30, "--bot-answer-ms": 10, "--bot-offer-ms": 5000, "--grace-ms": GRACE_MS } };

async function untilStarted(start) {
    while (Date.now() < start.startAt)
        await new Promise((resolve) => setImmediate(resolve));
}

// Learners `a` and `b` paired in `mode` of `subject` on new connections, past the countdown;
// `heard` keeps every `duel:cards_round` that b's connection hears from the start.
async function pairIn(t, server, a, b, mode, subject, heard = []) {
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token, (socket) => socket.on("duel:cards_round", (d) => heard.push(d)));
    await ask(sa, "duel:queue_join", { mode, subject });
    const [startA] = await Promise.all([next(sa, "duel:start"), next(sb, "duel:start"), ask(sb, "duel:queue_join", { mode, subject })]);
    await untilStarted(startA);
    return { sa, sb, startA };
}

const LOBBY = [
    ...["element_name", "quiz_blitz", "compare", "riddle", "numbers", "tug", "periodic", "hotcold", "xo", "guess_who",
        "sort", "bubbles", "rps", "puzzle", "memory", "cards", "measure", "eesh"].map((mode) => [mode, undefined]),
    ...["quiz_blitz", "compare", "riddle", "tug", "guess_who", "sort", "puzzle", "memory"].map((mode) => [mode, "bio"]),
];

test("every lobby mode: the stayer hears the drop, a return resumes the match, staying away past the grace time forfeits and the return reads that end", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    for (const [mode, subject] of LOBBY) {
        const name = `${subject || "chem"} ${mode}`;
        const { sa, sb, startA } = await pairIn(t, server, a, b, mode, subject);
        const duelId = startA.duelId;

        // Gone, and back within the grace time.
        const dropped = next(sb, "duel:opponent_disconnected");
        sa.disconnect();
        assert.equal((await dropped).duelId, duelId, name);
        const back = next(sb, "duel:opponent_reconnected");
        const sa2 = await connect(t, server.origin, a.token);
        const rejoined = await ask(sa2, "duel:rejoin", {});
        assert.equal(rejoined.data.resume.duelId, duelId, name);
        assert.equal(rejoined.data.resume.mode, mode, name);
        assert.equal(rejoined.data.end, undefined, name);
        assert.equal((await back).duelId, duelId, name);
        await new Promise((resolve) => setTimeout(resolve, GRACE_MS + 100));
        assert.deepEqual(await ask(sa2, "duel:check", { duelId }), { ok: true, data: { ended: false } }, `${name}: a return keeps the match`);

        // Gone for good: past the grace time the absent side forfeits, as a leaver does.
        const endB = next(sb, "duel:end");
        sa2.disconnect();
        const ended = await endB;
        assert.deepEqual([ended.result, ended.endReason, ended.xpGained, ended.leaverAway], ["win", "forfeit", 0, true], name);
        const sa3 = await connect(t, server.origin, a.token);
        const told = await ask(sa3, "duel:rejoin", {});
        assert.deepEqual([told.data.resume.duelId, told.data.resume.ended], [duelId, true], name);
        // It did not leave: its end says it was away.
        assert.deepEqual([told.data.end.duelId, told.data.end.result, told.data.end.endReason, told.data.end.xpGained,
            told.data.end.leaverAway], [duelId, "loss", "left", 0, true], name);
        assert.deepEqual(await ask(sa3, "duel:rejoin", {}), { ok: true, data: {} }, `${name}: an end is told once`);
        sa3.close();
        sb.close();
    }
    const history = (await call("GET", "/api/me/duels", { token: b.token })).json;
    assert.deepEqual(history.stats, { wins: 0, losses: 0, draws: 0 }, "a forfeit is no win");
});

// Learners `a` and `b` paired in `mode` on new connections that keep every duel message they hear
// (`heard(socket, name, test)` finds one heard already or waits for it), past the countdown.
async function pairHearing(t, server, a, b, mode, subject) {
    const logs = new Map();
    const hearing = (socket) => {
        logs.set(socket, []);
        socket.onAny((name, payload) => logs.get(socket).push([name, payload]));
    };
    const sa = await connect(t, server.origin, a.token, hearing);
    const sb = await connect(t, server.origin, b.token, hearing);
    await ask(sa, "duel:queue_join", { mode, subject });
    const [startA] = await Promise.all([next(sa, "duel:start"), next(sb, "duel:start"), ask(sb, "duel:queue_join", { mode, subject })]);
    await untilStarted(startA);
    const heard = (socket, name, test = () => true) => {
        const found = logs.get(socket).find(([n, d]) => n === name && test(d));
        return found ? Promise.resolve(found[1]) : next(socket, name, test);
    };
    return { sa, sb, startA, heard };
}

const okAsk = async (socket, event, payload) => {
    const answer = await ask(socket, event, payload);
    assert.equal(answer.ok, true, `${event} ${JSON.stringify(payload)}: ${JSON.stringify(answer)}`);
    return answer;
};
const timeLeft = (ms, most) => assert.ok(ms > 0 && ms <= most, `time left ${ms} of ${most}`);

// For each mode, a few moves of both sides (`play`) and what the resume of side a must then carry
// (`check`): its board, whose turn it is, the open round with its time left, the scores.
// `s` holds the sockets, the duel's id, the learners, the content and `heard`.
const QUIZ = {
    async play(s) {
        await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 0, choice: 0 });
        const answered = await okAsk(s.sb, "duel:answer", { duelId: s.duelId, round: 0, choice: 1 });
        s.oppScore = answered.data.score;
    },
    check(r, s) {
        assert.deepEqual([r.you.cursor, r.you.answers.map((x) => [x.round, x.choice]), r.opp.score], [1, [[0, 0]], s.oppScore]);
    },
};
const PLAYS = {
    element_name: QUIZ, quiz_blitz: QUIZ, compare: QUIZ, riddle: QUIZ, sort: QUIZ,
    periodic: {
        async play(s) {
            await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 0, choice: 11 });
        },
        check: (r) => assert.deepEqual([r.you.cursor, r.you.score], [1, 1]),
    },
    eesh: {
        async play(s) {
            s.mine = await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 0, choice: 2 });
        },
        check(r, s) {
            assert.equal(r.you.cursor, 1, "the next task is the second");
            assert.deepEqual(r.you.answers, [{ round: 0, choice: 2, correct: s.mine.data.correct, isCorrect: s.mine.data.isCorrect }]);
            assert.equal(r.you.score, s.mine.data.score);
        },
    },
    rps: {
        // Round 0 revealed (a's rock beats b's scissors); in round 1 both have picked, which
        // nobody has seen yet: a's scissors, b's paper.
        async play(s) {
            const result = s.heard(s.sa, "duel:round_result", (d) => d.round === 0);
            await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 0, pick: "rock" });
            await okAsk(s.sb, "duel:answer", { duelId: s.duelId, round: 0, pick: "scissors" });
            await result;
            // Round 1 opens on the server's clock, which runs on this machine.
            const opens = s.start.startAt + s.start.rps.roundMs;
            while (Date.now() < opens) await new Promise((resolve) => setTimeout(resolve, opens - Date.now()));
            await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 1, pick: "scissors" });
            await okAsk(s.sb, "duel:answer", { duelId: s.duelId, round: 1, pick: "paper" });
        },
        check(r) {
            assert.deepEqual([r.you.score, r.opp.score], [1, 0]);
            assert.deepEqual(r.rps.current, { round: 1, myPick: "scissors" }, "the own pick of the open round");
            assert.deepEqual(r.rps.last, { round: 0, yourPick: "rock", oppPick: "scissors", winner: "you" });
            assert.ok(!JSON.stringify(r).includes("paper"), "the other side's pick stays hidden until the reveal");
        },
    },
    xo: {
        // a moves first: a 1 on cell 0 (≤ 20), b a 2 on cell 1 (even); a's turn again.
        async play(s) {
            await okAsk(s.sa, "duel:xo_move", { duelId: s.duelId, board: 0, cell: 0, number: 1 });
            await okAsk(s.sb, "duel:xo_move", { duelId: s.duelId, board: 0, cell: 1, number: 2 });
            await s.heard(s.sa, "duel:turn", (d) => d.turn === 2);
        },
        check(r, s) {
            const { xo } = r;
            assert.deepEqual(xo.cells.slice(0, 3).map((c) => [c.owner, c.number]), [["you", 1], ["opp", 2], [null, null]]);
            assert.deepEqual(xo.cells[0].rule, { kind: "zmax", value: 20 });
            assert.deepEqual([xo.board, [...xo.used].sort(), xo.crosses, xo.turnUserId], [0, [1, 2], "you", s.a.id]);
            assert.deepEqual(xo.last, { by: "opp", cell: 1, number: 2, correct: true, timeout: false, turn: 2 }, "the last move");
            timeLeft(xo.turnRemainingMs, xo.turnMs);
        },
    },
    memory: {
        // a finds the first pair (cards 0 and 1), keeps the turn and turns card 2 up.
        async play(s) {
            await s.heard(s.sa, "duel:turn", (d) => d.turnUserId === s.a.id);
            await okAsk(s.sa, "duel:flip", { duelId: s.duelId, index: 0 });
            const found = s.heard(s.sa, "duel:memory_resolve");
            await okAsk(s.sa, "duel:flip", { duelId: s.duelId, index: 1 });
            assert.equal((await found).match, true);
            await s.heard(s.sa, "duel:turn", (d) => d.turn === 2);
            s.third = (await okAsk(s.sa, "duel:flip", { duelId: s.duelId, index: 2 })).data.card;
        },
        check(r, s) {
            const { memory } = r;
            assert.deepEqual(memory.cards.map((c) => c && c.matchedBy), ["you", "you", undefined, null, null, null, null, null]);
            assert.deepEqual({ side: memory.cards[2].side, face: memory.cards[2].face }, s.third);
            assert.deepEqual([memory.cards[0].face !== undefined, memory.board, memory.turn, memory.turnUserId], [true, 0, 2, s.a.id]);
            assert.equal(memory.title, s.content.memory.title);
            timeLeft(memory.turnRemainingMs, memory.turnMs);
            assert.equal(r.you.score, 1);
        },
    },
    guess_who: {
        // a asks, b guesses wrong; a's turn again.
        async play(s) {
            s.qid = s.content.guessWho.questions[0].id;
            await s.heard(s.sa, "duel:turn", (d) => d.turnUserId === s.a.id);
            await okAsk(s.sa, "duel:ask", { duelId: s.duelId, qid: s.qid });
            await s.heard(s.sb, "duel:turn", (d) => d.turnUserId === s.b.id);
            await okAsk(s.sb, "duel:guess", { duelId: s.duelId, elementNumber: -1 });
            await s.heard(s.sa, "duel:turn", (d) => d.turn === 3);
        },
        check(r, s) {
            const gw = r.guessWho;
            assert.deepEqual(gw.qaLog.map((q) => [q.byUserId, q.qid]), [[s.a.id, s.qid]]);
            assert.ok(["yes", "no"].includes(gw.qaLog[0].answer));
            assert.deepEqual([gw.yourWrongCount, gw.oppWrongCount, gw.currentTurn.turnUserId], [0, 1, s.a.id]);
            assert.ok(gw.pool.length > 0 && gw.yourSecret && gw.opponentSecret, "the start's set-up stays");
        },
    },
    puzzle: {
        async play(s) {
            await okAsk(s.sa, "duel:puzzle_move", { duelId: s.duelId, arrangement: [1, 0, 2, 3, 4, 5, 6, 7, 8] });
        },
        check(r) {
            assert.deepEqual(r.puzzle.yourArrangement, [1, 0, 2, 3, 4, 5, 6, 7, 8]);
            assert.deepEqual([r.you.score, r.opp.score], [7, 5]);
        },
    },
    tug: {
        // a answers the first question wrong; b has not answered.
        async play(s) {
            await s.heard(s.sa, "duel:tug_round", (d) => d.round === 0);
            s.wrong = (s.content.tug[0].correct + 1) % s.content.tug[0].options.length;
            await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 0, choice: s.wrong });
        },
        check(r, s) {
            const { current } = r.tug;
            assert.deepEqual([current.round, current.q, current.options], [0, s.content.tug[0].q, s.content.tug[0].options]);
            assert.deepEqual([current.yourAnswer, current.oppWrong], [{ choice: s.wrong, isCorrect: false }, false]);
            timeLeft(current.remainingMs, r.tug.roundMs);
        },
    },
    numbers: {
        // Both miss the first question once (its answer is 2).
        async play(s) {
            await s.heard(s.sa, "duel:num_round", (d) => d.round === 0);
            await okAsk(s.sa, "duel:answer", { duelId: s.duelId, round: 0, value: 5 });
            await okAsk(s.sb, "duel:answer", { duelId: s.duelId, round: 0, value: 7 });
        },
        check(r) {
            const { current } = r.numbers;
            assert.deepEqual([current.round, current.kind, current.reactants, current.ask], [0, "coef", ["H2", "O2"], { side: "p", i: 0 }]);
            assert.deepEqual([current.tries, current.lastValue, current.oppWrong, current.answer], [1, 5, true, undefined]);
            timeLeft(current.lockedMs, r.numbers.lockMs);
            timeLeft(current.remainingMs, r.numbers.roundMs);
        },
    },
    hotcold: {
        // The first secret is 12 and even: a taps 3 (off the clue), b taps 10.
        async play(s) {
            await s.heard(s.sa, "duel:hc_round", (d) => d.round === 0);
            await okAsk(s.sa, "duel:tap", { duelId: s.duelId, round: 0, number: 3 });
            await okAsk(s.sb, "duel:tap", { duelId: s.duelId, round: 0, number: 10 });
        },
        check(r) {
            const { current } = r.hotcold;
            assert.deepEqual([current.round, current.clue, current.taps], [0, { kind: "even" }, [{ number: 3, heat: 2, offClue: true }]]);
            assert.deepEqual([current.oppTaps, current.oppHeat, current.secret], [1, 4, undefined]);
            timeLeft(current.lockedMs, r.hotcold.lockMs);
            timeLeft(current.remainingMs, r.hotcold.roundMs);
        },
    },
    bubbles: {
        // The metals' phase: a pops Na (1), b pops O (2).
        async play(s) {
            s.phase = await s.heard(s.sa, "duel:bubble_phase", (d) => d.phase === 0);
            await okAsk(s.sa, "duel:pop", { duelId: s.duelId, id: 1 });
            await okAsk(s.sb, "duel:pop", { duelId: s.duelId, id: 2 });
        },
        check(r, s) {
            const { current } = r.bubbles;
            assert.deepEqual([current.phase, current.rule, current.balloons, current.endsAt], [0, { kind: "metal" }, s.phase.balloons, s.phase.endsAt]);
            assert.deepEqual(current.popped, [{ id: 1, by: "you", good: true }, { id: 2, by: "opp", good: false }]);
            assert.ok(current.serverNow < current.endsAt);
            assert.deepEqual([r.you.score, r.opp.score], [1, -1]);
        },
    },
    measure: {
        // b pours the target's 25 ml; a has not answered.
        async play(s) {
            await s.heard(s.sa, "duel:measure_round", (d) => d.round === 0);
            await okAsk(s.sb, "duel:answer", { duelId: s.duelId, round: 0, pours: [2500], drops: 0 });
        },
        check(r) {
            const { current } = r.measure;
            assert.deepEqual([current.round, current.target, current.capacity, current.rate, current.submitted, current.oppSubmitted],
                [0, 25, 50, 10, false, true]);
            timeLeft(current.remainingMs, r.measure.roundMs);
            assert.equal(r.opp.score, 100);
        },
    },
    cards: {
        // Rounds here close after 300 ms: only the hand is sure to stand still (the other test
        // reads a round's pick).
        async play(s) {
            await s.heard(s.sa, "duel:cards_reveal", (d) => d.round === 0);
        },
        check: (r) => assert.equal(r.cards.hand.length, 4),
    },
};

test("every lobby mode: a side that comes back is given the match where it stands", async (t) => {
    const { contentOf } = require("../sample/duel_rounds");
    const { server, call } = await startServer(t, { server: { duels: { ...FAST.duels, "--bot-answer-ms": 60000, "--grace-ms": 60000 } } });
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    assert.deepEqual(Object.keys(PLAYS).sort(), [...new Set(LOBBY.map(([mode]) => mode))].sort(), "a play for every mode");
    for (const [mode, subject] of LOBBY) {
        const name = `${subject || "chem"} ${mode}`;
        const { sa, sb, startA, heard } = await pairHearing(t, server, a, b, mode, subject);
        const s = { sa, sb, duelId: startA.duelId, start: startA, a, b, heard, content: contentOf(subject) };
        await PLAYS[mode].play(s);
        const dropped = next(sb, "duel:opponent_disconnected");
        sa.disconnect();
        await dropped;
        const sa2 = await connect(t, server.origin, a.token);
        const { resume } = (await ask(sa2, "duel:rejoin", {})).data;
        assert.deepEqual([resume.duelId, resume.mode], [s.duelId, mode], name);
        try {
            PLAYS[mode].check(resume, s);
        } catch (err) {
            err.message = `${name}: ${err.message}`;
            throw err;
        }
        sa2.emit("duel:leave", { duelId: s.duelId });
        sa2.close();
        sb.close();
    }
});

test("a card battle's absent side wins no round by its chance card, and its return gets the hand it still holds", async (t) => {
    const { server, call } = await startServer(t, { server: { duels: { ...FAST.duels, "--grace-ms": 60000 } } });
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    const rounds = [];
    const { sa, sb, startA } = await pairIn(t, server, a, b, "cards", undefined, rounds);
    const duelId = startA.duelId;
    sa.disconnect();
    // The stayer plays the weakest card each round: the lightest for "mass high", the densest
    // for "density low", the lowest melting point for "melting high".
    const weakest = [3, 26, 11];
    for (let round = 0; round < weakest.length; ++round) {
        while (!rounds.some((d) => d.round === round))
            await within(helpers.next(sb, "duel:cards_round"), `card round ${round}`);
        const revealed = next(sb, "duel:cards_reveal", (d) => d.round === round);
        assert.equal((await ask(sb, "duel:pick", { duelId, round, card: weakest[round] })).ok, true);
        const reveal = await revealed;
        assert.equal(reveal.auto.opp, true);
        assert.deepEqual(reveal.away, { you: false, opp: true }, "the round is told won by the other's absence");
        assert.deepEqual([reveal.winner, reveal.scores], ["you", { you: round + 1, opp: 0 }], `round ${round}`);
    }
    const sa2 = await connect(t, server.origin, a.token);
    const { resume } = (await ask(sa2, "duel:rejoin", {})).data;
    assert.deepEqual([resume.duelId, resume.you.score, resume.opp.score], [duelId, 0, 3]);
    assert.equal(resume.cards.hand.length, 5 - weakest.length, "the played cards are out of the hand");
    assert.equal(resume.cards.history.length, weakest.length);
    sa2.close();
    sb.close();
});

test("each end carries the learner's counts as they now stand", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    for (let match = 1; match <= 2; ++match) {
        const { sa, sb, startA } = await pairIn(t, server, a, b, "rps");
        const ends = Promise.all([next(sa, "duel:end"), next(sb, "duel:end")]);
        // rock-paper-scissors with no picks ends a draw when its time runs out; leaving is quicker.
        sb.emit("duel:leave", { duelId: startA.duelId });
        const [endA, endB] = await ends;
        assert.deepEqual(endB.stats, { wins: 0, losses: match, draws: 0 }, `match ${match}`);
        assert.deepEqual(endA.stats, { wins: 0, losses: 0, draws: 0 }, `match ${match}: a forfeit is no win`);
        sa.close();
        sb.close();
    }
    const history = (await call("GET", "/api/me/duels", { token: b.token })).json;
    assert.deepEqual(history.stats, { wins: 0, losses: 2, draws: 0 });
});

test("an invitation to a friend in a running match is refused as busy; a friend who answers busy is not read as declining", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const a = await registerLearner(call, { name: "Ану" });
    const b = await registerLearner(call, { name: "Бат" });
    const c = await registerLearner(call, { name: "Сараа" });
    await befriend(call, a, c);
    const { sa, sb, startA } = await pairIn(t, server, a, b, "quiz_blitz");
    const sc = await connect(t, server.origin, c.token);
    assert.equal((await ask(sc, "duel:invite", { toUserId: a.id, mode: "xo" })).code, "TARGET_BUSY");
    const over = next(sa, "duel:end");
    sb.emit("duel:leave", { duelId: startA.duelId });
    await over;
    sa.close();
    sb.close();

    const sa2 = await connect(t, server.origin, a.token);
    const invited = next(sa2, "duel:invited");
    const sent = await ask(sc, "duel:invite", { toUserId: a.id, mode: "xo" });
    assert.equal(sent.ok, true);
    const result = next(sc, "duel:invite_result");
    await ask(sa2, "duel:invite_respond", { inviteId: (await invited).inviteId, accept: false, busy: true });
    assert.equal((await result).status, "busy");
});
