#pragma once

#include <ostream>

class CKontorixDoc;

// The game state as one JSON object: players, fields and every rule value and switch.
void DumpState(std::ostream& out, const CKontorixDoc& doc);
