#pragma once

#include "core/net/Protocol.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A message on the stream: four bytes of length (big-endian), then the message's bytes.
inline constexpr std::size_t kMaxFrameBytes = 64 * 1024;
inline constexpr std::size_t kFrameHeaderBytes = 4;

// The frame of a message's bytes; empty when they are longer than kMaxFrameBytes.
std::string Frame(std::string_view message);
// Encode and Frame together.
std::string FrameOf(const CMessage& message);

// Cuts the received stream into frames. A length of zero or above kMaxFrameBytes breaks the stream
// for good (nothing after it can be trusted to start a frame): the connection is then closed.
class CFrameReader {
public:
    // Takes the bytes as they arrive, in pieces of any size. Once broken, they are dropped.
    void Feed(std::string_view bytes);
    // The next whole frame's message bytes, or nothing until more arrive.
    std::optional<std::string> Next();
    // Why the stream broke (Oversize or Garbage), else None.
    ERefusal Broken() const { return m_broken; }
    // Bytes held for a frame not yet whole.
    std::size_t Held() const { return m_buffer.size() - m_start; }

private:
    std::string m_buffer;
    std::size_t m_start = 0; // where the next frame begins in m_buffer
    ERefusal m_broken = ERefusal::None;
};
