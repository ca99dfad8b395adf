#pragma once

#include <filesystem>

class CMainFrame;
class CKontorixDoc;
class CSpielleitung;
class CFensterOberflaeche;

// Where the autosave lives: "kontorix" in the user's data folder (XDG_DATA_HOME, else
// ~/.local/share).
std::filesystem::path AutosaveFolder();

// From the start on, the game is kept in the autosave at the end of every turn; a write that
// fails is said once in the status bar. The last game kept is offered first: "Yes" continues it,
// "No" (Escape) gives it up; a damaged one is refused with a message and put aside.
void OfferToContinue(CMainFrame& frame, CKontorixDoc& doc, CSpielleitung& engine,
                     CFensterOberflaeche& ui);
