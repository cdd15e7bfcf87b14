// Engine.IO frames and Socket.IO packets from the network: decoding never crashes, and a packet
// that decodes encodes again into text that decodes to the same packet type.
#include "platform/socketio/packet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace platform::socketio;
    if (auto frame = decodeEngineFrame(text)) {
        if (frame->type == EngineType::Open)
            (void)decodeOpen(frame->payload);
        if (frame->type == EngineType::Message) {
            if (auto packet = decodePacket(frame->payload)) {
                const std::string again = encodePacket(*packet);
                auto round = decodePacket(again);
                if (!round || round->type != packet->type)
                    __builtin_trap();
            }
        }
    }
    (void)decodePacket(text);
    return 0;
}
