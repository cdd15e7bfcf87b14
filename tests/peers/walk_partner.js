#!/usr/bin/env node
// A second learner for trying the app by hand against the local server: it signs up (or in) as
// "Номин", becomes the friend of the learner given by e-mail, stays online, accepts every race
// invitation and plays the race (rolls on its turn, answers its questions), and writes a message
// in the global chat room when asked to and once a message of the other learner arrives there.
//
//   node tests/peers/walk_partner.js --server http://127.0.0.1:47210 --friend learner@zirvel.test
//
// Lines on stdin: "say TEXT" writes TEXT in the global room; "quit" leaves.
"use strict";

const path = require("path");
const readline = require("readline");
const { io } = require(path.join(__dirname, "../../server/node_modules/socket.io-client"));

function argument(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const server = argument("--server", "http://127.0.0.1:47210");
const friendEmail = argument("--friend", "learner@zirvel.test");
const friendPassword = argument("--friend-password", "learner123");
const me = { email: "partner@zirvel.test", password: "partner123", name: "Номин", role: "student", birthYear: 2011 };

async function call(method, route, { token, body } = {}) {
    const res = await fetch(server + route, {
        method,
        headers: { "Content-Type": "application/json", ...(token ? { Authorization: `Bearer ${token}` } : {}) },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await res.text();
    return { status: res.status, json: text ? JSON.parse(text) : {} };
}

async function signIn(account) {
    const login = await call("POST", "/api/auth/login", { body: { email: account.email, password: account.password } });
    if (login.status === 200)
        return login.json.token;
    const reg = await call("POST", "/api/auth/register", { body: account });
    if (reg.status !== 201)
        throw new Error(`sign-up of ${account.email} answered ${reg.status} ${JSON.stringify(reg.json)}`);
    return reg.json.token;
}

// Friends already, or made so now: a request by the other learner's friend code, accepted by them.
async function befriend(token, friendToken) {
    const code = (await call("GET", "/api/me/friends", { token: friendToken })).json.friendCode;
    const sent = await call("POST", "/api/me/friends/request", { token, body: { code } });
    if (sent.json.requestId)
        await call("POST", `/api/me/friends/request/${sent.json.requestId}/respond`, { token: friendToken, body: { accept: true } });
}

function log(line) {
    process.stdout.write(`partner: ${line}\n`);
}

async function main() {
    const token = await signIn(me);
    const friendToken = await signIn({ email: friendEmail, password: friendPassword });
    await befriend(token, friendToken);
    const myId = (await call("GET", "/api/me", { token })).json.user._id;
    log(`signed in as ${me.email} (${myId}), friends with ${friendEmail}`);

    const socket = io(server, { transports: ["websocket"], auth: { token } });
    const ask = (event, payload) => new Promise((resolve) => socket.emit(event, payload, resolve));
    const say = async (text) => {
        const ack = await ask("room:send", { room: "global", text });
        log(`said "${text}": ${ack && ack.ok ? "sent" : JSON.stringify(ack)}`);
    };
    let answeredOnce = false;

    socket.on("connect", async () => {
        log("online");
        await ask("room:join", { room: "global" });
    });
    socket.on("connect_error", (e) => log(`cannot connect: ${e.message}`));
    socket.on("race:invited", async (invite) => {
        log(`race invitation ${invite.inviteId} from ${invite.from && invite.from.name}`);
        log(`accepted: ${JSON.stringify(await ask("race:invite_respond", { inviteId: invite.inviteId, accept: true }))}`);
    });
    socket.on("race:turn", async (turn) => {
        if (turn.turnUserId !== myId)
            return;
        setTimeout(async () => log(`rolled: ${JSON.stringify(await ask("race:roll", { raceId: turn.raceId }))}`), 1200);
    });
    socket.on("race:question", (q) => {
        if (q.userId !== myId)
            return;
        setTimeout(async () => log(`answered: ${JSON.stringify(await ask("race:answer", { raceId: q.raceId, choice: 0 }))}`), 1500);
    });
    socket.on("race:end", (end) => log(`race over, won by ${end.winnerUserId}`));
    socket.on("room:message", (message) => {
        log(`heard in ${message.room || "a room"}: ${message.text}`);
        if (!answeredOnce && message.fromUserId !== myId) {
            answeredOnce = true;
            setTimeout(() => say("Сайн уу! Би ч бас энд байна 👋"), 1500);
        }
    });

    readline.createInterface({ input: process.stdin }).on("line", (line) => {
        if (line.startsWith("say "))
            say(line.slice(4));
        else if (line.trim() === "quit")
            process.exit(0);
    });
}

main().catch((e) => {
    process.stderr.write(`partner: ${e.stack || e}\n`);
    process.exit(1);
});
