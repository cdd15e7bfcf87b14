// Password hashes: scrypt with a random salt per password, stored with their cost parameters
// ("scrypt$N$r$p$salt$hash", base64 parts) so the cost can be raised later without breaking old
// hashes.
"use strict";

const crypto = require("crypto");
const { ApiError } = require("./http_kit");

const COST = { N: 1 << 15, r: 8, p: 1 };
const KEY_LENGTH = 64;
// The longest password taken: scrypt reads all of it, and nobody types more.
const MAX_PASSWORD_BYTES = 1024;

// Hashes run on libuv's worker threads (main.js sizes the pool to the machine). Past a bounded
// number waiting their turn a sign-in is answered "busy, try again in a second" at once rather
// than kept waiting longer than a client would.
const POOL_SIZE = Number(process.env.UV_THREADPOOL_SIZE) || 4;
const DEFAULT_QUEUE = POOL_SIZE * 128;
let queueLimit = DEFAULT_QUEUE;
let pending = 0;

// For tests: how many hashes may wait at once (no argument: the default).
function setQueueLimit(limit = DEFAULT_QUEUE) {
    queueLimit = limit;
}

function scrypt(password, salt, { N, r, p }) {
    if (pending >= queueLimit)
        return Promise.reject(new ApiError(503, "BUSY", "busy", {}, { "Retry-After": "1" }));
    ++pending;
    return new Promise((resolve, reject) => {
        crypto.scrypt(password, salt, KEY_LENGTH, { N, r, p, maxmem: 256 * N * r + (1 << 20) }, (err, key) => {
            --pending;
            if (err)
                reject(err);
            else
                resolve(key);
        });
    });
}

async function hashPassword(password) {
    const salt = crypto.randomBytes(16);
    const key = await scrypt(password, salt, COST);
    return ["scrypt", COST.N, COST.r, COST.p, salt.toString("base64"), key.toString("base64")].join("$");
}

// False for a wrong password and for a stored text that is no hash of ours.
async function verifyPassword(password, stored) {
    const parts = typeof stored === "string" ? stored.split("$") : [];
    if (parts.length !== 6 || parts[0] !== "scrypt")
        return false;
    const [N, r, p] = parts.slice(1, 4).map(Number);
    if (![N, r, p].every(Number.isInteger) || N > (1 << 20) || r > 32 || p > 16)
        return false;
    const expected = Buffer.from(parts[5], "base64");
    const key = await scrypt(password, Buffer.from(parts[4], "base64"), { N, r, p });
    return expected.length === key.length && crypto.timingSafeEqual(expected, key);
}

// A hash to check against when there is no account, so that a sign-in takes as long whether or
// not the e-mail has an account.
let decoy = null;
async function burnTime(password) {
    if (!decoy)
        decoy = await hashPassword("decoy password");
    await verifyPassword(password, decoy);
}

module.exports = { hashPassword, verifyPassword, burnTime, setQueueLimit, MAX_PASSWORD_BYTES, POOL_SIZE };
