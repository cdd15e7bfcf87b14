// The turn-based and timed duel modes of the referee in referee.js: pairs (memory),
// rock-paper-scissors, the 3×3 puzzle, tug-of-war, guess-who and the exam-task duel. Each mode gives the extra part
// of its `duel:start`, what happens once the duel starts (rounds on a clock, the bot's moves) and
// the moves it judges. Scores live on the sides (`side.score`) so that the referee's own
// `duel:end` tells the result.
// The questions, cards, characters and picture come from the duel's subject (`duel.content`,
// sample/duel_rounds.js).
//
// Timings come from the referee's option(name, fallback): --rps-round-ms, --rps-pick-ms,
// --rps-rounds, --tug-round-ms, --memory-turn-ms.
"use strict";

const { EESH } = require("../../sample/duel_rounds");

module.exports = function olderModes({ send, endDuel, option, botAnswerMs, idOf }) {
    const rpsRoundMs = option("--rps-round-ms", 6000);
    const rpsPickMs = option("--rps-pick-ms", 4000);
    const rpsRounds = option("--rps-rounds", 10);
    const tugRoundMs = option("--tug-round-ms", 15000);
    const memoryTurnMs = option("--memory-turn-ms", 10000);
    // Kept with the round timers of the duel, which its end clears (board_modes.stop).
    const later = (duel, ms, fn) => {
        const t = setTimeout(() => { if (!duel.ended) fn(); }, Math.max(0, ms));
        (duel.roundTimers = duel.roundTimers || []).push(t);
    };
    const otherOf = (duel, side) => duel.sides.find((s) => s !== side);
    const scoresFor = (duel, side) => ({ you: side.score, opp: otherOf(duel, side).score });

    // Rock-paper-scissors: round r opens at startAt + r·roundMs; picks count for its first pickMs.
    const BEATS = { rock: "scissors", scissors: "paper", paper: "rock" };
    const rps = {
        start: () => ({ rps: { roundCount: rpsRounds, roundMs: rpsRoundMs, pickMs: rpsPickMs } }),
        begin(duel) {
            for (const side of duel.sides) side.picks = [];
            for (let r = 0; r < rpsRounds; ++r) {
                const bot = duel.sides.find((s) => !s.socket);
                if (bot) later(duel, duel.startAt + r * rpsRoundMs + botAnswerMs - Date.now(), () => {
                    bot.picks[r] = ["rock", "paper", "scissors"][r % 3];
                });
                later(duel, duel.startAt + r * rpsRoundMs + rpsPickMs - Date.now(), () => rps.reveal(duel, r));
            }
        },
        reveal(duel, round) {
            const [a, b] = duel.sides;
            const pa = a.picks[round], pb = b.picks[round];
            const winner = pa && (!pb || BEATS[pa] === pb) ? a : pb && (!pa || BEATS[pb] === pa) ? b : null;
            if (winner) winner.score += 1;
            duel.rpsRevealed = { round, winner };
            duel.sides.forEach((side) => {
                const other = otherOf(duel, side);
                send(side, "duel:round_result", {
                    duelId: duel.id, round, yourPick: side.picks[round] || null, oppPick: other.picks[round] || null,
                    winner: winner === side ? "you" : winner === other ? "opp" : "",
                    scores: scoresFor(duel, side),
                });
            });
            if (round + 1 >= rpsRounds) setImmediate(() => endDuel(duel, "complete"));
        },
        // The round still to be revealed with this side's own pick in it, if it made one (the
        // other side's stays hidden until the reveal), and the last round revealed as this side
        // read it.
        resume(duel, i) {
            const side = duel.sides[i];
            const other = otherOf(duel, side);
            const round = Math.min(rpsRounds - 1, Math.max(0, Math.floor((Date.now() - duel.startAt) / rpsRoundMs)));
            const last = duel.rpsRevealed;
            const open = !last || last.round < round;
            return {
                rps: {
                    ...duel.starts[i].rps,
                    ...(open && side.picks && side.picks[round] ? { current: { round, myPick: side.picks[round] } } : {}),
                    ...(last ? {
                        last: {
                            round: last.round, yourPick: side.picks[last.round] || null, oppPick: other.picks[last.round] || null,
                            winner: last.winner === side ? "you" : last.winner === other ? "opp" : "",
                        },
                    } : {}),
                },
            };
        },
        answer(duel, side, payload) {
            const round = Number(payload.round);
            const opensAt = duel.startAt + round * rpsRoundMs;
            if (!BEATS[payload.pick]) return { ok: false, code: "BAD_PICK", message: "Буруу сонголт" };
            if (!(Date.now() >= opensAt && Date.now() < opensAt + rpsPickMs) || side.picks[round])
                return { ok: false, code: "BAD_ROUND", message: "Энэ раунд биш" };
            side.picks[round] = payload.pick;
            return { ok: true };
        },
    };

    // Puzzle: both sides get the same shuffled 3×3 board; each move sends the whole arrangement.
    const PERMUTATION = [1, 0, 2, 3, 4, 5, 8, 7, 6];
    const placedIn = (arrangement) => arrangement.filter((tile, i) => tile === i).length;
    const puzzle = {
        start: (duel) => ({ puzzle: { imageId: duel.content.puzzle, permutation: PERMUTATION } }),
        begin(duel) {
            for (const side of duel.sides) {
                side.score = placedIn(PERMUTATION);
                side.arrangement = PERMUTATION;
            }
            const bot = duel.sides.find((s) => !s.socket);
            const step = () => {
                bot.score = Math.min(9, bot.score + 1);
                send(otherOf(duel, bot), "duel:opponent_progress", { duelId: duel.id, placed: bot.score, score: bot.score });
                if (bot.score >= 9) setImmediate(() => endDuel(duel, "complete"));
                else later(duel, botAnswerMs * 4, step);
            };
            if (bot) later(duel, duel.startAt + botAnswerMs * 4 - Date.now(), step);
        },
        resume: (duel, i) => ({ puzzle: { ...duel.starts[i].puzzle, yourArrangement: duel.sides[i].arrangement || PERMUTATION } }),
        moves: {
            "duel:puzzle_move"(duel, side, payload) {
                const arrangement = Array.isArray(payload.arrangement) ? payload.arrangement.map(Number) : [];
                const sorted = [...arrangement].sort((x, y) => x - y);
                if (arrangement.length !== 9 || sorted.some((tile, i) => tile !== i))
                    return { ok: false, code: "BAD_ARRANGEMENT", message: "Буруу байрлал" };
                side.score = placedIn(arrangement);
                side.arrangement = arrangement;
                send(otherOf(duel, side), "duel:opponent_progress", { duelId: duel.id, placed: side.score, score: side.score });
                if (side.score >= 9) setImmediate(() => endDuel(duel, "complete"));
                return { ok: true, data: { placed: side.score } };
            },
        },
    };

    // Tug-of-war: one question at a time; the first right answer pulls the rope one step.
    const tugOf = (duel, round) => duel.content.tug[round % duel.content.tug.length];
    const ropeLimit = 3;
    const tug = {
        start: () => ({ tug: { ropeLimit, roundMs: tugRoundMs } }),
        begin(duel) { later(duel, duel.startAt - Date.now(), () => tug.ask(duel, 0)); },
        ask(duel, round) {
            duel.tugRound = { round, answers: new Map(), done: false, openedAt: Date.now() };
            const { q, options } = tugOf(duel, round);
            for (const side of duel.sides) send(side, "duel:tug_round", { duelId: duel.id, round, q, options });
            const bot = duel.sides.find((s) => !s.socket);
            if (bot) later(duel, botAnswerMs * 2, () => tug.take(duel, bot, round, round % 2 === 0 ? tugOf(duel, round).correct : -1));
            later(duel, tugRoundMs, () => tug.finish(duel, round, null));
        },
        take(duel, side, round, choice) {
            const now = duel.tugRound;
            if (!now || now.round !== round || now.done || now.answers.has(side)) return null;
            const isCorrect = choice === tugOf(duel, round).correct;
            now.answers.set(side, choice);
            send(otherOf(duel, side), "duel:tug_opp", { duelId: duel.id, round, isCorrect });
            if (isCorrect) setImmediate(() => tug.finish(duel, round, side));
            else if (now.answers.size === 2) setImmediate(() => tug.finish(duel, round, null));
            return { choice, isCorrect };
        },
        finish(duel, round, winner) {
            const now = duel.tugRound;
            if (!now || now.round !== round || now.done) return;
            now.done = true;
            if (winner) winner.score += 1;
            duel.sides.forEach((side) => {
                const other = otherOf(duel, side);
                send(side, "duel:tug_result", {
                    duelId: duel.id, round, correct: tugOf(duel, round).correct,
                    winner: winner === side ? "you" : winner === other ? "opp" : "none",
                    yourChoice: now.answers.has(side) ? now.answers.get(side) : null,
                    scores: scoresFor(duel, side),
                });
            });
            const lead = Math.abs(duel.sides[0].score - duel.sides[1].score);
            if (lead >= ropeLimit || round + 1 >= duel.content.tug.length * 2) setImmediate(() => endDuel(duel, "complete"));
            else later(duel, 1500, () => tug.ask(duel, round + 1));
        },
        // The open question with its time left, this side's answer to it and whether the other
        // side answered it wrong.
        resume(duel, i) {
            const side = duel.sides[i];
            const now = duel.tugRound;
            const current = now && !now.done ? (() => {
                const { q, options, correct } = tugOf(duel, now.round);
                const mine = now.answers.has(side) ? now.answers.get(side) : undefined;
                const theirs = now.answers.get(otherOf(duel, side));
                return {
                    round: now.round, q, options, remainingMs: Math.max(0, now.openedAt + tugRoundMs - Date.now()),
                    ...(mine !== undefined ? { yourAnswer: { choice: mine, isCorrect: mine === correct } } : {}),
                    oppWrong: theirs !== undefined && theirs !== correct,
                };
            })() : undefined;
            return { tug: { ...duel.starts[i].tug, ...(current ? { current } : {}) } };
        },
        answer(duel, side, payload) {
            const data = tug.take(duel, side, Number(payload.round), Number(payload.choice));
            return data ? { ok: true, data } : { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
        },
    };

    // Pairs: one board of four pairs, face down; the side on turn flips two cards; a pair stays
    // with its finder and keeps the turn, a miss passes it.
    const ORDER = [0, 4, 1, 5, 6, 2, 3, 7];
    const boardOf = ({ pairs }) => ORDER.map((k) => ({ pair: k % 4, side: k < 4 ? "L" : "R", face: pairs[k % 4][k < 4 ? 0 : 1] }));
    const memory = {
        start: () => ({ memory: { turnMs: memoryTurnMs, cols: 4, boardCount: 1 } }),
        begin(duel) {
            const board = boardOf(duel.content.memory);
            duel.mem = { board, owners: board.map(() => null), open: [], turn: 0, on: duel.sides[0] };
            later(duel, duel.startAt - Date.now(), () => {
                for (const side of duel.sides)
                    send(side, "duel:memory_board", { duelId: duel.id, board: 0, boardCount: 1, title: duel.content.memory.title, cardCount: board.length });
                memory.pass(duel, duel.mem.on);
            });
        },
        pass(duel, side) {
            const mem = duel.mem;
            mem.on = side;
            mem.open = [];
            mem.turn += 1;
            mem.turnAt = Date.now();
            const turn = mem.turn;
            for (const s of duel.sides) send(s, "duel:turn", { duelId: duel.id, turnUserId: idOf(side), turn });
            // A turn whose two cards are turned up ends with their resolve, not with the clock.
            later(duel, memoryTurnMs, () => { if (mem.turn === turn && mem.open.length < 2) memory.pass(duel, otherOf(duel, side)); });
            if (!side.socket) memory.botTurn(duel, side, turn);
        },
        botTurn(duel, bot, turn) {
            const BOARD = duel.mem.board;
            const hidden = BOARD.map((_, i) => i).filter((i) => duel.mem.owners[i] === null);
            // Knows the board: right on odd turns, wrong on even ones.
            const first = hidden[0];
            const mate = hidden.find((i) => i !== first && BOARD[i].pair === BOARD[first].pair);
            const second = duel.mem.turn % 2 === 1 ? mate : hidden.find((i) => i !== first && i !== mate);
            later(duel, botAnswerMs, () => duel.mem.turn === turn && memory.flip(duel, bot, first));
            later(duel, botAnswerMs * 2, () => duel.mem.turn === turn && memory.flip(duel, bot, second === undefined ? mate : second));
        },
        flip(duel, side, index) {
            const mem = duel.mem;
            const BOARD = mem.board;
            if (mem.on !== side) return { ok: false, code: "NOT_YOUR_TURN", message: "Ээлж биш" };
            if (!(index >= 0 && index < BOARD.length) || mem.owners[index] !== null || mem.open.includes(index) || mem.open.length >= 2)
                return { ok: false, code: "BAD_CARD", message: "Энэ картыг эргүүлэх боломжгүй" };
            mem.open.push(index);
            const card = { side: BOARD[index].side, face: BOARD[index].face };
            send(otherOf(duel, side), "duel:memory_flip", { duelId: duel.id, board: 0, index, card });
            if (mem.open.length === 2) {
                const [turn, pair] = [mem.turn, [...mem.open]];
                later(duel, 700, () => { if (mem.turn === turn) memory.resolve(duel, side, pair); });
            }
            return { ok: true, data: { card } };
        },
        resolve(duel, side, [i, j]) {
            const mem = duel.mem;
            const match = mem.board[i].pair === mem.board[j].pair;
            if (match) { mem.owners[i] = mem.owners[j] = side; side.score += 1; }
            for (const s of duel.sides)
                send(s, "duel:memory_resolve", { duelId: duel.id, board: 0, indices: [i, j], match, byUserId: idOf(side), scores: scoresFor(duel, s) });
            if (mem.owners.every((o) => o !== null)) return setImmediate(() => endDuel(duel, "complete"));
            memory.pass(duel, match ? side : otherOf(duel, side));
        },
        // The board as it lies: the pairs found, with who found them, and the cards turned up in
        // this turn; whose turn it is and its time left.
        resume(duel, i) {
            const mem = duel.mem;
            const side = duel.sides[i];
            const cards = mem.board.map((card, k) => {
                const owner = mem.owners[k];
                if (!owner && !mem.open.includes(k)) return null;
                return { side: card.side, face: card.face, ...(owner ? { matchedBy: owner === side ? "you" : "opp" } : {}) };
            });
            return {
                memory: {
                    ...duel.starts[i].memory, board: 0, title: duel.content.memory.title, cards, turn: mem.turn,
                    turnUserId: idOf(mem.on), turnRemainingMs: Math.max(0, (mem.turnAt || duel.startAt) + memoryTurnMs - Date.now()),
                },
            };
        },
        moves: {
            "duel:flip"(duel, side, payload) { return memory.flip(duel, side, Number(payload.index)); },
        },
    };

    // Guess-who: each side has a secret to find (an element; in biology a living thing), hidden
    // from it and shown to the other side; on its turn a side asks a yes/no question about its own
    // secret or guesses it. A right guess wins; maxWrong wrong guesses lose.
    const maxWrong = 3;
    const card = ({ number, symbol, name, pic }) => ({ number, ...(symbol ? { symbol } : {}), name, ...(pic ? { pic } : {}) });
    const guessWho = {
        start(duel, i) {
            const { pool, questions, secrets } = duel.content.guessWho;
            if (!duel.secrets) duel.secrets = secrets.map((k) => pool[k]);
            return {
                guessWho: {
                    firstTurnUserId: idOf(duel.sides[0]), turnMs: memoryTurnMs, maxWrong,
                    yourSecret: card(duel.secrets[i]), opponentSecret: card(duel.secrets[1 - i]),
                    pool: pool.map(card), questions,
                },
            };
        },
        begin(duel) {
            duel.sides.forEach((s) => { s.wrong = 0; });
            duel.gw = { on: duel.sides[0], turn: 0, log: [] };
            later(duel, duel.startAt - Date.now(), () => guessWho.pass(duel, duel.sides[0]));
        },
        pass(duel, side) {
            duel.gw.on = side;
            const turn = ++duel.gw.turn;
            for (const s of duel.sides) send(s, "duel:turn", { duelId: duel.id, turnUserId: idOf(side), turn });
            later(duel, memoryTurnMs, () => { if (duel.gw.turn === turn) guessWho.pass(duel, otherOf(duel, side)); });
            if (!side.socket) later(duel, botAnswerMs, () => {
                if (duel.gw.turn !== turn) return;
                if (turn >= 6) guessWho.guess(duel, side, duel.secrets[duel.sides.indexOf(side)].number);
                else {
                    const { questions } = duel.content.guessWho;
                    guessWho.ask(duel, side, questions[(turn >> 1) % questions.length].id);
                }
            });
        },
        ask(duel, side, qid) {
            const question = duel.content.guessWho.questions.find((q) => q.id === qid);
            if (duel.gw.on !== side) return { ok: false, code: "NOT_YOUR_TURN", message: "Ээлж биш" };
            if (!question) return { ok: false, code: "BAD_QUESTION", message: "Асуулт олдсонгүй" };
            const secret = duel.secrets[duel.sides.indexOf(side)];
            const qa = { byUserId: idOf(side), qid, label: question.label, answer: secret[qid] ? "yes" : "no" };
            duel.gw.log.push(qa);
            for (const s of duel.sides) send(s, "duel:qa", { duelId: duel.id, ...qa });
            setImmediate(() => guessWho.pass(duel, otherOf(duel, side)));
            return { ok: true };
        },
        guess(duel, side, number) {
            if (duel.gw.on !== side) return { ok: false, code: "NOT_YOUR_TURN", message: "Ээлж биш" };
            const other = otherOf(duel, side);
            const correct = duel.secrets[duel.sides.indexOf(side)].number === number;
            if (!correct) side.wrong += 1;
            for (const s of duel.sides)
                send(s, "duel:guess_result", { duelId: duel.id, byUserId: idOf(side), elementNumber: number, correct, wrongCount: side.wrong });
            if (correct || side.wrong >= maxWrong) {
                (correct ? side : other).score = 1;
                setImmediate(() => endDuel(duel, "complete"));
            } else setImmediate(() => guessWho.pass(duel, other));
            return { ok: true };
        },
        // The questions asked so far, both sides' wrong guesses and whose turn it is.
        resume(duel, i) {
            const side = duel.sides[i];
            return {
                guessWho: {
                    ...duel.starts[i].guessWho, qaLog: duel.gw.log, yourWrongCount: side.wrong, oppWrongCount: otherOf(duel, side).wrong,
                    currentTurn: { turnUserId: idOf(duel.gw.on) },
                },
            };
        },
        moves: {
            "duel:ask"(duel, side, payload) { return guessWho.ask(duel, side, String(payload.qid)); },
            "duel:guess"(duel, side, payload) { return guessWho.guess(duel, side, Number(payload.elementNumber)); },
        },
    };

    // The exam-task duel: exam tasks answered by letter, one after another (a right one +1, a wrong
    // one −1); its end carries the review table of both sides' letters against the right one.
    const LETTERS = ["A", "B", "C", "D", "E"];
    const eesh = {
        start: () => ({ rounds: EESH.map(({ taskId, text }) => ({ taskId, text, options: LETTERS })) }),
        begin(duel) {
            for (const side of duel.sides) side.choices = [];
            const bot = duel.sides.find((s) => !s.socket);
            if (!bot) return;
            // An exam task takes a while to read: right on the even tasks, wrong on the odd.
            EESH.forEach((task, r) => later(duel, duel.startAt + (r + 1) * 10 * botAnswerMs - Date.now(), () =>
                eesh.take(duel, bot, r, r % 2 === 0 ? task.correct : (task.correct + 1) % LETTERS.length)));
        },
        take(duel, side, round, choice) {
            if (round !== side.choices.length || round >= EESH.length || !(choice >= 0 && choice < LETTERS.length))
                return { ok: false, code: "BAD_ROUND", message: "Энэ даалгавар биш" };
            side.choices.push(choice);
            const isCorrect = choice === EESH[round].correct;
            // A right task +1, a wrong one −1, as the mode's card says.
            side.score += isCorrect ? 1 : -1;
            send(otherOf(duel, side), "duel:opponent_progress", { duelId: duel.id, score: side.score, answered: side.choices.length });
            if (duel.sides.every((s) => s.choices.length >= EESH.length)) setImmediate(() => endDuel(duel, "complete"));
            return { ok: true, data: { correct: EESH[round].correct, isCorrect, score: side.score } };
        },
        answer(duel, side, payload) {
            if (Date.now() < duel.startAt) return { ok: false, code: "NOT_STARTED", message: "Эхлээгүй байна" };
            return eesh.take(duel, side, Number(payload.round), Number(payload.choice));
        },
        // The tasks answered so far, in the shape of the quiz answers.
        resumeYou: (duel, side) => ({
            cursor: side.choices.length,
            answers: side.choices.map((choice, round) => ({ round, choice, correct: EESH[round].correct, isCorrect: choice === EESH[round].correct })),
        }),
        end(duel, side) {
            const other = otherOf(duel, side);
            const letter = (list, r) => (list && list[r] !== undefined ? LETTERS[list[r]] : null);
            return {
                review: EESH.map((task, r) => ({
                    taskId: task.taskId, myChoice: letter(side.choices, r), oppChoice: letter(other.choices, r),
                    correct: LETTERS[task.correct],
                })),
            };
        },
    };

    return { rps, puzzle, tug, memory, guess_who: guessWho, eesh };
};
