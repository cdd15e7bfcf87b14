// The activities and topics the app lists and the badges and stickers it gives, read from the data
// files the app ships (assets/data/ for chemistry, assets/data/bio/ for biology, which the content
// area also serves as the biology pack). The server accepts completions of the activities the app
// can play to their end only, topic tests of the topics that have one, and grants the rewards by
// the rules of badges.json and stickers.json, the table the app reads as well.
//
// What a topic holds is the catalogue's own word: an activity row with "playable": false (content
// the app cannot play yet, a page still being written) is listed nowhere, counts toward no topic
// and cannot be finished. The app reads the same field, and its tests check it against the games
// the app builds for every row.
"use strict";

const fs = require("fs");
const path = require("path");

// Each subject's folder under assets/data/ and the prefix of its ids; ids without one are
// chemistry's, as in the app.
const SUBJECTS = [
    { id: "chem", folder: "", idPrefix: null },
    { id: "bio", folder: "bio", idPrefix: "bio-" },
];
// Every finished activity gives one star.
const STARS_PER_ACTIVITY = 1;
// A topic test asks at most this many of its quizzes' questions.
const TOPIC_TEST_LIMIT = 10;

function subjectOfId(id) {
    const own = SUBJECTS.find((s) => s.idPrefix && id.startsWith(s.idPrefix));
    return (own || SUBJECTS[0]).id;
}

function readRows(file) {
    let text;
    try {
        text = fs.readFileSync(file, "utf8");
    } catch (err) {
        if (err.code === "ENOENT")
            return null;
        throw err;
    }
    return JSON.parse(text);
}

const refOf = (value) => (typeof value === "string" ? value
    : value && typeof value === "object" && typeof value._ref === "string" ? value._ref : null);

// Whether the app can play an activity row to its end.
const playableRow = (row) => row.playable !== false;

// The questions a quiz's content holds, as the topic test draws on them.
function quizQuestionCount(content) {
    if (!content || content.kind !== "quiz" || !Array.isArray(content.questions))
        return 0;
    return content.questions.filter((q) => q && typeof q === "object").length;
}

// {activities: Map id -> {id, topicId, subject, stars, finishable},
//  topics: Map id -> {id, subject, testTotal}, badges, stickers}
// A topic's testTotal is the most questions its test can ask: its quizzes' questions up to the
// limit, 0 for a topic without a test.
function loadCatalogue(assetsDir) {
    const activities = new Map();
    const topics = new Map();
    const badges = [];
    const stickers = [];
    for (const subject of SUBJECTS) {
        const dir = path.join(assetsDir, "data", subject.folder);
        const contents = readRows(path.join(dir, "activity_content.json")) || {};
        for (const row of readRows(path.join(dir, "topics.json")) || []) {
            if (row && typeof row._id === "string" && !topics.has(row._id))
                topics.set(row._id, { id: row._id, subject: subject.id, testTotal: 0 });
        }
        for (const row of readRows(path.join(dir, "activities.json")) || []) {
            if (!row || typeof row._id !== "string" || activities.has(row._id))
                continue;
            const topicId = refOf(row.topic);
            const finishable = playableRow(row);
            activities.set(row._id, { id: row._id, topicId, subject: subjectOfId(row._id), stars: STARS_PER_ACTIVITY, finishable });
            const topic = topicId === null ? undefined : topics.get(topicId);
            if (topic && finishable && row.type === "quiz")
                topic.testTotal = Math.min(TOPIC_TEST_LIMIT, topic.testTotal + quizQuestionCount(contents[row._id]));
        }
        // A further subject's rows are that subject's rewards unless they name one.
        const own = (row) => (subject.idPrefix && row.subject === undefined ? { ...row, subject: subject.id } : row);
        for (const row of readRows(path.join(dir, "badges.json")) || [])
            badges.push(own(row));
        for (const row of readRows(path.join(dir, "stickers.json")) || [])
            stickers.push(own(row));
    }
    return { activities, topics, badges, stickers };
}

// The counts the rules look at, for a subject or (none) for every subject.
function tallyOf(catalogue, completed, streakDays) {
    const done = new Set(completed.map((c) => c.activityId));
    const topics = new Map(); // topic id -> its finishable activity ids
    for (const a of catalogue.activities.values()) {
        if (!a.finishable || a.topicId === null)
            continue;
        if (!topics.has(a.topicId))
            topics.set(a.topicId, []);
        topics.get(a.topicId).push(a.id);
    }
    const counts = new Map();
    return (subject) => {
        const key = subject || "";
        if (counts.has(key))
            return counts.get(key);
        const mine = subject ? completed.filter((c) => subjectOfId(c.activityId) === subject) : completed;
        const c = {
            stars: mine.reduce((sum, x) => sum + x.stars, 0),
            activities: mine.length,
            streakDays,
            topicsCompleted: 0,
            topicsTotal: 0,
        };
        for (const [topicId, ids] of topics) {
            if (subject && subjectOfId(topicId) !== subject)
                continue;
            c.topicsTotal += 1;
            if (ids.every((id) => done.has(id)))
                c.topicsCompleted += 1;
        }
        counts.set(key, c);
        return c;
    };
}

function badgeEarned(badge, counts) {
    const c = counts(badge.subject);
    const target = Number.isInteger(badge.criteriaValue) ? badge.criteriaValue : 0;
    switch (badge.unlockCriteria) {
    case "firstStar": return c.stars >= 1;
    case "starsMilestone": return c.stars >= target;
    case "topicsMilestone": return c.topicsCompleted >= target;
    case "streakMilestone": return c.streakDays >= target;
    case "activityMilestone": return c.activities >= target;
    // A badge for every topic needs a topic to complete.
    case "allTopics": return c.topicsTotal >= 1 && c.topicsCompleted >= c.topicsTotal;
    default: return false;
    }
}

// The badge and sticker slugs that `completed` ([{activityId, stars}], checked against the
// catalogue) and a streak of `streakDays` earn.
function earnedRewards(catalogue, completed, streakDays) {
    const counts = tallyOf(catalogue, completed, streakDays);
    const unlockAt = (s) => (Number.isInteger(s.unlockAtStars) ? s.unlockAtStars : 0);
    return {
        badges: catalogue.badges.filter((b) => typeof b.slug === "string" && badgeEarned(b, counts)).map((b) => b.slug),
        stickers: catalogue.stickers.filter((s) => typeof s.slug === "string" && counts(s.subject).stars >= unlockAt(s))
            .map((s) => s.slug),
    };
}

module.exports = { loadCatalogue, earnedRewards, subjectOfId, STARS_PER_ACTIVITY };
