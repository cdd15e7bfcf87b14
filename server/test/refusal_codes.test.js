// Every refusal the chat, friends, race and sign-in handlers can answer carries a code, and each
// code is one the app names in its own words (in the learner's language): the server words its
// messages in Mongolian, so a code the app does not know leaves a learner of another language
// only the app's general text.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");

const SERVER = path.join(__dirname, "..");
const APP = path.join(SERVER, "..", "app");
// What every request may meet, and a request of a wrong shape, which is the app's own fault: its
// general text is the right one.
const SHARED_APP = ["core/services/refusal_text.cpp"];
const GENERAL = new Set(["BAD_REQUEST"]);

// Each area: the server sources that answer it, the app sources that name its codes, and the
// codes the app never words for a learner (values only a faulty app sends, a picture it fetches).
const AREAS = {
    chat: {
        server: ["areas/chat.js", "realtime/chat_rules.js", "realtime/guarded.js"],
        app: ["state/chat/chat_core.cpp"],
    },
    friends: { server: ["areas/people.js"], app: ["features/people/friends_rules.cpp"] },
    race: {
        server: ["areas/races.js", "realtime/races.js"],
        app: ["state/race/race_controller.cpp"],
        general: ["BAD_GOAL", "BAD_THEME"],
    },
    "sign-in": {
        server: ["areas/accounts.js"],
        app: ["state/auth_controller.cpp"],
        general: ["NOT_FOUND"],  // a missing avatar picture
    },
};

const CODE = /refusal(?:With)?\(\s*"([A-Z_]+)"|refuse\(\s*ack,\s*"([A-Z_]+)"|code: "([A-Z_]+)"|ApiError\(\s*\d+,\s*"([A-Z_]+)"/g;

function serverRefusals(sources) {
    const codes = new Map();
    const missing = [];
    for (const rel of sources) {
        const lines = fs.readFileSync(path.join(SERVER, rel), "utf8").split("\n");
        lines.forEach((line, i) => {
            for (const m of line.matchAll(CODE))
                codes.set(m.slice(1).find(Boolean), `${rel}:${i + 1}`);
            if (/ok: false/.test(line) && !/code[:,]/.test(line))
                missing.push(`${rel}:${i + 1}`);
        });
    }
    return { codes, missing };
}

function appCodes(sources) {
    const known = new Set();
    for (const rel of [...sources, ...SHARED_APP])
        for (const m of fs.readFileSync(path.join(APP, rel), "utf8").matchAll(/\{"([A-Z_]+)",\s*u"/g))
            known.add(m[1]);
    return known;
}

for (const [area, { server, app, general = [] }] of Object.entries(AREAS)) {
    test(`every ${area} refusal carries a code the app shows in its own words`, () => {
        const { codes, missing } = serverRefusals(server);
        assert.deepEqual(missing, [], "refusals without a code");
        assert.ok(codes.size >= 3, `only ${codes.size} codes found: the sources moved?`);
        const known = appCodes(app);
        const unknown = [...codes]
            .filter(([code]) => !known.has(code) && !GENERAL.has(code) && !general.includes(code))
            .map(([code, where]) => `${code} (${where})`);
        assert.deepEqual(unknown, []);
    });
}
