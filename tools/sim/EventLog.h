#pragma once

#include "core/Protokoll.h"

#include <ostream>

// One event as a line of JSON: the game's number, the turn, the kind and the kind's values,
// then the changes of cash and wealth per player where there are any.
void WriteEventLine(std::ostream& out, long long game, const CEreignis& event);
