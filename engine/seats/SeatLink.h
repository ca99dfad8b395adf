#pragma once

#include "core/net/Protocol.h"

#include <chrono>
#include <cstdint>

// The connection of a seat to a person at another computer, as the seat sees it: a question sent
// and its answer awaited. The network layer implements it; the waits run the front end's event
// loop, as a dialog's would.
class CSeatLink {
public:
    enum class EOutcome { Answered, TimedOut, Gone };
    struct CReply {
        EOutcome outcome = EOutcome::Gone;
        std::int64_t value = 0; // the answer, checked against the pending question's range
    };

    virtual ~CSeatLink() = default;
    // Sends the question and waits for its answer: at most timeout, less when the person goes.
    virtual CReply Ask(const CMessage& question, const CPendingQuestion& pending,
                       std::chrono::milliseconds timeout) = 0;
    // The person has gone: waits at most `time` for them to come back; true when they did.
    virtual bool AwaitReturn(std::chrono::milliseconds time) = 0;
};
