/*
 * Builds a map from each dialog's help context number, taken from the dialog class's own constant,
 * to that class's name, so tests can learn which dialog a help page belongs to.
 */
#include "HelpContexts.h"

#include "models/Ausbau.h"
#include "models/Besuch.h"
#include "models/Festgeld.h"
#include "models/Urkunde.h"
#include "models/Versicherung.h"
#include "models/Zusammenstellen.h"
#include "models/casino/Einsatz.h"
#include "models/casino/Karten.h"
#include "models/casino/Wuerfel.h"
#include "ui/dialogs/FrageDlg.h"
#include "ui/dialogs/KatastropheDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/ZeitungDlg.h"

// The keys are read from the classes themselves, so a changed constant shows up here. If two
// classes shared a number, the map would keep only the first pair and hold fewer than the fifteen
// entries listed.
std::map<int, std::string> DialogHelpContexts() {
    return {
        {CAusbau::kHelpContext, "CAusbau"},
        {CBesuch::kHelpContext, "CBesuch"},
        {CEinsatz::kHelpContext, "CEinsatz"},
        {CKarten::kHelpContext, "CKarten"},
        {CWuerfel::kHelpContext, "CWuerfel"},
        {CFestgeld::kHelpContext, "CFestgeld"},
        {CZusammenstellen::kHelpContext, "CZusammenstellen"},
        {CPreise::kHelpContext, "CPreise"},
        {CUrkunde::kHelpContext, "CUrkunde"},
        {CVersicherung::kHelpContext, "CVersicherung"},
        {CSpielerInfoDlg::kHelpContext, "CSpielerInfoDlg"},
        {CFrageDlg::kHelpContext, "CFrageDlg"},
        {CZeitungDlg::kHelpContext, "CZeitungDlg"},
        {CKatastropheDlg::kHelpContext, "CKatastropheDlg"},
        {CVerhandelnDlg::kHelpContext, "CVerhandelnDlg"},
    };
}
