#include "platform/socketio/packet.h"

#include <algorithm>
#include <cmath>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace platform::socketio {

namespace {

bool fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits at `pos`; at most 15 of them so the number cannot overflow.
std::optional<std::uint64_t> readNumber(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    std::uint64_t n = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        if (pos - start == 15)
            return std::nullopt;
        n = n * 10 + std::uint64_t(text[pos] - '0');
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return n;
}

bool allFinite(const boost::json::value& v)
{
    switch (v.kind()) {
    case boost::json::kind::double_:
        return std::isfinite(v.get_double());
    case boost::json::kind::array:
        for (const auto& item : v.get_array())
            if (!allFinite(item))
                return false;
        return true;
    case boost::json::kind::object:
        for (const auto& [key, item] : v.get_object())
            if (!allFinite(item))
                return false;
        return true;
    default:
        return true;
    }
}

bool payloadFits(const Packet& p, std::string* error)
{
    switch (p.type) {
    case PacketType::Connect:
        return p.data.is_object() || fail(error, "connect payload is not an object");
    case PacketType::Disconnect:
        return p.data.is_null() || fail(error, "disconnect carries a payload");
    case PacketType::ConnectError:
        return p.data.is_object() || p.data.is_string()
               || fail(error, "connect error payload is neither an object nor a string");
    case PacketType::Event:
    case PacketType::BinaryEvent: {
        const auto* args = p.data.if_array();
        if (!args || args->empty())
            return fail(error, "event payload is not a non-empty array");
        return (*args)[0].is_string() || fail(error, "event name is not a string");
    }
    case PacketType::Ack:
    case PacketType::BinaryAck:
        return p.data.is_array() || fail(error, "ack payload is not an array");
    }
    return fail(error, "unknown packet type");
}

} // namespace

std::optional<EngineFrame> decodeEngineFrame(std::string_view text)
{
    if (text.empty() || text[0] < '0' || text[0] > '6')
        return std::nullopt;
    return EngineFrame{EngineType(text[0]), text.substr(1)};
}

std::optional<OpenInfo> decodeOpen(std::string_view payload, std::string* error)
{
    boost::system::error_code ec;
    const auto v = boost::json::parse(payload, ec);
    if (ec || !v.is_object()) {
        fail(error, "open payload is not a JSON object");
        return std::nullopt;
    }
    const auto& o = v.get_object();
    const auto* sid = o.if_contains("sid");
    const auto* interval = o.if_contains("pingInterval");
    const auto* timeout = o.if_contains("pingTimeout");
    if (!sid || !sid->is_string() || !interval || !interval->is_int64() || !timeout
        || !timeout->is_int64() || interval->get_int64() <= 0 || timeout->get_int64() <= 0) {
        fail(error, "open payload lacks sid, pingInterval or pingTimeout");
        return std::nullopt;
    }
    OpenInfo info;
    info.sid = std::string(sid->get_string());
    // A server's numbers are clamped: their sum arms the watchdog and must neither overflow nor
    // leave a dead connection unnoticed for days.
    info.pingIntervalMs = std::min<std::int64_t>(interval->get_int64(), kMaxPingMs);
    info.pingTimeoutMs = std::min<std::int64_t>(timeout->get_int64(), kMaxPingMs);
    if (const auto* max = o.if_contains("maxPayload"); max && max->is_int64())
        info.maxPayload = max->get_int64();
    return info;
}

std::optional<Packet> decodePacket(std::string_view text, std::string* error)
{
    if (text.empty() || text[0] < '0' || text[0] > '6') {
        fail(error, "unknown packet type");
        return std::nullopt;
    }
    Packet p;
    p.type = PacketType(text[0] - '0');
    std::size_t pos = 1;

    if (p.type == PacketType::BinaryEvent || p.type == PacketType::BinaryAck) {
        const auto n = readNumber(text, pos);
        if (!n || pos >= text.size() || text[pos] != '-') {
            fail(error, "binary packet without an attachment count");
            return std::nullopt;
        }
        if (*n > 1000) {
            fail(error, "too many attachments");
            return std::nullopt;
        }
        p.attachments = int(*n);
        ++pos;
    }

    if (pos < text.size() && text[pos] == '/') {
        const auto comma = text.find(',', pos);
        const auto end = comma == std::string_view::npos ? text.size() : comma;
        p.nsp = std::string(text.substr(pos, end - pos));
        pos = comma == std::string_view::npos ? end : end + 1;
    }

    if (pos < text.size() && isDigit(text[pos])) {
        p.id = readNumber(text, pos);
        if (!p.id) {
            fail(error, "packet id too long");
            return std::nullopt;
        }
    }

    if (pos < text.size()) {
        boost::system::error_code ec;
        p.data = boost::json::parse(text.substr(pos), ec);
        if (ec) {
            fail(error, "payload is not valid JSON");
            return std::nullopt;
        }
        // A number too large for a double reads as infinity and could never be written back
        // as JSON: such a payload is refused like malformed text.
        if (!allFinite(p.data)) {
            fail(error, "number out of range");
            return std::nullopt;
        }
    }

    if (p.id && p.type != PacketType::Event && p.type != PacketType::BinaryEvent
        && p.type != PacketType::Ack && p.type != PacketType::BinaryAck) {
        fail(error, "id on a packet type that takes none");
        return std::nullopt;
    }
    if ((p.type == PacketType::Ack || p.type == PacketType::BinaryAck) && !p.id) {
        fail(error, "ack without an id");
        return std::nullopt;
    }
    if (!payloadFits(p, error))
        return std::nullopt;
    return p;
}

std::string encodePacket(const Packet& packet)
{
    std::string out(1, char('0' + int(packet.type)));
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        out += std::to_string(packet.attachments);
        out += '-';
    }
    if (!packet.nsp.empty() && packet.nsp != "/") {
        out += packet.nsp;
        out += ',';
    }
    if (packet.id)
        out += std::to_string(*packet.id);
    if (!packet.data.is_null())
        out += boost::json::serialize(packet.data);
    return out;
}

} // namespace platform::socketio
