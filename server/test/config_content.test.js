"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const { test } = require("node:test");
const { startServer, tempDir } = require("./helpers");
const { isWinter } = require("../areas/config");

const REPO_ASSETS = path.resolve(__dirname, "../../assets");

test("usage events are taken without being kept; a wrong shape is refused", async (t) => {
    const { call } = await startServer(t);
    assert.equal((await call("POST", "/api/events", { body: { events: [{ name: "login" }] } })).status, 204);
    for (const body of [{}, { events: "x" }, { events: [1] }])
        assert.equal((await call("POST", "/api/events", { body })).status, 400, JSON.stringify(body));
});

test("the remote configuration opens both subjects and lists no lab videos", async (t) => {
    const { call } = await startServer(t);
    const res = await call("GET", "/api/config?platform=windows&locale=mn");
    assert.equal(res.status, 200);
    assert.deepEqual(res.json.subjects, ["chem", "bio"]);
    assert.deepEqual(res.json.labReels, {});
    assert.equal(res.json.winterTheme, true, "the test clock stands in December");
    assert.equal(res.json.newYearTheme, true);
    for (const [date, winter] of [["2026-12-01", true], ["2027-02-28", true], ["2027-03-01", false], ["2026-07-15", false]])
        assert.equal(isWinter(Date.parse(date)), winter, date);
});

// The SHA-256 of the plain bytes behind one manifest entry, fetched from the CDN as the app does.
async function fetchEntry(base, [hash, size, name, gzip]) {
    const res = await fetch(base + name);
    assert.equal(res.status, 200, name);
    let bytes = Buffer.from(await res.arrayBuffer());
    assert.equal(res.headers.get("content-encoding"), null, "the app inflates gzip files itself");
    if (gzip === 1)
        bytes = zlib.gunzipSync(bytes);
    assert.equal(bytes.length, size, name);
    assert.equal(crypto.createHash("sha256").update(bytes).digest("hex"), hash, name);
    return bytes;
}

test("the biology pack lists the repository's biology files, each served under its hash", async (t) => {
    const { call, server } = await startServer(t);
    const res = await call("GET", "/api/content/manifest?subject=bio&schema=3&lang=mn");
    assert.equal(res.status, 200);
    const m = res.json;
    assert.equal(m.subject, "bio");
    assert.equal(m.schema, 3);
    assert.ok(!Number.isNaN(Date.parse(m.publishedAt)));
    assert.equal(m.base, `${server.origin}/content/bio/`);
    const paths = Object.keys(m.files);
    assert.ok(paths.includes("assets/data/bio/activities.json"));
    assert.ok(paths.some((p) => p.startsWith("assets/images/bio/")));
    // The biology picture-puzzle duel starts only once its twelve pictures are on the device.
    for (let i = 1; i <= 12; ++i)
        assert.ok(paths.includes(`assets/images/bio/puzzles/bio-puzzle-${String(i).padStart(2, "0")}.jpg`), `puzzle picture ${i}`);
    assert.ok(paths.every((p) => /^assets\/(data\/bio|data\/[a-z]{2}\/bio|images\/bio)\//.test(p) && !p.includes("..")), paths.join());
    for (const [assetPath, entry] of Object.entries(m.files)) {
        assert.match(entry[0], /^[0-9a-f]{64}$/);
        assert.match(entry[2], /^[A-Za-z0-9._-]{1,200}$/);
        const bytes = await fetchEntry(m.base, entry);
        assert.deepEqual(bytes, fs.readFileSync(path.join(REPO_ASSETS, assetPath.slice("assets/".length))), assetPath);
    }
    assert.ok(Object.values(m.files).some((e) => e[3] === 1), "text files go compressed");

    // The same manifest again: the entity tag spares the body.
    const etag = res.headers.get("etag");
    const again = await fetch(`${server.origin}/api/content/manifest?subject=bio&schema=3&lang=mn`, { headers: { "If-None-Match": etag } });
    assert.equal(again.status, 304);
});

test("manifest requests the server has no pack for, or cannot read, are told apart", async (t) => {
    const { call, server } = await startServer(t);
    const cases = [
        ["subject=chem&schema=3&lang=mn", 404, "NO_UPDATE"],
        ["subject=bio&schema=2&lang=mn", 404, "NO_PACK"],
        ["subject=geo&schema=3&lang=mn", 404, "NO_UPDATE"],
        ["schema=3&lang=mn", 400, "BAD_SUBJECT"],
        ["subject=BIO!&schema=3", 400, "BAD_SUBJECT"],
        ["subject=bio&schema=3&lang=../../etc", 400, "BAD_LANG"],
    ];
    for (const [query, status, code] of cases) {
        const res = await call("GET", `/api/content/manifest?${query}`);
        assert.equal(res.status, status, query);
        assert.equal(res.json.code, code, query);
    }
    for (const name of ["nothing.json", "..%2F..%2Fpackage.json", "%2e%2e"])
        assert.equal((await fetch(`${server.origin}/content/bio/${name}`)).status, 404, name);
    assert.equal((await fetch(`${server.origin}/content/chem/x`)).status, 404);
});

test("a pack keeps its publication time across restarts until its files change", async (t) => {
    const assets = tempDir("zirvel-assets-");
    fs.mkdirSync(path.join(assets, "data", "bio"), { recursive: true });
    fs.mkdirSync(path.join(assets, "data", "en", "bio"), { recursive: true });
    fs.writeFileSync(path.join(assets, "data", "bio", "topics.json"), "[]");
    fs.writeFileSync(path.join(assets, "data", "en", "bio", "topics.json"), "[\"en\"]");
    const dataDir = tempDir();
    const manifest = async (now, lang = "mn") => {
        const { call, server } = await startServer(null, { dataDir, now, server: { assetsDir: assets } });
        const res = await call("GET", `/api/content/manifest?subject=bio&schema=3&lang=${lang}`);
        await server.close();
        return res.json;
    };
    const first = await manifest(Date.parse("2026-12-01T00:00:00Z"));
    assert.equal(first.publishedAt, "2026-12-01T00:00:00.000Z");
    assert.deepEqual(Object.keys(first.files), ["assets/data/bio/topics.json"], "another language's copy stays out");
    assert.deepEqual(Object.keys((await manifest(Date.parse("2026-12-02T00:00:00Z"), "en")).files),
        ["assets/data/bio/topics.json", "assets/data/en/bio/topics.json"]);
    assert.equal((await manifest(Date.parse("2026-12-05T00:00:00Z"))).publishedAt, first.publishedAt);
    fs.writeFileSync(path.join(assets, "data", "bio", "topics.json"), "[1]");
    assert.equal((await manifest(Date.parse("2026-12-09T00:00:00Z"))).publishedAt, "2026-12-09T00:00:00.000Z");
});
