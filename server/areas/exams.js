// Teacher exams and the classes they are set for: GET /api/me/exams lists the signed-in user's
// classes and the exams of those classes; a quiz part is answered once (the server counts the
// score), an activity part reports its own count once; neither is taken outside the exam's
// dates. The exam-practice assignments a teacher sets for a class live here too; the
// exam-practice area runs their attempts.
"use strict";

const { ApiError, badInput } = require("../lib/http_kit");
const { crashPoint } = require("../lib/db");
const school = require("../sample/school");

const ID = /^[A-Za-z0-9._:-]{1,128}$/;
const MAX_QUIZ_ANSWERS = 200;

function seedSchool(db) {
    const idOf = (email) => {
        const row = db.prepare("SELECT id FROM users WHERE email = ?").get(email);
        return row ? row.id : null;
    };
    const c = school.CLASS;
    db.prepare("INSERT INTO classes (id, name, teacher_id) VALUES (?, ?, ?)").run(c.id, c.name, idOf(c.teacher));
    for (const email of c.members) {
        const id = idOf(email);
        if (id)
            db.prepare("INSERT INTO class_members (class_id, user_id) VALUES (?, ?)").run(c.id, id);
    }
    const exam = db.prepare(`INSERT INTO teacher_exams (id, class_id, title, starts_at, ends_at, items)
        VALUES (?, ?, ?, ?, ?, ?)`);
    for (const e of school.EXAMS)
        exam.run(e.id, c.id, e.title, Date.parse(e.startsAt), e.endsAt ? Date.parse(e.endsAt) : null, JSON.stringify(e.items));
    const assignment = db.prepare(`INSERT INTO eesh_assignments
        (id, class_id, subject, kind, year, variant, years, starts_at, ends_at)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`);
    for (const a of school.ASSIGNMENTS)
        assignment.run(a.id, c.id, a.subject, a.kind, a.year ?? null, a.variant ?? null, JSON.stringify(a.years || []),
            Date.parse(a.startsAt), a.endsAt ? Date.parse(a.endsAt) : null);
}

// The sample exams' titles and their parts' titles in every language.
function sampleTitles(db) {
    const update = db.prepare("UPDATE teacher_exams SET titles = ?, items = ? WHERE id = ?");
    for (const e of school.EXAMS)
        update.run(e.titles ? JSON.stringify(e.titles) : null, JSON.stringify(e.items), e.id);
}

const migrations = [
    `CREATE TABLE classes (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        teacher_id TEXT REFERENCES users(id) ON DELETE SET NULL
    );
    CREATE TABLE class_members (
        class_id TEXT NOT NULL REFERENCES classes(id) ON DELETE CASCADE,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        PRIMARY KEY (class_id, user_id)
    );
    CREATE INDEX class_members_by_user ON class_members(user_id);
    CREATE TABLE teacher_exams (
        id TEXT PRIMARY KEY,
        class_id TEXT NOT NULL REFERENCES classes(id) ON DELETE CASCADE,
        title TEXT NOT NULL,
        starts_at INTEGER NOT NULL,
        ends_at INTEGER,
        items TEXT NOT NULL
    );
    CREATE TABLE exam_results (
        exam_id TEXT NOT NULL REFERENCES teacher_exams(id) ON DELETE CASCADE,
        item_id TEXT NOT NULL,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        score INTEGER NOT NULL,
        total INTEGER NOT NULL,
        answers TEXT,
        duration_sec INTEGER NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (exam_id, item_id, user_id)
    );
    CREATE TABLE eesh_assignments (
        id TEXT PRIMARY KEY,
        class_id TEXT NOT NULL REFERENCES classes(id) ON DELETE CASCADE,
        subject TEXT NOT NULL,
        kind TEXT NOT NULL CHECK (kind IN ('full', 'mix')),
        year INTEGER,
        variant TEXT,
        years TEXT NOT NULL DEFAULT '[]',
        starts_at INTEGER NOT NULL,
        ends_at INTEGER
    );`,
    seedSchool,
    // An exam's title in other languages, {code: text}, beside the title it was written in.
    "ALTER TABLE teacher_exams ADD COLUMN titles TEXT",
    sampleTitles,
];

const iso = (ms) => (ms === null || ms === undefined ? null : new Date(ms).toISOString());

function wholeNumber(body, key, min, max) {
    const value = body[key];
    if (!Number.isInteger(value) || value < min || value > max)
        throw badInput(key);
    return value;
}

function register(server) {
    const { db, router } = server;
    const q = {
        classesOf: db.prepare(`SELECT c.id, c.name, u.name AS teacher_name FROM classes c
            JOIN class_members m ON m.class_id = c.id LEFT JOIN users u ON u.id = c.teacher_id
            WHERE m.user_id = ? ORDER BY c.name`),
        classMates: db.prepare("SELECT user_id FROM class_members WHERE class_id = ?"),
        roomClasses: db.prepare(`SELECT c.id, c.name, c.teacher_id FROM classes c
            WHERE c.teacher_id = ? OR c.id IN (SELECT class_id FROM class_members WHERE user_id = ?)
            ORDER BY c.name`),
        examsOf: db.prepare(`SELECT e.*, c.name AS class_name, u.name AS teacher_name FROM teacher_exams e
            JOIN classes c ON c.id = e.class_id JOIN class_members m ON m.class_id = c.id
            LEFT JOIN users u ON u.id = c.teacher_id
            WHERE m.user_id = ? ORDER BY e.starts_at DESC, e.id`),
        examOf: db.prepare(`SELECT e.*, c.name AS class_name, u.name AS teacher_name FROM teacher_exams e
            JOIN classes c ON c.id = e.class_id JOIN class_members m ON m.class_id = c.id
            LEFT JOIN users u ON u.id = c.teacher_id
            WHERE m.user_id = ? AND e.id = ?`),
        taughtExamOf: db.prepare(`SELECT e.*, c.name AS class_name, u.name AS teacher_name FROM teacher_exams e
            JOIN classes c ON c.id = e.class_id LEFT JOIN users u ON u.id = c.teacher_id
            WHERE c.teacher_id = ? AND e.id = ?`),
        titlesOf: db.prepare("SELECT titles FROM teacher_exams WHERE id = ?"),
        results: db.prepare("SELECT item_id, score, total FROM exam_results WHERE exam_id = ? AND user_id = ?"),
        result: db.prepare("SELECT 1 FROM exam_results WHERE exam_id = ? AND item_id = ? AND user_id = ?"),
        insertResult: db.prepare(`INSERT INTO exam_results (exam_id, item_id, user_id, score, total, answers, duration_sec, at)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?)`),
        assignmentsOf: db.prepare(`SELECT a.*, u.name AS teacher_name FROM eesh_assignments a
            JOIN classes c ON c.id = a.class_id JOIN class_members m ON m.class_id = c.id
            LEFT JOIN users u ON u.id = c.teacher_id
            WHERE m.user_id = ? AND a.subject = ? ORDER BY a.starts_at DESC, a.id`),
        assignmentOf: db.prepare(`SELECT a.*, u.name AS teacher_name FROM eesh_assignments a
            JOIN classes c ON c.id = a.class_id JOIN class_members m ON m.class_id = c.id
            LEFT JOIN users u ON u.id = c.teacher_id
            WHERE m.user_id = ? AND a.id = ?`),
    };

    const isOpen = (row, now) => now >= row.starts_at && (row.ends_at === null || now < row.ends_at);

    // An exam as the learner sees it: the quiz questions without their answers, each part done
    // (with its score out of its total) or still to do.
    // For the class's own teacher it is a try-out: nothing of it is ever counted as done.
    const examJson = (row, userId, now, preview = false) => {
        const done = new Map(preview ? [] : q.results.all(row.id, userId).map((r) => [r.item_id, r]));
        const items = JSON.parse(row.items).map((item) => ({
            id: item.id,
            kind: item.kind,
            title: item.title,
            ...(item.titles ? { titles: item.titles } : {}),
            ...(item.activityId ? { activityId: item.activityId } : {}),
            ...(item.questions ? { questions: item.questions.map(({ q: text, options }) => ({ q: text, options })) } : {}),
            status: done.has(item.id) ? "done" : "todo",
            ...(done.has(item.id) ? { score: done.get(item.id).score, total: done.get(item.id).total } : {}),
        }));
        return {
            id: row.id,
            title: row.title,
            ...(row.titles ? { titles: JSON.parse(row.titles) } : {}),
            teacherName: row.teacher_name,
            className: row.class_name,
            open: isOpen(row, now),
            startsAt: iso(row.starts_at),
            endsAt: iso(row.ends_at),
            items,
            doneCount: items.filter((i) => i.status === "done").length,
            totalCount: items.length,
            ...(preview ? { preview: true } : {}),
        };
    };

    server.services.exams = {
        classesOf: (userId) => q.classesOf.all(userId),
        classMates: (classId) => q.classMates.all(classId).map((r) => r.user_id),
        // The classes whose chat room the user is in: those they learn in and those they teach.
        roomClassesOf: (userId) => q.roomClasses.all(userId, userId)
            .map((c) => ({ id: c.id, name: c.name, teacherId: c.teacher_id })),
        assignmentsOf: (userId, subject) => q.assignmentsOf.all(userId, subject),
        assignmentOf: (userId, id) => q.assignmentOf.get(userId, id),
        assignmentOpen: isOpen,
        // An exam's title in other languages ({en: …}), when it has them.
        titlesOf: (examId) => {
            const row = q.titlesOf.get(examId);
            return row && row.titles ? JSON.parse(row.titles) : null;
        },
    };

    router.get("/api/me/exams", (ctx) => {
        const user = ctx.user();
        const now = ctx.now();
        return {
            json: {
                classes: q.classesOf.all(user.id).map((c) => ({ id: c.id, name: c.name, teacherName: c.teacher_name })),
                exams: q.examsOf.all(user.id).map((row) => examJson(row, user.id, now)),
            },
        };
    });

    // The exam of one of the user's classes; the teacher of its class gets it as a try-out
    // (`preview`), which opens at any time and whose answers are scored but never kept.
    const examFor = (ctx, user) => {
        if (!ID.test(ctx.params.examId))
            throw badInput("examId");
        const row = q.examOf.get(user.id, ctx.params.examId);
        if (row)
            return { row, preview: false };
        const taught = q.taughtExamOf.get(user.id, ctx.params.examId);
        if (!taught)
            throw new ApiError(404, "EXAM_NOT_FOUND", "examNotFound");
        return { row: taught, preview: true };
    };

    router.get("/api/me/exams/:examId", (ctx) => {
        const user = ctx.user();
        const { row, preview } = examFor(ctx, user);
        if (!preview && ctx.now() < row.starts_at)
            throw new ApiError(403, "EXAM_NOT_STARTED", "examNotStarted", { startsAt: iso(row.starts_at) });
        return { json: examJson(row, user.id, ctx.now(), preview) };
    });

    // The checks every answer of a part passes: the part exists, the exam is open, the part has
    // not been answered (a try-out checks only the first).
    const partFor = (ctx, user, { row, preview }, kind) => {
        const item = JSON.parse(row.items).find((i) => i.id === ctx.params.itemId);
        if (!item || item.kind !== kind)
            throw new ApiError(404, "EXAM_ITEM_NOT_FOUND", "examItemNotFound");
        if (preview)
            return item;
        if (!isOpen(row, ctx.now()))
            throw new ApiError(409, "EXAM_CLOSED", "examClosed");
        if (q.result.get(row.id, item.id, user.id))
            throw new ApiError(409, "EXAM_ALREADY_ANSWERED", "examAnswered");
        return item;
    };

    router.post("/api/me/exams/:examId/items/:itemId/answers", (ctx) => {
        const user = ctx.user();
        const exam = examFor(ctx, user);
        const { row } = exam;
        const b = ctx.body;
        if (!Array.isArray(b.answers) || b.answers.length > MAX_QUIZ_ANSWERS
            || !b.answers.every((a) => Number.isInteger(a) && a >= -1 && a < 100))
            throw badInput("answers");
        const durationSec = wholeNumber(b, "durationSec", 0, 7 * 86400);
        return ctx.tx(() => {
            const item = partFor(ctx, user, exam, "quiz");
            if (b.answers.length !== item.questions.length)
                throw badInput("answers");
            const score = item.questions.reduce((n, question, i) => n + (b.answers[i] === question.answer ? 1 : 0), 0);
            const total = item.questions.length;
            if (exam.preview)
                return { json: { score, total } };
            q.insertResult.run(row.id, item.id, user.id, score, total, JSON.stringify(b.answers), durationSec, ctx.now());
            crashPoint("exam-answers");
            return { json: { score, total } };
        });
    });

    router.post("/api/me/exams/:examId/items/:itemId/activity", (ctx) => {
        const user = ctx.user();
        const exam = examFor(ctx, user);
        const { row } = exam;
        const total = wholeNumber(ctx.body, "total", 1, 1000);
        const correct = wholeNumber(ctx.body, "correct", 0, total);
        const durationSec = wholeNumber(ctx.body, "durationSec", 0, 7 * 86400);
        return ctx.tx(() => {
            const item = partFor(ctx, user, exam, "activity");
            if (exam.preview)
                return { json: { ok: true, score: correct, total } };
            q.insertResult.run(row.id, item.id, user.id, correct, total, null, durationSec, ctx.now());
            return { json: { ok: true, score: correct, total } };
        });
    });
}

module.exports = { name: "exams", migrations, register };
