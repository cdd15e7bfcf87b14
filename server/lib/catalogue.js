// The activities the app lists and the badges and stickers it gives, read from the data files the
// app ships (assets/data/ for chemistry, assets/data/bio/ for biology, which the content area also
// serves as the biology pack). The server accepts completions of these activities only and grants
// the rewards by the rules of badges.json and stickers.json, the table the app reads as well.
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

// {activities: Map id -> {id, topicId, subject, stars, finishable}, badges, stickers}
function loadCatalogue(assetsDir) {
    const activities = new Map();
    const badges = [];
    const stickers = [];
    for (const subject of SUBJECTS) {
        const dir = path.join(assetsDir, "data", subject.folder);
        const contents = readRows(path.join(dir, "activity_content.json")) || {};
        for (const row of readRows(path.join(dir, "activities.json")) || []) {
            if (!row || typeof row._id !== "string" || activities.has(row._id))
                continue;
            const topicId = refOf(row.topic);
            // What the app can play to its end: content of its own, or a game built into the app.
            const finishable = Object.prototype.hasOwnProperty.call(contents, row._id) || row.type === "game";
            activities.set(row._id, { id: row._id, topicId, subject: subjectOfId(row._id), stars: STARS_PER_ACTIVITY, finishable });
        }
        // A further subject's rows are that subject's rewards unless they name one.
        const own = (row) => (subject.idPrefix && row.subject === undefined ? { ...row, subject: subject.id } : row);
        for (const row of readRows(path.join(dir, "badges.json")) || [])
            badges.push(own(row));
        for (const row of readRows(path.join(dir, "stickers.json")) || [])
            stickers.push(own(row));
    }
    return { activities, badges, stickers };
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
