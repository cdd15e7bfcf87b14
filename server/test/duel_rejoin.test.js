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
        assert.deepEqual([ended.result, ended.endReason, ended.xpGained], ["win", "forfeit", 0], name);
        const sa3 = await connect(t, server.origin, a.token);
        const told = await ask(sa3, "duel:rejoin", {});
        assert.deepEqual([told.data.resume.duelId, told.data.resume.ended], [duelId, true], name);
        assert.deepEqual([told.data.end.duelId, told.data.end.result, told.data.end.endReason, told.data.end.xpGained],
            [duelId, "loss", "left", 0], name);
        assert.deepEqual(await ask(sa3, "duel:rejoin", {}), { ok: true, data: {} }, `${name}: an end is told once`);
        sa3.close();
        sb.close();
    }
    const history = (await call("GET", "/api/me/duels", { token: b.token })).json;
    assert.deepEqual(history.stats, { wins: 0, losses: 0, draws: 0 }, "a forfeit is no win");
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
