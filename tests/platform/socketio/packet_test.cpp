#include "platform/socketio/backoff.h"
#include "platform/socketio/packet.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace platform::socketio {
namespace {

boost::json::value json(std::string_view text)
{
    return boost::json::parse(text);
}

TEST(SocketIoPacket, DecodesEveryPacketShape)
{
    struct Case {
        std::string_view text;
        PacketType type;
        std::string nsp;
        std::optional<std::uint64_t> id;
        std::string_view data; // JSON, empty for none
        int attachments = 0;
    };
    const Case cases[] = {
        {"0", PacketType::Connect, "/", {}, ""}, // shape checked below: needs an object
        {"0{\"sid\":\"a\"}", PacketType::Connect, "/", {}, "{\"sid\":\"a\"}"},
        {"0/chat,{\"sid\":\"a\"}", PacketType::Connect, "/chat", {}, "{\"sid\":\"a\"}"},
        {"1", PacketType::Disconnect, "/", {}, ""},
        {"1/chat,", PacketType::Disconnect, "/chat", {}, ""},
        {"1/chat", PacketType::Disconnect, "/chat", {}, ""},
        {"2[\"hi\"]", PacketType::Event, "/", {}, "[\"hi\"]"},
        {"2[\"hi\",{\"a\":[1,2.0]},null]",
         PacketType::Event,
         "/",
         {},
         "[\"hi\",{\"a\":[1,2.0]},null]"},
        {"212[\"hi\"]", PacketType::Event, "/", 12, "[\"hi\"]"},
        {"2/room,7[\"hi\",1]", PacketType::Event, "/room", 7, "[\"hi\",1]"},
        {"30[]", PacketType::Ack, "/", 0, "[]"},
        {"3123[{\"ok\":true}]", PacketType::Ack, "/", 123, "[{\"ok\":true}]"},
        {"4{\"message\":\"no\",\"data\":{\"code\":\"X\"}}",
         PacketType::ConnectError,
         "/",
         {},
         "{\"message\":\"no\",\"data\":{\"code\":\"X\"}}"},
        {"4\"legacy\"", PacketType::ConnectError, "/", {}, "\"legacy\""},
        {"51-[\"bin\",{\"_placeholder\":true,\"num\":0}]",
         PacketType::BinaryEvent,
         "/",
         {},
         "[\"bin\",{\"_placeholder\":true,\"num\":0}]",
         1},
        {"62-/x,4[{}]", PacketType::BinaryAck, "/x", 4, "[{}]", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        std::string error;
        const auto p = decodePacket(c.text, &error);
        if (c.text == "0") {
            EXPECT_FALSE(p);
            continue;
        }
        ASSERT_TRUE(p) << error;
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(p->nsp, c.nsp);
        EXPECT_EQ(p->id, c.id);
        EXPECT_EQ(p->attachments, c.attachments);
        EXPECT_EQ(p->data, c.data.empty() ? boost::json::value() : json(c.data));
    }
}

TEST(SocketIoPacket, RejectsMalformedPackets)
{
    const std::string deep = "2[\"x\"," + std::string(5000, '[') + std::string(5000, ']') + "]";
    const std::string_view cases[] = {
        "",
        "7",
        "x[\"a\"]",
        "2",    // event without payload
        "2[]",  // event without a name
        "2[1]", // name not a string
        "2{\"a\":1}",
        "2[\"a\"",   // cut short
        "2[\"a\"]x", // trailing garbage
        "2[\"a\",]",
        "2999999999999999999999[\"a\"]", // id past any counter
        "3[1]",                          // ack without id
        "31{}",                          // ack payload not an array
        "1{}",                           // disconnect with payload
        "4[1]",                          // connect error of the wrong shape
        "41",                            // connect error with an id
        "0[]",
        "5[\"bin\"]", // binary without attachment count
        "51[\"bin\"]",
        "2/chat[\"a\"]", // namespace never ends: all of it is the name, no payload
        deep,            // nesting past the parser's depth limit
        "51342422433-[[]]",          // an attachment count past any real packet
        "31[42224e14112424]",        // a number past double range (would be written "Infinity")
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(std::string(text.substr(0, 40)));
        std::string error;
        EXPECT_FALSE(decodePacket(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SocketIoPacket, EncodesWhatItDecodes)
{
    const std::string_view texts[] = {"0/a,{\"token\":\"t\"}",
                                      "0",
                                      "1",
                                      "2[\"e\",{\"k\":[1,true]}]",
                                      "2/a,5[\"e\"]",
                                      "37[null]",
                                      "62-/a,4[{\"_placeholder\":true,\"num\":0}]"};
    for (const auto& text : texts) {
        Packet p;
        if (text == "0") {
            p = Packet{PacketType::Connect, "/", {}, {}, 0};
        } else {
            auto decoded = decodePacket(text);
            ASSERT_TRUE(decoded) << text;
            p = *decoded;
        }
        EXPECT_EQ(encodePacket(p), text);
    }
}

TEST(SocketIoPacket, DecodesEngineOpen)
{
    const auto open = decodeOpen(
        R"({"sid":"abc","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, "abc");
    EXPECT_EQ(open->pingIntervalMs, 25000);
    EXPECT_EQ(open->pingTimeoutMs, 20000);
    EXPECT_EQ(open->maxPayload, 1000000);
    for (std::string_view bad : {"", "[]", R"({"sid":"a","pingInterval":1})",
                                 R"({"sid":1,"pingInterval":1,"pingTimeout":1})",
                                 R"({"sid":"a","pingInterval":0,"pingTimeout":1})",
                                 R"({"sid":"a","pingInterval":"1","pingTimeout":1})"})
        EXPECT_FALSE(decodeOpen(bad)) << bad;
    // The watchdog arms interval + timeout: a server's huge numbers are clamped, not summed
    // into an overflow or a wait of centuries.
    const struct {
        const char* interval;
        const char* timeout;
        std::int64_t intervalMs;
        std::int64_t timeoutMs;
    } clamped[] = {
        {"9223372036854775807", "9223372036854775807", kMaxPingMs, kMaxPingMs},
        {"3000000000", "20000", kMaxPingMs, 20000},
        {"600000", "600001", 600000, kMaxPingMs},
    };
    for (const auto& row : clamped) {
        const auto o = decodeOpen(std::string(R"({"sid":"a","pingInterval":)") + row.interval
                                  + R"(,"pingTimeout":)" + row.timeout + "}");
        ASSERT_TRUE(o) << row.interval;
        EXPECT_EQ(o->pingIntervalMs, row.intervalMs) << row.interval;
        EXPECT_EQ(o->pingTimeoutMs, row.timeoutMs) << row.timeout;
    }
    EXPECT_FALSE(decodeEngineFrame(""));
    EXPECT_FALSE(decodeEngineFrame("7"));
    const auto frame = decodeEngineFrame("42[\"a\"]");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, EngineType::Message);
    EXPECT_EQ(frame->payload, "2[\"a\"]");
}

TEST(SocketIoBackoff, DoublesSpreadsAndCaps)
{
    // Each draw: the spread is floor(r × 0.5 × base); the draw's first decimal digit picks the
    // sign (even: shorter).
    struct Case {
        double random;
        std::int64_t expectedMs;
    };
    const Case cases[] = {
        {0.0, 1000},  // attempt 1: base 1000, no spread
        {0.5, 2500},  // attempt 2: base 2000, +500 (digit 5 is odd)
        {0.2, 3600},  // attempt 3: base 4000, −400
        {0.99, 5000}, // attempt 4: base 8000, +3960, capped
        {0.8, 5000},  // attempt 5: base 16000 − 6400, still over the cap
    };
    std::size_t draw = 0;
    Backoff backoff({}, [&] { return cases[draw].random; });
    for (; draw < std::size(cases); ++draw)
        EXPECT_EQ(backoff.next().count(), cases[draw].expectedMs) << "attempt " << draw + 1;
    EXPECT_EQ(backoff.attempts(), 5);
    backoff.reset();
    draw = 0;
    EXPECT_EQ(backoff.next().count(), 1000);

    Backoff real;
    for (int i = 0; i < 200; ++i) {
        const auto ms = real.next().count();
        EXPECT_GE(ms, i == 0 ? 500 : 1000);
        EXPECT_LE(ms, i == 0 ? 1500 : 5000);
    }
}

} // namespace
} // namespace platform::socketio
