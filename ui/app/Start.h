#pragma once

#include <functional>

class CKontorixDoc;
class CSpielleitung;

// Called once the game objects exist, before the configuration is read and the window opens.
using StartHook = std::function<void(CKontorixDoc&, CSpielleitung&)>;

// Everything main() does once Qt's application object exists: the window tests start the program
// through it exactly as a user does. With KONTORIX_QUIT_AFTER_FIRST_PAINT=1 in the environment
// the program ends once the board has been painted for the first time (start-up measurements).
int RunKontorix(const StartHook& started = {});
