"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, signIn, registerLearner } = require("./helpers");
const { papers } = require("../sample/eesh_papers");

const BIO = { "x-eesh-subject": "bio" };
const start = (call, token, body, headers) => call("POST", "/api/eesh/attempts", { token, body, headers });
const save = (call, token, id, body, headers) => call("PUT", `/api/eesh/attempts/${id}/answers`, { token, body, headers });
const finish = (call, token, id, headers) => call("POST", `/api/eesh/attempts/${id}/finish`, { token, headers });
const get = (call, token, path, headers) => call("GET", path, { token, headers }).then((r) => r.json);

test("the sample papers are well formed: five letters, one right, open boxes that match their text", () => {
    for (const paper of papers) {
        for (const task of paper.tasks) {
            if (task.kind === "mc") {
                assert.deepEqual(task.text.options.map((o) => o.k), ["A", "B", "C", "D", "E"], task.id);
                assert.ok(["A", "B", "C", "D", "E"].includes(task.answer), task.id);
                assert.equal(new Set(task.text.options.map((o) => o.s)).size, 5, `${task.id}: options repeat`);
                for (const letter of Object.keys(task.wrong || {}))
                    assert.notEqual(letter, task.answer, `${task.id}: the right letter is explained as wrong`);
            } else {
                const boxes = [...task.text.blocks[0].s.matchAll(/\[\[(\w)\]\]/g)].map((m) => m[1]);
                assert.deepEqual(boxes, Object.keys(task.answer), task.id);
                assert.ok(Object.values(task.answer).every((d) => Number.isInteger(d) && d >= 0 && d <= 9), task.id);
            }
            assert.ok(task.solution.length > 20, task.id);
            // Solutions are plain text: no task markup left in them.
            for (const text of [task.solution, ...Object.values(task.wrong || {})])
                assert.doesNotMatch(text, /_\{|\[\[/, task.id);
        }
    }
});

test("an attempt from the start to its review: answers saved as they change, graded at the finish", async (t) => {
    const { call, clock } = await startServer(t);
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const catalog = await get(call, token, "/api/eesh/catalog");
    assert.deepEqual(catalog.years.map((y) => y.year), [2025, 2024]);
    assert.equal(catalog.activeAttemptId, undefined);

    const started = await start(call, token, { mode: "full", year: 2025, variant: "A" });
    assert.equal(started.status, 201);
    assert.equal(started.json.resumed, false);
    const attempt = started.json.attempt;
    assert.equal(attempt.tasks.length, 7);
    assert.ok(attempt.tasks.every((task) => task.answer === undefined && task.solution === undefined), "no answers before the finish");
    assert.equal(Date.parse(attempt.deadlineAt) - Date.parse(attempt.startedAt), 6000 * 1000);

    // Two saves of the answers changed since the last one; null takes one back.
    assert.equal((await save(call, token, attempt.id, { answers: { "chem-2025-A-1": "b", "chem-2025-A-2": "A" }, flagged: ["chem-2025-A-2"] })).status, 200);
    clock.now += 60000;
    assert.equal((await save(call, token, attempt.id, {
        answers: { "chem-2025-A-2": null, "chem-2025-A-4": "B", "chem-2025-A-6.2": { a: 4, b: 3, c: 1 } },
        flagged: [], timeSpent: { "chem-2025-A-1": 40 },
    })).status, 200);

    // Starting the same paper again takes the unfinished attempt up, as it was left.
    const again = await start(call, token, { mode: "full", year: 2025, variant: "A" });
    assert.equal(again.json.resumed, true);
    assert.equal(again.json.attempt.id, attempt.id);
    assert.deepEqual(again.json.attempt.answers, { "chem-2025-A-1": "B", "chem-2025-A-4": "B", "chem-2025-A-6.2": { a: 4, b: 3, c: 1 } });
    assert.deepEqual(again.json.attempt.flagged, []);
    assert.equal((await get(call, token, "/api/eesh/catalog")).activeAttemptId, attempt.id);

    clock.now += 60000;
    const done = await finish(call, token, attempt.id);
    assert.equal(done.status, 200);
    // 1 + 1 for the two letters, 2 of 3 for two boxes of three right; 10 points in all.
    assert.deepEqual([done.json.status, done.json.score, done.json.maxScore, done.json.percent], ["finished", 4, 10, 40]);
    assert.equal(done.json.durationSec, 120);
    assert.equal(done.json.isFirst, true);
    const byTask = Object.fromEntries(done.json.results.map((r) => [r.taskId, r]));
    assert.deepEqual([byTask["chem-2025-A-6.2"].correct, byTask["chem-2025-A-6.2"].score], [false, 2]);
    assert.deepEqual(byTask["chem-2025-A-6.2"].answer, { a: 4, b: 3, c: 2 });
    assert.equal(byTask["chem-2025-A-2"].answered, false);
    assert.deepEqual(byTask["chem-2025-A-5"].links, [{ type: "topic", slug: "urvalyn-turluud" }]);

    // The review reads it again; a second finish (a lost reply) answers the same; saving is refused.
    const review = await get(call, token, `/api/eesh/attempts/${attempt.id}`);
    assert.deepEqual(review.results, done.json.results);
    assert.deepEqual((await finish(call, token, attempt.id)).json.results, done.json.results);
    const late = await save(call, token, attempt.id, { answers: { "chem-2025-A-3": "A" } });
    assert.deepEqual([late.status, late.json.code], [409, "EESH_FINISHED"]);

    const after = await get(call, token, "/api/eesh/catalog");
    assert.deepEqual(after.years[0].variants[0], { variant: "A", taskCount: 7, attempts: 1, bestPercent: 40, timeLimitSec: 6000 });
    assert.equal(after.activeAttemptId, undefined);
    assert.deepEqual((await get(call, token, "/api/eesh/attempts")).attempts.map((a) => a.id), [attempt.id]);
    // Only the answered misses go to the notebook, due the next day.
    const soon = await get(call, token, "/api/eesh/mistakes?bucket=soon");
    assert.deepEqual(soon.items.map((i) => i.taskId), ["chem-2025-A-6.2"]);
    const progress = await get(call, token, "/api/eesh/progress");
    assert.deepEqual(progress.counts, { full: 1, mini: 0, playground: 0 });
    // A task left without an answer counts as missed: two right of the paper's seven, not of the three tried.
    assert.deepEqual(progress.chapters.find((c) => c.chapter === "grp-reaction"), { chapter: "grp-reaction", percent: 33, answered: 3 });
    const met = progress.chapters.reduce((n, c) => n + c.answered, 0);
    const right = progress.chapters.reduce((n, c) => n + (c.percent * c.answered) / 100, 0);
    assert.deepEqual([met, Math.round(right)], [7, 2]);
});

test("time running out finishes the attempt as it stood at its deadline", async (t) => {
    const { call, clock } = await startServer(t);
    const { token } = await registerLearner(call);
    const { attempt } = (await start(call, token, { mode: "mini" })).json;
    assert.equal(attempt.tasks.length, 9);
    assert.equal(attempt.timeLimitSec, 1200);
    const [first, second] = attempt.tasks.filter((task) => task.kind === "mc");
    assert.equal((await save(call, token, attempt.id, { answers: { [first.id]: "A" } })).status, 200);
    clock.now += 1200 * 1000 + 1;
    const late = await save(call, token, attempt.id, { answers: { [second.id]: "A" } });
    assert.deepEqual([late.status, late.json.code], [409, "EESH_FINISHED"]);
    const settled = await get(call, token, `/api/eesh/attempts/${attempt.id}`);
    assert.equal(settled.status, "finished");
    assert.equal(settled.finishedAt, attempt.deadlineAt);
    assert.deepEqual(Object.keys(settled.answers), [first.id]);
});

test("a short paper holds as many tasks as the catalogue says, of every year or of the one chosen", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    for (const headers of [undefined, BIO]) {
        const catalog = await get(call, token, "/api/eesh/catalog", headers);
        const choices = [[undefined, catalog.miniTaskCount], ...catalog.years.map((y) => [y.year, y.miniTaskCount])];
        for (const [year, count] of choices) {
            const started = await start(call, token, { mode: "mini", ...(year ? { year } : {}) }, headers);
            assert.equal(started.status, 201);
            const { attempt } = started.json;
            assert.equal(attempt.tasks.length, count, `${catalog.subject} ${year ?? "all years"}`);
            assert.ok(count >= 1 && count <= 9);
            if (year)
                assert.ok(attempt.tasks.every((task) => task.year === year));
            assert.equal((await finish(call, token, attempt.id, headers)).status, 200);
        }
    }
    // Chemistry's two sample years hold enough for a whole short paper; biology's one year does not.
    assert.equal((await get(call, token, "/api/eesh/catalog")).miniTaskCount, 9);
    assert.equal((await get(call, token, "/api/eesh/catalog", BIO)).miniTaskCount, 7);
});

test("the catalogue counts the tasks of a weekly contest and of each full paper as they are served", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    for (const headers of [undefined, BIO]) {
        const catalog = await get(call, token, "/api/eesh/catalog", headers);
        const { contest } = await get(call, token, "/api/eesh/contests/current", headers);
        assert.equal(catalog.contestTaskCount, contest.taskCount, catalog.subject);
        const { attempt } = (await start(call, token, { mode: "contest" }, headers)).json;
        assert.equal(attempt.tasks.length, contest.taskCount, catalog.subject);
        assert.equal((await finish(call, token, attempt.id, headers)).status, 200);
        for (const { year, variants } of catalog.years)
            for (const { variant, taskCount } of variants) {
                const full = (await start(call, token, { mode: "full", year, variant }, headers)).json.attempt;
                assert.equal(full.tasks.length, taskCount, `${catalog.subject} ${year} ${variant}`);
                assert.equal((await finish(call, token, full.id, headers)).status, 200);
            }
    }
    // Biology's sample pool is smaller than a contest.
    assert.equal((await get(call, token, "/api/eesh/catalog", BIO)).contestTaskCount, 7);
});

test("a subject other than chemistry is named in the header and in every reply; an unknown one is refused", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const catalog = await get(call, token, "/api/eesh/catalog", BIO);
    assert.equal(catalog.subject, "bio");
    assert.deepEqual(catalog.years.map((y) => y.year), [2025]);
    const started = await start(call, token, { mode: "full", year: 2025, variant: "A" }, BIO);
    assert.equal(started.json.subject, "bio");
    assert.equal(started.json.attempt.timeLimitSec, 4800);
    assert.ok(started.json.attempt.tasks.every((task) => task.id.startsWith("bio-")));
    for (const path of ["/api/eesh/progress", "/api/eesh/plan", "/api/eesh/mistakes?bucket=today", "/api/eesh/assignments", "/api/eesh/contests/current", "/api/eesh/playground/next"])
        assert.equal((await get(call, token, path, BIO)).subject, "bio", path);

    const unknown = await call("GET", "/api/eesh/catalog", { token, headers: { "x-eesh-subject": "phys" } });
    assert.deepEqual([unknown.status, unknown.json.code], [400, "EESH_BAD_SUBJECT"]);
    // A biology attempt is not one of chemistry's.
    assert.equal((await call("GET", `/api/eesh/attempts/${started.json.attempt.id}`, { token })).status, 404);
    // The chemistry paper of that year is not biology's.
    assert.equal((await start(call, token, { mode: "full", year: 2024, variant: "A" }, BIO)).json.code, "EESH_NO_PAPER");
});

test("bad input is refused with the field named and changes nothing", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const { attempt } = (await start(call, token, { mode: "full", year: 2024, variant: "A" })).json;
    const other = await registerLearner(call);
    const cases = [
        [{ mode: "sprint" }, 400, "mode"],
        [{ mode: "full", year: "2024", variant: "A" }, 400, "year"],
        [{ mode: "full", year: 2024 }, 400, "variant"],
        [{ mode: "full", year: 1999, variant: "A" }, 404, undefined],
        [{ mode: "assignment" }, 400, "assignmentId"],
        [{ mode: "assignment", assignmentId: "../x" }, 400, "assignmentId"],
    ];
    for (const [body, status, field] of cases) {
        const res = await start(call, token, body);
        assert.equal(res.status, status, JSON.stringify(body));
        assert.equal(res.json.field, field, JSON.stringify(body));
    }
    const saves = [
        [{ answers: [] }, "answers"],
        [{ answers: { "chem-2024-A-1": "F" } }, "answers.chem-2024-A-1"],
        [{ answers: { "chem-2024-A-1": 1 } }, "answers.chem-2024-A-1"],
        [{ answers: { "chem-2024-A-6.1": "A" } }, "answers.chem-2024-A-6.1"],
        [{ answers: { "chem-2024-A-6.1": { a: 10 } } }, "answers.chem-2024-A-6.1"],
        [{ answers: { "chem-2024-A-6.1": { z: 1 } } }, "answers.chem-2024-A-6.1"],
        [{ answers: { "chem-2025-A-1": "A" } }, "answers.chem-2025-A-1"],
        [{ answers: {}, flagged: "chem-2024-A-1" }, "flagged"],
        [{ answers: {}, timeSpent: { "chem-2024-A-1": -1 } }, "timeSpent"],
        // One bad answer beside a good one stores neither.
        [{ answers: { "chem-2024-A-2": "A", "chem-2024-A-1": "Z" } }, "answers.chem-2024-A-1"],
    ];
    for (const [body, field] of saves) {
        const res = await save(call, token, attempt.id, body);
        assert.equal(res.status, 400, JSON.stringify(body));
        assert.equal(res.json.field, field);
    }
    assert.deepEqual((await get(call, token, `/api/eesh/attempts/${attempt.id}`)).answers, {});
    // Another learner's attempt does not exist for them.
    assert.equal((await save(call, other.token, attempt.id, { answers: {} })).status, 404);
    assert.equal((await call("GET", "/api/eesh/attempts/%2E%2E", { token })).status, 404);
    assert.equal((await call("GET", "/api/eesh/catalog")).status, 401);
    for (const path of ["/api/eesh/mistakes?bucket=old", "/api/eesh/playground/next?year=20x", "/api/eesh/contests/x/leaderboard?scope=world"])
        assert.equal((await call("GET", path, { token })).status, 400, path);
});

test("a missed task comes back the next day; right answers space it out and the third makes it learned", async (t) => {
    const { call, clock } = await startServer(t);
    const { token } = await registerLearner(call);
    const { attempt } = (await start(call, token, { mode: "full", year: 2024, variant: "A" })).json;
    await save(call, token, attempt.id, { answers: { "chem-2024-A-3": "A" } });
    await finish(call, token, attempt.id);
    const review = (answer) => call("POST", "/api/eesh/mistakes/chem-2024-A-3/review", { token, body: { answer } });
    const bucketOf = async () => {
        const counts = (await get(call, token, "/api/eesh/mistakes?bucket=today")).counts;
        return Object.keys(counts).find((k) => counts[k] === 1);
    };
    assert.equal(await bucketOf(), "soon");
    const day = 86400000;
    clock.now += day;
    assert.equal(await bucketOf(), "today");
    // A wrong answer keeps it due from the next day.
    const wrong = await review("A");
    assert.deepEqual([wrong.json.result.correct, wrong.json.result.answer], [false, "B"]);
    assert.match(wrong.json.result.wrong.A, /шүүлтүүр/);
    // Due again 1 day after a miss, then 3 and 7 days after each right answer; the third is learned.
    for (const [wait, learned] of [[1, false], [3, false], [7, true]]) {
        clock.now += wait * day;
        assert.equal(await bucketOf(), "today");
        const right = await review("B");
        assert.equal(right.json.result.correct, true);
        assert.equal(right.json.learned, learned);
        if (!learned)
            assert.equal(await bucketOf(), "soon");
    }
    assert.equal(await bucketOf(), "learned");
    assert.equal((await call("POST", "/api/eesh/mistakes/chem-2024-A-1/review", { token, body: { answer: "B" } })).json.code, "EESH_NOT_IN_NOTEBOOK");
    assert.equal((await call("POST", "/api/eesh/mistakes/chem-2024-A-3/review", { token, body: { answer: "K" } })).status, 400);
});

test("the weekly contest: one go each, the board ranks by score then time, answers stay hidden until it ends", async (t) => {
    const { call, clock } = await startServer(t);
    const learner = await signIn(call, "learner@zirvel.test", "learner123");
    const other = (await registerLearner(call)).token;
    const { contest } = await get(call, learner, "/api/eesh/contests/current");
    assert.equal(contest.taskCount, 9);

    const play = async (token, right, seconds) => {
        const { attempt } = (await start(call, token, { mode: "contest" })).json;
        assert.equal(attempt.contest.id, contest.id);
        // Tasks from several papers are numbered by their place, so no two cells read alike.
        assert.deepEqual(attempt.tasks.map((task) => task.no), attempt.tasks.map((_, i) => String(i + 1)));
        const answers = {};
        for (const task of attempt.tasks.slice(0, right)) {
            const full = (await get(call, token, `/api/eesh/tasks/${task.id}`)).task;
            answers[task.id] = full.answer;
        }
        await save(call, token, attempt.id, { answers });
        clock.now += seconds * 1000;
        return (await finish(call, token, attempt.id)).json;
    };
    const mine = await play(learner, 3, 300);
    await play(other, 3, 200);
    assert.ok(mine.results.every((r) => r.answer === undefined && r.solution === undefined), "no answers while it runs");
    assert.deepEqual((await start(call, learner, { mode: "contest" })).json.code, "EESH_CONTEST_DONE");

    const board = await get(call, learner, `/api/eesh/contests/${contest.id}/leaderboard?scope=all`);
    assert.deepEqual(board.rows.map((r) => [r.rank, r.me]), [[1, false], [2, true]]);
    assert.deepEqual([board.me.rank, board.me.attemptId, board.total, board.className], [2, mine.id, 2, "10А"]);
    const classBoard = await get(call, learner, `/api/eesh/contests/${contest.id}/leaderboard?scope=class`);
    assert.deepEqual(classBoard.rows.map((r) => r.rank), [1]);
    assert.equal((await get(call, learner, "/api/eesh/contests/current")).myAttempt.rank, 2);

    clock.now = Date.parse(contest.endsAt);
    const revealed = await get(call, learner, `/api/eesh/attempts/${mine.id}`);
    assert.ok(revealed.results.every((r) => r.answer !== undefined));
    const next = await get(call, learner, "/api/eesh/contests/current");
    assert.equal(next.previous.id, contest.id);
    assert.deepEqual(next.previous.top.map((r) => r.rank), [1, 2]);
    assert.notEqual(next.contest.id, contest.id);
});

test("the teacher's assignment: for the class's learners only, taken once, closed after its end", async (t) => {
    const { call, clock } = await startServer(t);
    const learner = await signIn(call, "learner@zirvel.test", "learner123");
    const outsider = (await registerLearner(call)).token;
    const [assignment] = (await get(call, learner, "/api/eesh/assignments")).assignments;
    assert.deepEqual([assignment.id, assignment.status, assignment.teacherName, assignment.taskCount], ["assign-chem-2025a", "open", "Оюунаа", 7]);
    assert.deepEqual((await get(call, outsider, "/api/eesh/assignments")).assignments, []);
    assert.equal((await start(call, outsider, { mode: "assignment", assignmentId: assignment.id })).status, 404);
    assert.deepEqual((await get(call, learner, "/api/eesh/assignments", BIO)).assignments, []);

    const { attempt } = (await start(call, learner, { mode: "assignment", assignmentId: assignment.id })).json;
    assert.deepEqual([attempt.mode, attempt.assignmentKind, attempt.year, attempt.tasks.length], ["assignment", "full", 2025, 7]);
    assert.equal((await get(call, learner, "/api/eesh/assignments")).assignments[0].myAttempt.status, "active");
    await finish(call, learner, attempt.id);
    assert.equal((await get(call, learner, "/api/eesh/assignments")).assignments[0].myAttempt.status, "finished");
    assert.equal((await start(call, learner, { mode: "assignment", assignmentId: assignment.id })).json.code, "EESH_ASSIGNMENT_DONE");

    clock.now = Date.parse(assignment.endsAt);
    const later = await signIn(call, "learner@zirvel.test", "learner123");
    assert.equal((await get(call, later, "/api/eesh/assignments")).assignments[0].status, "closed");
});

test("the plan, its target, the playground and a task with its solution", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const plan = await get(call, token, "/api/eesh/plan");
    assert.equal(plan.examDate, "2027-06-14T16:00:00.000Z", "15 June in Ulaanbaatar");
    assert.equal(plan.daysLeft, 177);
    // The same four goals before anything is done as after: the playground's names no chapter yet.
    assert.deepEqual(plan.week.items.map((i) => i.key), ["mini", "mistakes", "weak", "contest"]);
    assert.deepEqual(plan.week.items.find((i) => i.key === "weak"), { key: "weak", of: 10, done: 0 });
    assert.deepEqual((await call("PUT", "/api/eesh/target", { token, body: { target: 650 } })).json.target, 650);
    assert.equal((await get(call, token, "/api/eesh/plan")).target, 650);
    for (const target of [100, 900, 650.5, "650"])
        assert.equal((await call("PUT", "/api/eesh/target", { token, body: { target } })).status, 400, String(target));

    const next = await get(call, token, "/api/eesh/playground/next?year=2024&chapter=grp-atom");
    assert.equal(next.task.year, 2024);
    assert.equal(next.task.chapter, "grp-atom");
    assert.equal(next.task.answer, undefined);
    const answered = await call("POST", "/api/eesh/playground/answer", { token, body: { taskId: next.task.id, answer: "E" } });
    assert.equal(answered.json.correct, false);
    assert.ok(answered.json.solution);
    assert.equal((await get(call, token, "/api/eesh/playground/next")).today, 1);
    assert.equal((await get(call, token, "/api/eesh/mistakes?bucket=soon")).items[0].taskId, next.task.id);
    // The plan now names the weakest chapter, among the same four goals.
    const after = (await get(call, token, "/api/eesh/plan")).week.items;
    assert.deepEqual(after.map((i) => i.key), ["mini", "mistakes", "weak", "contest"]);
    assert.deepEqual(after.find((i) => i.key === "weak").chapter, "grp-atom");

    const detail = await get(call, token, "/api/eesh/tasks/bio-2025-A-7.1");
    assert.deepEqual(detail.task.answer, { a: 6, b: 6, c: 6 });
    assert.equal(detail.subject, "bio");
    assert.equal((await call("GET", "/api/eesh/tasks/chem-1999-A-1", { token })).status, 404);
    const stats = await get(call, token, "/api/eesh/topic/urvalyn-tegshitgel");
    assert.deepEqual(stats.byYear, [{ year: 2024, count: 1 }, { year: 2025, count: 2 }]);
});
