// The server's areas, in the order their tables are made (an area's tables may refer to those of
// an area before it). A new area is a module beside these, exporting {name, migrations?,
// register(server), start?(server), stop?(server)}: register adds its routes to server.router and, for the
// realtime channel, its handlers to server.realtimeHandlers.
"use strict";

module.exports = [
    require("./accounts"),
    require("./config"),
    require("./progress"),
    require("./content"),
    require("./events"),
    require("./exams"),
    require("./eesh"),
    require("./assistant"),
    require("./people"),
    require("./chat"),
    require("./duels"),
    require("./races"),
    require("./tournaments"),
    require("./feedback"),
    require("./notices"),
];
