/*
 * Holds the one table of main-window commands, with German and English ids, menu texts and
 * "prompt\ntip" strings, plus the tool-bar and menu layouts that refer to commands by enumerator.
 * Every lookup goes through Command, a linear search of that table. The text functions decode the
 * UTF-8 literals and split the prompt string at its first newline.
 */
#include "ui/app/Befehle.h"

#include <algorithm>

namespace {

using B = EBefehl;

} // namespace

const std::vector<CBefehl>& Commands() {
    // Built on first call and kept. Fields in order: command, German id, English id, German text,
    // English text, German prompt, English prompt, changesTheGame. An & marks the following letter
    // as the menu access key.
    static const std::vector<CBefehl> table = {
        {B::Load, 32772, 32805, "Spielstand &laden", "&Load game", "Spielstand laden\nSpiel laden",
         "Load a game\nLoad game", true},
        {B::Save, 32773, 32806, "Spielstand &speichern", "&Save game",
         "Spielstand speichern\nSpiel speichern", "Save a game\nSave game", true},
        {B::NewGame, 32774, 32804, "&Neues Spiel beginnen", "&New game",
         "Neues Spiel starten\nNeues Spiel", "Start a new game\nNew game", true},
        {B::SetupMode, 32775, 32807, "Spiel &zusammenstellen", "Set up new &game",
         "Spielstand zusammenstellen\nSpiel zusammenstellen", "Set up a new game\nSet up game",
         true},
        {B::Exit, 57665, 57665, "&Beenden", "E&xit", "", "", false},
        // The prompts of these two follow the game: what they would do, or why they cannot.
        {B::Undo, 57643, 57643, "&Rückgängig", "&Undo", "", "", true},
        {B::Redo, 57644, 57644, "&Wiederherstellen", "&Redo", "", "", true},
        {B::Trade, 32779, 32808, "Geschäfte &tauschen/abkaufen", "&Trade/Purchase shops",
         "Verhandeln\nVerhandeln", "Trade or purchase shops\nTrade/Purchase", true},
        {B::Deposit, 32780, 32809, "&Festgelder anlegen/abheben", "Buy/Cash in &CDs",
         "Festgeld anlegen bzw. abheben\nFestgeld", "Buy or cash in CDs\nBuy/Cash in CDs", true},
        {B::Insurance, 32788, 32788, "&Versicherung abschließen/kündigen",
         "Take out/Cancel ins&urance", "Versicherungen abschließen\nVersicherungen",
         "Take out or cancel insurance for your chains\nInsurance", true},
        {B::Warnings, 32789, 32789, "&Katastrophenwarnungen kaufen", "Buy &disaster warnings",
         "Katastrophenhinweise kaufen\nKatastrophenhinweise",
         "Buy warnings of coming disasters\nDisaster warnings", true},
        {B::PlayerInfo, 32781, 32810, "Spieler-&Informationen anzeigen", "&Show player information",
         "", "", false},
        {B::HighScores, 32787, 32811, "&Rangliste anzeigen", "Show high scores &list",
         "Rangliste anzeigen\nRangliste", "Show high scores list\nHigh scores list", false},
        // Reads the whole log, so not while a turn adds to it.
        {B::Statistics, 32840, 32841, "S&tatistik anzeigen", "S&tatistics",
         "Vermögen, Geldflüsse, Würfel und Felder dieses Spiels als Diagramme\nStatistik",
         "Net worth, money, dice and fields of this game as charts\nStatistics", true},
        {B::Hint, 32792, 32815, "Ti&pp", "H&int",
         "Was ein starker Rechnerspieler jetzt an Ihrer Stelle täte\nTipp",
         "What a strong computer player would do in your place now\nHint", true},
        {B::Players, 32776, 32812, "&Mitspieler festlegen", "&Players...",
         "Mitspieler festlegen\nMitspieler", "Players\nPlayers", true},
        {B::Settings, 32777, 32813, "&Regeln und Einstellungen ändern", "Program &settings",
         "Einstellungen ändern\nEinstellungen", "Program settings\nSettings", true},
        {B::Language, 32802, 32814, "&Sprache festlegen", "&Language", "", "", true},
        {B::Toolbar, 59392, 59392, "&Symbolleiste", "&Toolbar", "", "", false},
        {B::Statusbar, 59393, 59393, "S&tatusleiste", "&Status bar", "", "", false},
        {B::Help, 32791, 57670, "&Handbuch öffnen", "&Index", "Hilfe\nHilfe", "Help\nHelp", false},
        {B::About, 32790, 32790, "Ü&ber Kontorix...", "&About Kontorix...", "", "", false},
    };
    return table;
}

const CBefehl& Command(EBefehl command) {
    const auto& table = Commands();
    // Each enumerator has a row, so the search finds one; a new enumerator needs a row before it
    // is looked up.
    return *std::find_if(table.begin(), table.end(),
                         [command](const CBefehl& c) { return c.command == command; });
}

// A new vector on each call; nullopt entries are separators. Its 13 commands are the ones with
// tool-bar icons.
std::vector<std::optional<EBefehl>> ToolbarOrder() {
    return {B::NewGame, B::Load,       B::Save,       B::SetupMode, std::nullopt, B::Trade,
            B::Deposit, std::nullopt,  B::Warnings,   B::Insurance, std::nullopt, B::Settings,
            B::Players, B::HighScores, B::Statistics, std::nullopt, B::Help};
}

// Built once; items refer to the table by enumerator and nullopt is a separator.
const std::vector<CMenue>& Menus() {
    static const std::vector<CMenue> menus = {
        {"&Spiel",
         "&Game",
         {B::Load, B::Save, B::NewGame, std::nullopt, B::SetupMode, std::nullopt, B::Statistics,
          std::nullopt, B::Exit}},
        {"&Bearbeiten", "&Edit", {B::Undo, B::Redo}},
        {"A&ktion",
         "A&ction",
         {B::Trade, B::Deposit, std::nullopt, B::Insurance, B::Warnings, std::nullopt,
          B::PlayerInfo, B::HighScores, std::nullopt, B::Hint}},
        {"&Einstellungen", "&Settings", {B::Players, B::Settings, std::nullopt, B::Language}},
        {"&Ansicht", "&View", {B::Toolbar, B::Statusbar}},
        {"&Hilfe", "&Help", {B::Help, std::nullopt, B::About}},
    };
    return menus;
}

QString CommandText(EBefehl command, bool english) {
    const CBefehl& c = Command(command);
    // The literals hold UTF-8 umlauts, so they are decoded as UTF-8.
    return QString::fromUtf8(english ? c.englishText : c.germanText);
}

QString CommandPrompt(EBefehl command, bool english) {
    const CBefehl& c = Command(command);
    // The prompt is the text before the first newline. "Hilfe\nHilfe" gives "Hilfe", and an empty
    // prompt gives an empty string.
    return QString::fromUtf8(english ? c.englishPrompt : c.germanPrompt).section('\n', 0, 0);
}

QString CommandTip(EBefehl command, bool english) {
    const CBefehl& c = Command(command);
    const QString text = QString::fromUtf8(english ? c.englishPrompt : c.germanPrompt);
    // With a newline, the tip is everything after the first one. Otherwise it is the menu text
    // without its &: English Undo has prompt "", so its tip is "Undo" from "&Undo".
    return text.contains('\n') ? text.section('\n', 1) : CommandText(command, english).remove('&');
}

int CommandId(EBefehl command, bool english) {
    const CBefehl& c = Command(command);
    // Both ids of a command run the same handler, so a caller picks by menu language only.
    return english ? c.englishId : c.germanId;
}
