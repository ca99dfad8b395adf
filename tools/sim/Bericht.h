#pragma once

#include "tools/sim/Simulator.h"

#include <ostream>

void PrintReport(std::ostream& out, const CSimOptionen& options, const CSimErgebnis& result);
void PrintSpeed(std::ostream& out, const CSimErgebnis& result);
// The log's size per turn and the kinds of event that never came up.
void PrintLogFigures(std::ostream& out, const CSimErgebnis& result);
