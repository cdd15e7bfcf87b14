// Every refusal the duel handlers can answer carries a code, and each code is one the app names
// in its own words (in the learner's language): the server's message is Mongolian, so a code the
// app does not know would leave a learner of another language a general text at best.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");

const SERVER = path.join(__dirname, "..");
const APP = path.join(SERVER, "..", "app");
const SOURCES = [
    "areas/duels.js",
    "realtime/guarded.js",
    ...fs.readdirSync(path.join(SERVER, "realtime", "duels")).filter((f) => f.endsWith(".js"))
        .map((f) => `realtime/duels/${f}`),
];
// A request of a wrong shape is the app's own fault: its general text is the right one.
const GENERAL = new Set(["BAD_REQUEST"]);

function serverRefusals() {
    const codes = new Map();
    const missing = [];
    for (const rel of SOURCES) {
        const lines = fs.readFileSync(path.join(SERVER, rel), "utf8").split("\n");
        lines.forEach((line, i) => {
            for (const m of line.matchAll(/refusal\(\s*"([A-Z_]+)"|code: "([A-Z_]+)"/g))
                codes.set(m[1] || m[2], `${rel}:${i + 1}`);
            if (/ok: false/.test(line) && !/code: "[A-Z_]+"/.test(line) && !/=>\s*\(\{\s*ok: false, code,/.test(line))
                missing.push(`${rel}:${i + 1}`);
        });
    }
    return { codes, missing };
}

function appCodes() {
    const known = new Set();
    for (const rel of ["state/duel/duel_events.cpp", "core/services/refusal_text.cpp"])
        for (const m of fs.readFileSync(path.join(APP, rel), "utf8").matchAll(/\{"([A-Z_]+)",\s*u"/g))
            known.add(m[1]);
    return known;
}

test("every duel refusal carries a code the app shows in its own words", () => {
    const { codes, missing } = serverRefusals();
    assert.deepEqual(missing, [], "refusals without a code");
    assert.ok(codes.size >= 20, `only ${codes.size} codes found: the sources moved?`);
    const known = appCodes();
    const unknown = [...codes].filter(([code]) => !known.has(code) && !GENERAL.has(code))
        .map(([code, where]) => `${code} (${where})`);
    assert.deepEqual(unknown, []);
});
