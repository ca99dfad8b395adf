#pragma once

#include "tools/sim/Simulator.h"

#include <ostream>

void PrintReport(std::ostream& out, const CSimOptionen& options, const CSimErgebnis& result);
void PrintSpeed(std::ostream& out, const CSimErgebnis& result);
