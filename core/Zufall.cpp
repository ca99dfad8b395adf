/*
 * Hands out the oldest queued test draw and refuses it when it lies outside the bounds RandomRange
 * was given.
 */
#include "core/Zufall.h"

#include <stdexcept>
#include <string>

int CZufall::QueuedDraw(int a, int b) {
    const int value = m_queued.front();
    m_queued.pop_front();
    if (value < a || value > b)
        throw std::logic_error("queued draw " + std::to_string(value) + " lies outside " +
                               std::to_string(a) + ".." + std::to_string(b));
    return value;
}
