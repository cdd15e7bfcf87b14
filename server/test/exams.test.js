"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, signIn, registerLearner } = require("./helpers");

const answer = (call, token, exam, item, body) => call("POST", `/api/me/exams/${exam}/items/${item}/answers`, { token, body });
const activity = (call, token, exam, item, body) => call("POST", `/api/me/exams/${exam}/items/${item}/activity`, { token, body });

test("the class's exams: questions without their answers, a quiz counted by the server, each part answered once", async (t) => {
    const { call } = await startServer(t);
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const mine = (await call("GET", "/api/me/exams", { token })).json;
    assert.deepEqual(mine.classes.map((c) => c.name), ["10А"]);
    assert.deepEqual(mine.exams.map((e) => e.id).sort(), ["exam-atom", "exam-matter"]);
    const exam = mine.exams.find((e) => e.id === "exam-atom");
    assert.deepEqual([exam.open, exam.teacherName, exam.className, exam.doneCount, exam.totalCount], [true, "Оюунаа", "10А", 0, 2]);
    // The title and each part's title in every language the app speaks, beside the Mongolian one.
    assert.equal(exam.title, "Атомын бүтэц: сэдвийн шалгалт");
    assert.equal(exam.titles.en, "Atomic structure: topic test");
    const languages = ["ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"];
    for (const e of mine.exams)
        for (const titled of [e, ...e.items])
            assert.deepEqual(Object.keys(titled.titles).sort(), [...languages].sort(), titled.title);
    const quiz = exam.items.find((i) => i.kind === "quiz");
    assert.ok(quiz.questions.every((q) => q.answer === undefined && q.options.length === 4));

    // Right, right, unanswered, wrong.
    const scored = await answer(call, token, "exam-atom", quiz.id, { answers: [0, 1, -1, 0], durationSec: 95 });
    assert.deepEqual([scored.status, scored.json], [200, { score: 2, total: 4 }]);
    const again = await answer(call, token, "exam-atom", quiz.id, { answers: [0, 1, 2, 1], durationSec: 20 });
    assert.deepEqual([again.status, again.json.code], [409, "EXAM_ALREADY_ANSWERED"]);
    assert.equal(again.json.error, "Энэ хэсгийг аль хэдийн хариулсан байна.");

    assert.equal((await activity(call, token, "exam-atom", "act-particles", { correct: 4, total: 5, durationSec: 60 })).status, 200);
    assert.equal((await activity(call, token, "exam-atom", "act-particles", { correct: 5, total: 5, durationSec: 60 })).status, 409);
    const after = (await call("GET", "/api/me/exams/exam-atom", { token })).json;
    assert.deepEqual(after.items.map((i) => i.status), ["done", "done"]);
    assert.equal(after.doneCount, 2);
    // Each done part carries its score, for the exam's finished card.
    assert.deepEqual(after.items.map((i) => [i.id, i.score, i.total]), [[quiz.id, 2, 4], ["act-particles", 4, 5]]);
});

test("exams are their class's only, and taken only between their dates", async (t) => {
    const { call, clock } = await startServer(t);
    const outsider = (await registerLearner(call)).token;
    assert.deepEqual((await call("GET", "/api/me/exams", { token: outsider })).json, { classes: [], exams: [] });
    assert.equal((await call("GET", "/api/me/exams/exam-atom", { token: outsider })).status, 404);
    assert.equal((await answer(call, outsider, "exam-atom", "quiz-particles", { answers: [0, 1, 2, 1], durationSec: 5 })).status, 404);

    clock.now = Date.parse("2026-08-20T00:00:00Z");
    const early = await call("GET", "/api/me/exams/exam-atom", { token: await signIn(call, "learner@zirvel.test", "learner123") });
    assert.deepEqual([early.status, early.json.code, early.json.startsAt], [403, "EXAM_NOT_STARTED", "2026-09-01T00:00:00.000Z"]);

    clock.now = Date.parse("2027-06-30T00:00:00Z");
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const closed = await answer(call, token, "exam-matter", "quiz-mixtures", { answers: [1, 0, 2], durationSec: 30 });
    assert.deepEqual([closed.status, closed.json.code, closed.json.error], [409, "EXAM_CLOSED", "Шалгалтын хугацаа дууссан."]);
    assert.equal((await call("GET", "/api/me/exams", { token })).json.exams.find((e) => e.id === "exam-matter").open, false);
    // An exam without an end stays open.
    assert.equal((await answer(call, token, "exam-atom", "quiz-particles", { answers: [0, 1, 2, 1], durationSec: 30 })).json.score, 4);
});

test("the class's teacher opens its exams as a try-out at any time: scored, never kept, never closed; a learner's stays real", async (t) => {
    const { call, clock } = await startServer(t);
    const first = await signIn(call, "teacher@zirvel.test", "teacher123");
    assert.deepEqual((await call("GET", "/api/me/exams", { token: first })).json.exams, [], "a teacher is offered no exam to take");
    // Before its start, while it runs and after its end; a session lasts less than that span.
    for (const now of ["2026-08-20T00:00:00Z", "2026-10-01T00:00:00Z", "2027-06-30T00:00:00Z"]) {
        clock.now = Date.parse(now);
        const teacher = await signIn(call, "teacher@zirvel.test", "teacher123");
        const tried = await call("GET", "/api/me/exams/exam-matter", { token: teacher });
        assert.deepEqual([tried.status, tried.json.preview, tried.json.doneCount], [200, true, 0], now);
        assert.ok(tried.json.items.every((i) => i.status === "todo" && i.score === undefined));
        assert.ok(tried.json.items.flatMap((i) => i.questions || []).every((q) => q.answer === undefined));
        const quiz = tried.json.items.find((i) => i.kind === "quiz");
        for (let round = 0; round < 2; round++) {
            const scored = await answer(call, teacher, "exam-matter", quiz.id, { answers: quiz.questions.map(() => 0), durationSec: 9 });
            assert.equal(scored.status, 200, now);
            assert.equal(scored.json.total, quiz.questions.length);
        }
        const bad = await answer(call, teacher, "exam-matter", quiz.id, { answers: "all", durationSec: 9 });
        assert.equal(bad.status, 400);
        assert.equal((await call("GET", "/api/me/exams/exam-matter", { token: teacher })).json.doneCount, 0, "a try-out keeps nothing");
    }
    // The learner of the class sees the same exam as ever: no try-out, closed after its end,
    // and nothing of the teacher's answers among their own.
    let learner = await signIn(call, "learner@zirvel.test", "learner123");
    const own = await call("GET", "/api/me/exams/exam-matter", { token: learner });
    assert.deepEqual([own.status, own.json.preview, own.json.open, own.json.doneCount], [200, undefined, false, 0]);
    const late = await answer(call, learner, "exam-matter", "quiz-mixtures", { answers: [1, 0, 2], durationSec: 30 });
    assert.equal(late.json.code, "EXAM_CLOSED");
    clock.now = Date.parse("2026-08-20T00:00:00Z");
    learner = await signIn(call, "learner@zirvel.test", "learner123");
    assert.equal((await call("GET", "/api/me/exams/exam-matter", { token: learner })).json.code, "EXAM_NOT_STARTED");
    // A teacher of no class of the exam is a stranger to it.
    const other = await call("POST", "/api/auth/register", { body: { email: "other.teacher@zirvel.test", password: "teach123", role: "teacher" } });
    assert.equal((await call("GET", "/api/me/exams/exam-matter", { token: other.json.token })).status, 404);
});

test("bad answers are refused with the field named and leave the part to do", async (t) => {
    const { call } = await startServer(t);
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const cases = [
        ["quiz-particles", "answers", { answers: "0,1", durationSec: 5 }, 400, "answers"],
        ["quiz-particles", "answers", { answers: [0, 1, 2], durationSec: 5 }, 400, "answers"],
        ["quiz-particles", "answers", { answers: [0, 1, 2, 1.5], durationSec: 5 }, 400, "answers"],
        ["quiz-particles", "answers", { answers: [0, 1, 2, -2], durationSec: 5 }, 400, "answers"],
        ["quiz-particles", "answers", { answers: [0, 1, 2, 1], durationSec: -1 }, 400, "durationSec"],
        ["quiz-particles", "activity", { correct: 1, total: 1, durationSec: 1 }, 404, undefined],
        ["act-particles", "activity", { correct: 6, total: 5, durationSec: 1 }, 400, "correct"],
        ["act-particles", "activity", { correct: 1, total: 0, durationSec: 1 }, 400, "total"],
        ["nothing", "answers", { answers: [], durationSec: 1 }, 404, undefined],
    ];
    for (const [item, what, body, status, field] of cases) {
        const res = await call("POST", `/api/me/exams/exam-atom/items/${item}/${what}`, { token, body });
        assert.equal(res.status, status, `${item}/${what} ${JSON.stringify(body)}`);
        assert.equal(res.json.field, field);
    }
    assert.equal((await call("GET", "/api/me/exams/exam%2Fatom", { token })).status, 400);
    assert.deepEqual((await call("GET", "/api/me/exams/exam-atom", { token })).json.items.map((i) => i.status), ["todo", "todo"]);
});
