// The small HTTP layer every area shares: routes with path parameters, JSON bodies read within a
// limit, answers and the one error shape the app reads ({error, code}, plus `field` for input).
"use strict";

const { messageFor } = require("./messages");

// A refusal with a status the client gets to see. `text` is a message key (see messages.js) or a
// plain text; `code` a stable machine-readable code; `extra` more fields of the body, `headers`
// headers of the answer.
class ApiError extends Error {
    constructor(status, code, text, extra = {}, headers = {}) {
        super(text || code);
        this.status = status;
        this.code = code;
        this.text = text;
        this.extra = extra;
        this.headers = headers;
    }
}

const badInput = (field, text = "badInput") => new ApiError(400, "BAD_INPUT", text, { field });

// Reads the request body as bytes, refusing it past `limit` bytes (413) without buffering more.
function readBody(req, limit) {
    return new Promise((resolve, reject) => {
        const declared = Number(req.headers["content-length"]);
        if (Number.isFinite(declared) && declared > limit) {
            reject(new ApiError(413, "TOO_LARGE", "tooLarge"));
            req.resume();
            return;
        }
        const chunks = [];
        let size = 0;
        let failed = false;
        req.on("data", (chunk) => {
            if (failed)
                return;
            size += chunk.length;
            if (size > limit) {
                failed = true;
                reject(new ApiError(413, "TOO_LARGE", "tooLarge"));
                return;
            }
            chunks.push(chunk);
        });
        req.on("end", () => {
            if (!failed)
                resolve(Buffer.concat(chunks));
        });
        req.on("error", (err) => {
            if (!failed) {
                failed = true;
                reject(err);
            }
        });
    });
}

// The body as a JSON object; an empty body reads as {}. Anything else is a 400.
async function readJsonObject(req, limit) {
    const bytes = await readBody(req, limit);
    if (bytes.length === 0)
        return {};
    let value;
    try {
        value = JSON.parse(bytes.toString("utf8"));
    } catch {
        throw new ApiError(400, "BAD_JSON", "badJson");
    }
    if (value === null || typeof value !== "object" || Array.isArray(value))
        throw new ApiError(400, "BAD_JSON", "badJson");
    return value;
}

function sendJson(res, status, value, headers = {}) {
    const body = Buffer.from(JSON.stringify(value));
    res.writeHead(status, {
        "Content-Type": "application/json; charset=utf-8",
        "Content-Length": body.length,
        "Cache-Control": "no-store",
        ...headers,
    });
    res.end(body);
}

function sendBytes(res, status, bytes, headers = {}) {
    res.writeHead(status, { "Content-Length": bytes.length, ...headers });
    res.end(res.req && res.req.method === "HEAD" ? undefined : bytes);
}

function sendError(res, err, locale) {
    const body = { error: messageFor(err.text || err.code, locale), code: err.code, ...err.extra };
    sendJson(res, err.status, body, err.headers || {});
}

// Routes: "GET /api/me/progress/complete/:activityId" style patterns. A parameter takes one
// path segment, percent-decoded.
class Router {
    constructor() {
        this.routes = [];
    }

    add(method, pattern, handler, options = {}) {
        const names = [];
        const source = pattern
            .split("/")
            .map((part) => {
                if (part.startsWith(":")) {
                    names.push(part.slice(1));
                    return "([^/]+)";
                }
                return part.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
            })
            .join("/");
        this.routes.push({ method, regex: new RegExp(`^${source}$`), names, handler, options });
    }

    get(pattern, handler, options) { this.add("GET", pattern, handler, options); }
    post(pattern, handler, options) { this.add("POST", pattern, handler, options); }
    put(pattern, handler, options) { this.add("PUT", pattern, handler, options); }
    patch(pattern, handler, options) { this.add("PATCH", pattern, handler, options); }
    delete(pattern, handler, options) { this.add("DELETE", pattern, handler, options); }

    // {route, params} for the method and path; {allowed: [...]} when only the method is wrong.
    match(method, path) {
        const allowed = [];
        for (const route of this.routes) {
            const m = route.regex.exec(path);
            if (!m)
                continue;
            const wanted = method === "HEAD" ? "GET" : method;
            if (route.method !== wanted) {
                allowed.push(route.method);
                continue;
            }
            const params = {};
            try {
                route.names.forEach((name, i) => { params[name] = decodeURIComponent(m[i + 1]); });
            } catch {
                throw new ApiError(400, "BAD_PATH", "badPath");
            }
            return { route, params };
        }
        return allowed.length ? { allowed } : null;
    }
}

module.exports = { ApiError, badInput, readBody, readJsonObject, sendJson, sendBytes, sendError, Router };
