/*
 * Wraps each message in a four-byte length, and cuts a stream of received bytes back into
 * messages, compacting its buffer only when new bytes arrive.
 */
#include "core/net/Framing.h"

std::string Frame(std::string_view message) {
    if (message.size() > kMaxFrameBytes)
        return {};
    std::string out;
    out.reserve(kFrameHeaderBytes + message.size());
    // The length's bytes go high first: a 300-byte message gets 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(message.size() >> shift & 0xFF);
    out += message;
    return out;
}

std::string FrameOf(const CMessage& message) {
    return Frame(Encode(message));
}

void CFrameReader::Feed(std::string_view bytes) {
    if (m_broken != ERefusal::None)
        return;
    // What was handed out already goes before the buffer grows.
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer += bytes;
}

std::optional<std::string> CFrameReader::Next() {
    if (m_broken != ERefusal::None || Held() < kFrameHeaderBytes)
        return std::nullopt;
    std::size_t length = 0;
    for (std::size_t i = 0; i < kFrameHeaderBytes; ++i)
        length = length << 8 | static_cast<unsigned char>(m_buffer[m_start + i]);
    // On a bad length the held bytes are dropped, and every later Feed and Next returns at once.
    if (length == 0 || length > kMaxFrameBytes) {
        m_broken = length == 0 ? ERefusal::Garbage : ERefusal::Oversize;
        m_buffer.clear();
        m_start = 0;
        return std::nullopt;
    }
    if (Held() < kFrameHeaderBytes + length)
        return std::nullopt;
    std::string message = m_buffer.substr(m_start + kFrameHeaderBytes, length);
    // Skipping the header and the message leaves m_start at the next frame's length.
    m_start += kFrameHeaderBytes + length;
    return message;
}
