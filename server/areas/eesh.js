// Exam practice: the paper catalogue, timed attempts (answers saved as they come, graded at the
// finish or once the time is up), the weekly contest and its leaderboard, the notebook of missed
// tasks (reviewed again after 1, 3 and 7 days), the playground of single tasks, progress by
// chapter and the weekly plan. Chemistry is the base subject; a request for another subject
// names it in `x-eesh-subject`, and every reply names its subject.
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");
const { crashPoint } = require("../lib/db");
const { papers } = require("../sample/eesh_papers");

const SUBJECTS = ["chem", "bio"];
const ID = /^[A-Za-z0-9._:-]{1,128}$/;
const LETTERS = ["A", "B", "C", "D", "E"];
const UB_OFFSET_MS = 8 * 3600 * 1000; // Ulaanbaatar, UTC+8 all year
const DAY_MS = 86400000;
const MINI_TASKS = 9;
const CONTEST_TASKS = 9;
const SHORT_LIMIT_SEC = 1200;
// Days until a missed task is due again, by how often it has been answered right since.
const REVIEW_DAYS = [1, 3, 7];
const DEFAULT_TARGET = 600;
// The first contest week starts on this Monday (Ulaanbaatar time).
const CONTEST_EPOCH = Date.parse("2026-08-31T00:00:00+08:00");

const tasksById = new Map();
for (const paper of papers)
    for (const task of paper.tasks)
        tasksById.set(task.id, task);

const migrations = [
    `CREATE TABLE eesh_attempts (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        subject TEXT NOT NULL,
        mode TEXT NOT NULL,
        year INTEGER,
        variant TEXT,
        assignment_id TEXT,
        contest_id TEXT,
        task_ids TEXT NOT NULL,
        answers TEXT NOT NULL DEFAULT '{}',
        flagged TEXT NOT NULL DEFAULT '[]',
        time_spent TEXT NOT NULL DEFAULT '{}',
        time_limit_sec INTEGER NOT NULL,
        started_at INTEGER NOT NULL,
        deadline_at INTEGER NOT NULL,
        finished_at INTEGER,
        score REAL,
        max_score REAL,
        percent INTEGER,
        results TEXT
    );
    CREATE INDEX eesh_attempts_by_user ON eesh_attempts(user_id, subject, started_at);
    CREATE TABLE eesh_mistakes (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        subject TEXT NOT NULL,
        task_id TEXT NOT NULL,
        stage INTEGER NOT NULL DEFAULT 0,
        due_at INTEGER NOT NULL,
        learned INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, task_id)
    );
    CREATE TABLE eesh_practice (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        subject TEXT NOT NULL,
        task_id TEXT NOT NULL,
        source TEXT NOT NULL,
        correct INTEGER NOT NULL,
        at INTEGER NOT NULL
    );
    CREATE INDEX eesh_practice_by_user ON eesh_practice(user_id, subject, at);
    CREATE TABLE eesh_targets (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        subject TEXT NOT NULL,
        target INTEGER NOT NULL,
        PRIMARY KEY (user_id, subject)
    );`,
];

// --- time -------------------------------------------------------------------------------------

const iso = (ms) => (ms === null || ms === undefined ? undefined : new Date(ms).toISOString());
// The start of the Ulaanbaatar day holding `ms`, as epoch milliseconds.
const dayStart = (ms) => Math.floor((ms + UB_OFFSET_MS) / DAY_MS) * DAY_MS - UB_OFFSET_MS;
const weekIndex = (ms) => Math.floor((ms - CONTEST_EPOCH) / (7 * DAY_MS));
const weekStart = (index) => CONTEST_EPOCH + index * 7 * DAY_MS;

// The next exam day: 15 June, Ulaanbaatar time.
function examDateAfter(now) {
    const ub = new Date(now + UB_OFFSET_MS);
    let year = ub.getUTCFullYear();
    let date = Date.UTC(year, 5, 15) - UB_OFFSET_MS;
    if (date <= now)
        date = Date.UTC(++year, 5, 15) - UB_OFFSET_MS;
    return date;
}

// --- tasks and grading --------------------------------------------------------------------------

// A task as an attempt shows it: no answer, solution or explanations.
function publicTask(task) {
    const out = { id: task.id, no: task.no, kind: task.kind, points: task.points, chapter: task.chapter, year: task.year, variant: task.variant, text: task.text };
    if (task.slots)
        out.slots = task.slots;
    return out;
}

// A task with its answer, as the review and the task page show it.
function solvedTask(task) {
    return { ...publicTask(task), answer: task.answer, solution: task.solution, ...(task.wrong ? { wrong: task.wrong } : {}), links: task.links || [] };
}

// An answer as sent: a letter A..E for a choice task, {slot: digit} for an open one. Anything
// else is refused with the task named.
function answerFor(task, value, field) {
    if (task.kind === "mc") {
        if (typeof value !== "string" || !LETTERS.includes(value.trim().toUpperCase()))
            throw badInput(field, "badAnswer");
        return value.trim().toUpperCase();
    }
    if (value === null || typeof value !== "object" || Array.isArray(value))
        throw badInput(field, "badAnswer");
    const keys = new Set(task.slots.map((s) => s.key));
    const out = {};
    for (const [key, digit] of Object.entries(value)) {
        if (!keys.has(key) || !Number.isInteger(digit) || digit < 0 || digit > 9)
            throw badInput(field, "badAnswer");
        out[key] = digit;
    }
    return out;
}

// The score of one answer: all or nothing for a letter; for boxes the share of boxes right, in
// half points.
function grade(task, given) {
    if (given === undefined || given === null)
        return { answered: false, correct: false, score: 0 };
    if (task.kind === "mc") {
        const correct = given === task.answer;
        return { answered: true, correct, score: correct ? task.points : 0 };
    }
    const keys = Object.keys(task.answer);
    const right = keys.filter((k) => given[k] === task.answer[k]).length;
    const score = Math.floor((task.points * right / keys.length) * 2) / 2;
    return { answered: Object.keys(given).length > 0, correct: right === keys.length, score };
}

function resultJson(task, given, reveal) {
    const g = grade(task, given);
    const out = { taskId: task.id, answered: g.answered, correct: g.correct, score: g.score, maxScore: task.points };
    if (given !== undefined)
        out.given = given;
    if (reveal) {
        out.answer = task.answer;
        out.solution = task.solution;
        if (task.wrong)
            out.wrong = task.wrong;
        out.links = task.links || [];
    }
    return out;
}

// On a 200-800 scale, as the exam reports it.
const scaledOf = (percent) => Math.round(200 + 6 * percent);

// A stable pick of `count` tasks of `pool` for a seed text.
function pick(pool, count, seed) {
    const keyed = pool.map((t) => ({ t, k: crypto.createHash("sha256").update(`${seed}|${t.id}`).digest("hex") }));
    keyed.sort((a, b) => (a.k < b.k ? -1 : a.k > b.k ? 1 : 0));
    return keyed.slice(0, count).map((x) => x.t);
}

function register(server) {
    const { db, router } = server;
    const q = {
        attempt: db.prepare("SELECT * FROM eesh_attempts WHERE id = ? AND user_id = ?"),
        attempts: db.prepare("SELECT * FROM eesh_attempts WHERE user_id = ? AND subject = ? ORDER BY started_at DESC, rowid DESC"),
        active: db.prepare(`SELECT * FROM eesh_attempts WHERE user_id = ? AND subject = ? AND finished_at IS NULL
            ORDER BY started_at DESC, rowid DESC`),
        insertAttempt: db.prepare(`INSERT INTO eesh_attempts
            (id, user_id, subject, mode, year, variant, assignment_id, contest_id, task_ids, time_limit_sec, started_at, deadline_at)
            VALUES (@id, @userId, @subject, @mode, @year, @variant, @assignmentId, @contestId, @taskIds, @limit, @now, @deadline)`),
        saveAnswers: db.prepare("UPDATE eesh_attempts SET answers = ?, flagged = ?, time_spent = ? WHERE id = ?"),
        finish: db.prepare(`UPDATE eesh_attempts SET finished_at = ?, score = ?, max_score = ?, percent = ?, results = ?
            WHERE id = ? AND finished_at IS NULL`),
        contestRows: db.prepare(`SELECT a.*, u.name AS user_name FROM eesh_attempts a JOIN users u ON u.id = a.user_id
            WHERE a.contest_id = ? AND a.finished_at IS NOT NULL`),
        contestCount: db.prepare("SELECT COUNT(DISTINCT user_id) AS n FROM eesh_attempts WHERE contest_id = ? AND finished_at IS NOT NULL"),
        mistake: db.prepare("SELECT * FROM eesh_mistakes WHERE user_id = ? AND task_id = ?"),
        mistakes: db.prepare("SELECT * FROM eesh_mistakes WHERE user_id = ? AND subject = ? ORDER BY due_at, task_id"),
        missed: db.prepare(`INSERT INTO eesh_mistakes (user_id, subject, task_id, stage, due_at, learned) VALUES (?, ?, ?, 0, ?, 0)
            ON CONFLICT(user_id, task_id) DO UPDATE SET stage = 0, due_at = excluded.due_at, learned = 0`),
        reviewed: db.prepare("UPDATE eesh_mistakes SET stage = ?, due_at = ?, learned = ? WHERE user_id = ? AND task_id = ?"),
        practice: db.prepare("INSERT INTO eesh_practice (user_id, subject, task_id, source, correct, at) VALUES (?, ?, ?, ?, ?, ?)"),
        practiceSince: db.prepare("SELECT * FROM eesh_practice WHERE user_id = ? AND subject = ? AND at >= ?"),
        practiceAll: db.prepare("SELECT * FROM eesh_practice WHERE user_id = ? AND subject = ?"),
        target: db.prepare("SELECT target FROM eesh_targets WHERE user_id = ? AND subject = ?"),
        setTarget: db.prepare(`INSERT INTO eesh_targets (user_id, subject, target) VALUES (?, ?, ?)
            ON CONFLICT(user_id, subject) DO UPDATE SET target = excluded.target`),
    };

    const exams = () => server.services.exams;

    // The subject of a request: the header's, else chemistry. An unknown one is refused as the app
    // expects, so it can switch the subject's exam practice off.
    const subjectOf = (ctx) => {
        const raw = ctx.req.headers["x-eesh-subject"];
        if (raw === undefined || raw === "")
            return "chem";
        const subject = String(raw).trim().toLowerCase();
        if (!SUBJECTS.includes(subject))
            throw new ApiError(400, "EESH_BAD_SUBJECT", "badSubject");
        return subject;
    };
    const papersOf = (subject) => papers.filter((p) => p.subject === subject);
    const poolOf = (subject) => papersOf(subject).flatMap((p) => p.tasks);
    // A short paper draws from every year, or from one year when it names one; a pool smaller
    // than a short paper gives all it has, and the catalogue says how many that is.
    const miniPoolOf = (subject, year) => (year === undefined ? poolOf(subject) : poolOf(subject).filter((t) => t.year === year));
    const miniCount = (subject, year) => Math.min(MINI_TASKS, miniPoolOf(subject, year).length);
    // A weekly contest draws from the whole pool the same way.
    const contestCount = (subject) => Math.min(CONTEST_TASKS, poolOf(subject).length);

    // --- contests ---

    const contestOf = (subject, index) => {
        const tasks = pick(poolOf(subject), CONTEST_TASKS, `contest|${subject}|${index}`);
        return {
            id: `${subject}-week-${index + 1}`,
            no: index + 1,
            startsAt: weekStart(index),
            endsAt: weekStart(index + 1),
            tasks,
            maxScore: tasks.reduce((s, t) => s + t.points, 0),
        };
    };
    const contestById = (subject, id) => {
        const m = new RegExp(`^${subject}-week-(\\d{1,5})$`).exec(id);
        return m && Number(m[1]) >= 1 ? contestOf(subject, Number(m[1]) - 1) : null;
    };

    // Rows of a contest: each learner's best finished attempt, by score, then by time.
    const boardOf = (contest, keep = () => true) => {
        const best = new Map();
        for (const row of q.contestRows.all(contest.id).filter((r) => keep(r.user_id))) {
            const duration = Math.round((row.finished_at - row.started_at) / 1000);
            const kept = best.get(row.user_id);
            if (!kept || row.score > kept.score || (row.score === kept.score && duration < kept.durationSec))
                best.set(row.user_id, { userId: row.user_id, name: row.user_name || "", score: row.score, durationSec: duration, attemptId: row.id });
        }
        const rows = [...best.values()].sort((a, b) => b.score - a.score || a.durationSec - b.durationSec);
        let rank = 0;
        rows.forEach((r, i) => {
            if (i === 0 || r.score !== rows[i - 1].score || r.durationSec !== rows[i - 1].durationSec)
                rank = i + 1;
            r.rank = rank;
        });
        return rows;
    };
    const contestJson = (contest) => ({
        id: contest.id, no: contest.no, startsAt: iso(contest.startsAt), endsAt: iso(contest.endsAt),
        taskCount: contest.tasks.length, maxScore: contest.maxScore, participants: q.contestCount.get(contest.id).n,
    });

    // --- attempts ---

    const tasksOf = (row) => JSON.parse(row.task_ids).map((id) => tasksById.get(id)).filter(Boolean);

    // Grades and closes an attempt, files its misses in the notebook. Inside the caller's
    // transaction.
    const finishRow = (row, at) => {
        const answers = JSON.parse(row.answers);
        const tasks = tasksOf(row);
        let score = 0;
        let max = 0;
        for (const task of tasks) {
            const g = grade(task, answers[task.id]);
            score += g.score;
            max += task.points;
            if (!g.correct && g.answered)
                q.missed.run(row.user_id, row.subject, task.id, dayStart(at) + DAY_MS);
        }
        const percent = max > 0 ? Math.round((score / max) * 100) : 0;
        crashPoint("eesh-finish");
        q.finish.run(at, score, max, percent, null, row.id);
        return q.attempt.get(row.id, row.user_id);
    };

    // An attempt whose time ran out is finished as it stood at its deadline.
    const settle = (row, now) => (row && row.finished_at === null && now >= row.deadline_at ? finishRow(row, row.deadline_at) : row);

    // Tasks drawn from several papers (a contest, a mini paper of all years) carry numbers that
    // repeat; they are numbered by their place in this attempt instead.
    const numbered = (tasks) => {
        const nos = new Set(tasks.map((t) => t.no));
        return nos.size === tasks.length ? tasks : tasks.map((t, i) => ({ ...t, no: String(i + 1) }));
    };

    const attemptJson = (row, now, subject) => {
        const finished = row.finished_at !== null;
        const tasks = tasksOf(row);
        const answers = JSON.parse(row.answers);
        const out = {
            id: row.id,
            subject,
            mode: row.mode,
            status: finished ? "finished" : "active",
            timeLimitSec: row.time_limit_sec,
            startedAt: iso(row.started_at),
            deadlineAt: iso(row.deadline_at),
            serverNow: iso(now),
            tasks: numbered(tasks).map(publicTask),
            answers,
            flagged: JSON.parse(row.flagged),
            timeSpent: JSON.parse(row.time_spent),
        };
        if (row.year !== null)
            out.year = row.year;
        if (row.variant !== null)
            out.variant = row.variant;
        if (row.mode === "assignment") {
            const a = exams().assignmentOf(row.user_id, row.assignment_id);
            out.assignmentKind = a ? a.kind : "full";
        }
        let reveal = finished;
        if (row.contest_id) {
            const contest = contestById(subject, row.contest_id);
            if (contest) {
                out.contest = { id: contest.id, no: contest.no, endsAt: iso(contest.endsAt) };
                // Answers of a running contest stay hidden until it ends.
                reveal = finished && now >= contest.endsAt;
            }
        }
        if (finished) {
            out.finishedAt = iso(row.finished_at);
            out.score = row.score;
            out.maxScore = row.max_score;
            out.percent = row.percent;
            out.scaled = scaledOf(row.percent);
            out.durationSec = Math.max(0, Math.round((row.finished_at - row.started_at) / 1000));
            out.results = tasks.map((t) => resultJson(t, answers[t.id], reveal));
            const earlier = q.attempts.all(row.user_id, row.subject)
                .filter((a) => a.finished_at !== null && a.id !== row.id && a.mode === row.mode && a.finished_at < row.finished_at);
            out.isFirst = earlier.length === 0;
        }
        return out;
    };

    const ownAttempt = (ctx, userId, subject) => {
        const id = ctx.params.id;
        if (!ID.test(id))
            throw badInput("id");
        const row = q.attempt.get(id, userId);
        if (!row || row.subject !== subject)
            throw new ApiError(404, "EESH_NOT_FOUND", "notFound");
        return row;
    };

    // What a new attempt of `mode` holds; refusals for papers, contests and assignments that
    // cannot be taken.
    const planAttempt = (userId, subject, b, now) => {
        const mode = b.mode;
        const known = papersOf(subject);
        if (mode === "full" || mode === "random") {
            let paper;
            if (mode === "full") {
                if (!Number.isInteger(b.year))
                    throw badInput("year");
                if (typeof b.variant !== "string")
                    throw badInput("variant");
                paper = known.find((p) => p.year === b.year && p.variant === b.variant);
                if (!paper)
                    throw new ApiError(404, "EESH_NO_PAPER", "noPaper");
            } else {
                paper = pick(known, 1, `random|${userId}|${now}`)[0];
            }
            return { mode, year: paper.year, variant: paper.variant, tasks: paper.tasks, limit: paper.timeLimitSec, key: { year: paper.year, variant: paper.variant } };
        }
        if (mode === "mini") {
            const pool = miniPoolOf(subject, b.year);
            if (b.year !== undefined && !Number.isInteger(b.year))
                throw badInput("year");
            if (pool.length === 0)
                throw new ApiError(404, "EESH_NO_PAPER", "noPaper");
            return { mode, year: b.year ?? null, tasks: pick(pool, MINI_TASKS, `mini|${userId}|${now}`), limit: SHORT_LIMIT_SEC, key: null };
        }
        if (mode === "contest") {
            const contest = contestOf(subject, weekIndex(now));
            if (now >= contest.endsAt || now < contest.startsAt)
                throw new ApiError(409, "EESH_CONTEST_CLOSED", "contestClosed");
            if (q.attempts.all(userId, subject).some((a) => a.contest_id === contest.id && a.finished_at !== null))
                throw new ApiError(409, "EESH_CONTEST_DONE", "contestDone");
            return { mode, contestId: contest.id, tasks: contest.tasks, limit: SHORT_LIMIT_SEC, deadline: Math.min(now + SHORT_LIMIT_SEC * 1000, contest.endsAt), key: { contestId: contest.id } };
        }
        if (mode === "assignment") {
            if (typeof b.assignmentId !== "string" || !ID.test(b.assignmentId))
                throw badInput("assignmentId");
            const a = exams().assignmentOf(userId, b.assignmentId);
            if (!a || a.subject !== subject)
                throw new ApiError(404, "EESH_NO_ASSIGNMENT", "noAssignment");
            if (!exams().assignmentOpen(a, now))
                throw new ApiError(409, "EESH_ASSIGNMENT_CLOSED", "assignmentClosed");
            if (q.attempts.all(userId, subject).some((x) => x.assignment_id === a.id && x.finished_at !== null))
                throw new ApiError(409, "EESH_ASSIGNMENT_DONE", "assignmentDone");
            let tasks;
            let limit;
            if (a.kind === "mix") {
                const years = JSON.parse(a.years);
                tasks = pick(poolOf(subject).filter((t) => years.length === 0 || years.includes(t.year)), CONTEST_TASKS, `mix|${a.id}`);
                limit = SHORT_LIMIT_SEC * 2;
            } else {
                const paper = known.find((p) => p.year === a.year && p.variant === a.variant);
                if (!paper)
                    throw new ApiError(404, "EESH_NO_PAPER", "noPaper");
                tasks = paper.tasks;
                limit = paper.timeLimitSec;
            }
            return { mode, year: a.kind === "mix" ? null : a.year, variant: a.kind === "mix" ? null : a.variant, assignmentId: a.id, tasks, limit, key: { assignmentId: a.id } };
        }
        throw badInput("mode");
    };

    const sameKey = (row, plan) => plan.key && row.mode === plan.mode
        && (plan.key.contestId ? row.contest_id === plan.key.contestId
            : plan.key.assignmentId ? row.assignment_id === plan.key.assignmentId
                : row.year === plan.key.year && row.variant === plan.key.variant && !row.assignment_id);

    router.get("/api/eesh/catalog", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => {
            const rows = q.attempts.all(user.id, subject).map((r) => settle(r, now));
            const years = new Map();
            for (const paper of papersOf(subject)) {
                const done = rows.filter((r) => r.finished_at !== null && (r.mode === "full" || r.mode === "random")
                    && r.year === paper.year && r.variant === paper.variant);
                const variant = { variant: paper.variant, taskCount: paper.tasks.length, attempts: done.length, timeLimitSec: paper.timeLimitSec };
                if (done.length)
                    variant.bestPercent = Math.max(...done.map((r) => r.percent));
                if (!years.has(paper.year))
                    years.set(paper.year, { year: paper.year, miniTaskCount: miniCount(subject, paper.year), variants: [] });
                years.get(paper.year).variants.push(variant);
            }
            const active = rows.find((r) => r.finished_at === null && r.mode !== "contest");
            return {
                json: {
                    subject,
                    years: [...years.values()].sort((a, b) => b.year - a.year),
                    miniTaskCount: miniCount(subject, undefined),
                    contestTaskCount: contestCount(subject),
                    ...(active ? { activeAttemptId: active.id } : {}),
                },
            };
        });
    });

    router.get("/api/eesh/attempts", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => ({
            json: {
                subject,
                attempts: q.attempts.all(user.id, subject).map((r) => settle(r, now)).filter((r) => r.finished_at !== null)
                    .map((r) => ({ id: r.id, mode: r.mode, percent: r.percent, finishedAt: iso(r.finished_at), year: r.year ?? undefined, variant: r.variant ?? undefined })),
            },
        }));
    });

    router.post("/api/eesh/attempts", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => {
            const plan = planAttempt(user.id, subject, ctx.body, now);
            const kept = q.active.all(user.id, subject).map((r) => settle(r, now)).find((r) => r.finished_at === null && sameKey(r, plan));
            if (kept)
                return { json: { subject, resumed: true, attempt: attemptJson(kept, now, subject) } };
            const id = crypto.randomBytes(9).toString("hex");
            q.insertAttempt.run({
                id, userId: user.id, subject, mode: plan.mode, year: plan.year ?? null, variant: plan.variant ?? null,
                assignmentId: plan.assignmentId ?? null, contestId: plan.contestId ?? null,
                taskIds: JSON.stringify(plan.tasks.map((t) => t.id)), limit: plan.limit, now,
                deadline: plan.deadline ?? now + plan.limit * 1000,
            });
            return { status: 201, json: { subject, resumed: false, attempt: attemptJson(q.attempt.get(id, user.id), now, subject) } };
        });
    });

    router.get("/api/eesh/attempts/:id", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => ({ json: attemptJson(settle(ownAttempt(ctx, user.id, subject), now), now, subject) }));
    });

    // A save carries the answers changed since the last one (null takes an answer back), the whole
    // list of flags and the seconds spent per task so far.
    router.put("/api/eesh/attempts/:id/answers", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const b = ctx.body;
        if (b.answers === null || typeof b.answers !== "object" || Array.isArray(b.answers))
            throw badInput("answers");
        if (b.flagged !== undefined && (!Array.isArray(b.flagged) || b.flagged.length > 500 || !b.flagged.every((f) => typeof f === "string")))
            throw badInput("flagged");
        if (b.timeSpent !== undefined && (b.timeSpent === null || typeof b.timeSpent !== "object" || Array.isArray(b.timeSpent)
            || !Object.values(b.timeSpent).every((s) => Number.isInteger(s) && s >= 0 && s <= 7 * 86400)))
            throw badInput("timeSpent");
        const now = ctx.now();
        return ctx.tx(() => {
            const row = settle(ownAttempt(ctx, user.id, subject), now);
            if (row.finished_at !== null)
                throw new ApiError(409, "EESH_FINISHED", "attemptFinished");
            const tasks = new Map(tasksOf(row).map((t) => [t.id, t]));
            const answers = JSON.parse(row.answers);
            for (const [taskId, value] of Object.entries(b.answers)) {
                const task = tasks.get(taskId);
                if (!task)
                    throw badInput(`answers.${taskId}`, "badAnswer");
                if (value === null)
                    delete answers[taskId];
                else
                    answers[taskId] = answerFor(task, value, `answers.${taskId}`);
            }
            const flagged = b.flagged === undefined ? JSON.parse(row.flagged) : [...new Set(b.flagged.filter((f) => tasks.has(f)))];
            const spent = JSON.parse(row.time_spent);
            for (const [taskId, seconds] of Object.entries(b.timeSpent || {}))
                if (tasks.has(taskId))
                    spent[taskId] = seconds;
            q.saveAnswers.run(JSON.stringify(answers), JSON.stringify(flagged), JSON.stringify(spent), row.id);
            crashPoint("eesh-answers");
            return { json: { subject, ok: true, savedAt: iso(now) } };
        });
    });

    // Finishing twice (a reply lost on the way) answers the graded attempt again.
    router.post("/api/eesh/attempts/:id/finish", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => {
            let row = settle(ownAttempt(ctx, user.id, subject), now);
            if (row.finished_at === null)
                row = finishRow(row, now);
            return { json: attemptJson(row, now, subject) };
        });
    });

    router.get("/api/eesh/assignments", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => {
            const rows = q.attempts.all(user.id, subject).map((r) => settle(r, now));
            return {
                json: {
                    subject,
                    assignments: exams().assignmentsOf(user.id, subject).map((a) => {
                        const mine = rows.find((r) => r.assignment_id === a.id);
                        const paper = papersOf(subject).find((p) => p.year === a.year && p.variant === a.variant);
                        return {
                            id: a.id, kind: a.kind, year: a.year ?? undefined, variant: a.variant ?? undefined, years: JSON.parse(a.years),
                            teacherName: a.teacher_name, startsAt: iso(a.starts_at), endsAt: iso(a.ends_at),
                            status: exams().assignmentOpen(a, now) ? "open" : "closed",
                            taskCount: a.kind === "mix" ? CONTEST_TASKS : paper ? paper.tasks.length : 0,
                            timeLimitSec: a.kind === "mix" ? SHORT_LIMIT_SEC * 2 : paper ? paper.timeLimitSec : SHORT_LIMIT_SEC,
                            ...(mine ? { myAttempt: { id: mine.id, status: mine.finished_at === null ? "active" : "finished", ...(mine.finished_at === null ? {} : { score: mine.score }) } } : {}),
                        };
                    }),
                },
            };
        });
    });

    router.get("/api/eesh/contests/current", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        return ctx.tx(() => {
            q.attempts.all(user.id, subject).forEach((r) => settle(r, now));
            const index = weekIndex(now);
            const contest = contestOf(subject, index);
            const out = { subject, contest: contestJson(contest) };
            const board = boardOf(contest);
            const mine = q.attempts.all(user.id, subject).find((r) => r.contest_id === contest.id);
            if (mine) {
                const row = board.find((r) => r.userId === user.id);
                out.myAttempt = { id: mine.id, status: mine.finished_at === null ? "active" : "finished",
                    ...(row ? { score: row.score, durationSec: row.durationSec, rank: row.rank } : {}) };
            }
            if (index > 0) {
                const previous = contestOf(subject, index - 1);
                const rows = boardOf(previous);
                out.previous = { id: previous.id, no: previous.no, participants: rows.length,
                    top: rows.slice(0, 3).map((r) => ({ rank: r.rank, name: r.name, score: r.score, durationSec: r.durationSec })) };
            }
            return { json: out };
        });
    });

    router.get("/api/eesh/contests/:id/leaderboard", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const scope = ctx.query.get("scope") || "all";
        if (!["all", "class", "friends"].includes(scope))
            throw badInput("scope");
        const contest = contestById(subject, ctx.params.id);
        if (!contest)
            throw new ApiError(404, "EESH_NOT_FOUND", "notFound");
        const classes = exams().classesOf(user.id);
        let keep = () => true;
        if (scope === "class") {
            const mates = new Set(classes.length ? exams().classMates(classes[0].id) : [user.id]);
            keep = (id) => mates.has(id);
        } else if (scope === "friends") {
            // Friends are not known to this area; the board of friends holds the learner alone.
            keep = (id) => id === user.id;
        }
        const rows = boardOf(contest, keep);
        const me = rows.find((r) => r.userId === user.id);
        return {
            json: {
                subject,
                contest: contestJson(contest),
                rows: rows.slice(0, 50).map((r) => ({ rank: r.rank, name: r.name, score: r.score, durationSec: r.durationSec, me: r.userId === user.id })),
                ...(me ? { me: { rank: me.rank, name: me.name, score: me.score, durationSec: me.durationSec, attemptId: me.attemptId } } : {}),
                total: rows.length,
                hasClass: classes.length > 0,
                ...(classes.length ? { className: classes[0].name } : {}),
            },
        };
    });

    // --- notebook ---

    const mistakeJson = (m) => {
        const task = tasksById.get(m.task_id);
        return { taskId: m.task_id, no: task.no, year: task.year, variant: task.variant, chapter: task.chapter, dueAt: iso(m.due_at), task: publicTask(task) };
    };

    router.get("/api/eesh/mistakes", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const bucket = ctx.query.get("bucket") || "today";
        if (!["today", "soon", "learned"].includes(bucket))
            throw badInput("bucket");
        const endOfToday = dayStart(ctx.now()) + DAY_MS;
        const all = q.mistakes.all(user.id, subject).filter((m) => tasksById.has(m.task_id));
        const buckets = {
            today: all.filter((m) => !m.learned && m.due_at < endOfToday),
            soon: all.filter((m) => !m.learned && m.due_at >= endOfToday),
            learned: all.filter((m) => m.learned),
        };
        return {
            json: {
                subject,
                items: buckets[bucket].map(mistakeJson),
                counts: { today: buckets.today.length, soon: buckets.soon.length, learned: buckets.learned.length },
            },
        };
    });

    const knownTask = (subject, taskId) => {
        const task = tasksById.get(taskId);
        if (!task || task.subject !== subject)
            throw new ApiError(404, "EESH_NOT_FOUND", "notFound");
        return task;
    };

    router.post("/api/eesh/mistakes/:taskId/review", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const task = knownTask(subject, ctx.params.taskId);
        const given = answerFor(task, ctx.body.answer, "answer");
        const now = ctx.now();
        return ctx.tx(() => {
            const m = q.mistake.get(user.id, task.id);
            if (!m)
                throw new ApiError(404, "EESH_NOT_IN_NOTEBOOK", "notInNotebook");
            const g = grade(task, given);
            const stage = g.correct ? m.stage + 1 : 0;
            const learned = stage >= REVIEW_DAYS.length;
            const due = dayStart(now) + (g.correct ? REVIEW_DAYS[Math.min(stage, REVIEW_DAYS.length - 1)] : 1) * DAY_MS;
            q.reviewed.run(stage, due, learned ? 1 : 0, user.id, task.id);
            q.practice.run(user.id, subject, task.id, "review", g.correct ? 1 : 0, now);
            return { json: { subject, result: resultJson(task, given, true), learned, dueAt: iso(due) } };
        });
    });

    // --- playground ---

    router.get("/api/eesh/playground/next", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const yearText = ctx.query.get("year");
        const chapter = ctx.query.get("chapter");
        if (yearText !== null && !/^\d{4}$/.test(yearText))
            throw badInput("year");
        const now = ctx.now();
        const done = q.practiceSince.all(user.id, subject, dayStart(now)).filter((p) => p.source === "playground");
        const seen = new Set(done.map((p) => p.task_id));
        let pool = poolOf(subject).filter((t) => (yearText === null || t.year === Number(yearText)) && (chapter === null || t.chapter === chapter));
        // Tasks not met today first; once all are met, the round starts again.
        const fresh = pool.filter((t) => !seen.has(t.id));
        pool = fresh.length ? fresh : pool;
        const task = pick(pool, 1, `play|${user.id}|${now}`)[0];
        return { json: { subject, ...(task ? { task: publicTask(task) } : {}), today: done.length } };
    });

    router.post("/api/eesh/playground/answer", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        if (typeof ctx.body.taskId !== "string")
            throw badInput("taskId");
        const task = knownTask(subject, ctx.body.taskId);
        const given = answerFor(task, ctx.body.answer, "answer");
        return ctx.tx(() => {
            const g = grade(task, given);
            q.practice.run(user.id, subject, task.id, "playground", g.correct ? 1 : 0, ctx.now());
            if (!g.correct)
                q.missed.run(user.id, subject, task.id, dayStart(ctx.now()) + DAY_MS);
            return { json: { subject, ...resultJson(task, given, true) } };
        });
    });

    // --- one task, topics ---

    router.get("/api/eesh/tasks/:id", (ctx) => {
        ctx.user();
        const task = tasksById.get(ctx.params.id);
        if (!task)
            throw new ApiError(404, "EESH_NOT_FOUND", "notFound");
        return { json: { subject: task.subject, task: solvedTask(task) } };
    });

    router.get("/api/eesh/topic/:topicId", (ctx) => {
        const user = ctx.user();
        const slug = ctx.params.topicId;
        const tasks = [...tasksById.values()].filter((t) => (t.links || []).some((l) => l.type === "topic" && l.slug === slug));
        const byYear = new Map();
        for (const t of tasks)
            byYear.set(t.year, (byYear.get(t.year) || 0) + 1);
        const ids = new Set(tasks.map((t) => t.id));
        const correct = db.prepare("SELECT task_id FROM eesh_practice WHERE user_id = ? AND correct = 1").all(user.id).filter((p) => ids.has(p.task_id));
        return {
            json: {
                total: tasks.length,
                byYear: [...byYear.entries()].sort((a, b) => a[0] - b[0]).map(([year, count]) => ({ year, count })),
                correct: new Set(correct.map((p) => p.task_id)).size,
            },
        };
    });

    // --- progress and plan ---

    // The tasks met in finished attempts and in practice. `skipped`: a task of a finished attempt
    // left without an answer counts too, as missed (readiness is what the papers showed, not
    // only what was tried).
    const answeredTasks = (userId, subject, since = 0, { skipped = false } = {}) => {
        const out = [];
        for (const row of q.attempts.all(userId, subject)) {
            if (row.finished_at === null || row.finished_at < since)
                continue;
            const answers = JSON.parse(row.answers);
            for (const task of tasksOf(row))
                if (answers[task.id] !== undefined)
                    out.push({ task, correct: grade(task, answers[task.id]).correct, at: row.finished_at });
                else if (skipped)
                    out.push({ task, correct: false, at: row.finished_at });
        }
        for (const p of since ? q.practiceSince.all(userId, subject, since) : q.practiceAll.all(userId, subject)) {
            const task = tasksById.get(p.task_id);
            if (task)
                out.push({ task, correct: p.correct === 1, at: p.at, source: p.source });
        }
        return out;
    };

    const chaptersOf = (answered) => {
        const by = new Map();
        for (const a of answered) {
            const c = by.get(a.task.chapter) || { chapter: a.task.chapter, answered: 0, right: 0 };
            c.answered += 1;
            c.right += a.correct ? 1 : 0;
            by.set(a.task.chapter, c);
        }
        return [...by.values()].map((c) => ({ chapter: c.chapter, percent: Math.round((100 * c.right) / c.answered), answered: c.answered }));
    };

    router.get("/api/eesh/progress", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const rows = q.attempts.all(user.id, subject).filter((r) => r.finished_at !== null);
        const full = rows.filter((r) => r.mode === "full" || r.mode === "random" || (r.mode === "assignment" && r.max_score >= 10));
        const series = full.slice(0, 8).reverse().map((r) => {
            const d = new Date(r.finished_at + UB_OFFSET_MS);
            const label = `${String(d.getUTCMonth() + 1).padStart(2, "0")}/${String(d.getUTCDate()).padStart(2, "0")}`;
            return { label, percent: r.percent, scaled: scaledOf(r.percent) };
        });
        return {
            json: {
                subject,
                series,
                chapters: chaptersOf(answeredTasks(user.id, subject, 0, { skipped: true })),
                counts: {
                    full: full.length,
                    mini: rows.filter((r) => r.mode === "mini").length,
                    playground: q.practiceAll.all(user.id, subject).filter((p) => p.source === "playground").length,
                },
            },
        };
    });

    router.get("/api/eesh/plan", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const now = ctx.now();
        const index = weekIndex(now);
        const start = weekStart(index);
        const rows = q.attempts.all(user.id, subject).filter((r) => r.finished_at !== null);
        const lastFull = rows.find((r) => r.mode === "full" || r.mode === "random");
        const week = rows.filter((r) => r.finished_at >= start);
        const practice = q.practiceSince.all(user.id, subject, start);
        const chapters = chaptersOf(answeredTasks(user.id, subject, 0, { skipped: true })).filter((c) => c.answered > 0).sort((a, b) => a.percent - b.percent);
        const weak = chapters[0];
        const items = [
            { key: "mini", done: Math.min(2, week.filter((r) => r.mode === "mini").length), of: 2 },
            { key: "mistakes", done: Math.min(3, practice.filter((p) => p.source === "review").length), of: 3 },
        ];
        // The playground goal is one of the week's from the start: before any answer names a
        // weakest chapter it asks for tasks of any chapter, so a first paper adds no goal.
        items.push(weak
            ? { key: "weak", chapter: weak.chapter, of: 10,
                done: Math.min(10, answeredTasks(user.id, subject, start).filter((a) => a.task.chapter === weak.chapter).length) }
            : { key: "weak", of: 10, done: 0 });
        items.push({ key: "contest", done: week.some((r) => r.mode === "contest") ? 1 : 0, of: 1 });
        const target = q.target.get(user.id, subject);
        const examDate = examDateAfter(now);
        return {
            json: {
                subject,
                examDate: iso(examDate),
                daysLeft: Math.ceil((examDate - now) / DAY_MS),
                target: target ? target.target : DEFAULT_TARGET,
                ...(lastFull ? { current: { raw: lastFull.score, scaled: scaledOf(lastFull.percent) } } : {}),
                week: { start: iso(start), end: iso(start + 7 * DAY_MS), items },
            },
        };
    });

    router.put("/api/eesh/target", (ctx) => {
        const user = ctx.user();
        const subject = subjectOf(ctx);
        const target = ctx.body.target;
        if (!Number.isInteger(target) || target < 200 || target > 800)
            throw badInput("target", "badTarget");
        return ctx.tx(() => {
            q.setTarget.run(user.id, subject, target);
            return { json: { subject, target } };
        });
    });
}

module.exports = { name: "eesh", migrations, register, grade, examDateAfter };
