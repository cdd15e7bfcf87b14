#pragma once
// The two wire layers of the realtime channel as pure functions: Engine.IO v4 frames (one packet
// per websocket text frame) and the Socket.IO v5 packets carried in Engine.IO messages.
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::socketio {

enum class EngineType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct EngineFrame {
    EngineType type = EngineType::Noop;
    std::string_view payload; // a view into the decoded text
};

// Splits a text frame into its Engine.IO type and payload; nothing when the type is unknown.
std::optional<EngineFrame> decodeEngineFrame(std::string_view text);

// The longest ping interval or ping timeout taken from a server: ten minutes.
inline constexpr std::int64_t kMaxPingMs = 600'000;

// The handshake the server sends first.
struct OpenInfo {
    std::string sid;
    std::int64_t pingIntervalMs = 0;
    std::int64_t pingTimeoutMs = 0;
    std::int64_t maxPayload = 0; // 0 when the server does not say
};

std::optional<OpenInfo> decodeOpen(std::string_view payload, std::string* error = nullptr);

enum class PacketType : int {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct Packet {
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> id;
    boost::json::value data; // null when the packet carries none
    int attachments = 0;     // binary packets only
};

// Decodes a Socket.IO packet (the payload of an Engine.IO message). Malformed input, including a
// payload of the wrong shape for its type, gives nothing and a reason in `error`.
std::optional<Packet> decodePacket(std::string_view text, std::string* error = nullptr);

// Encodes a packet; the attachments of a binary packet are not part of it.
std::string encodePacket(const Packet& packet);

} // namespace platform::socketio
