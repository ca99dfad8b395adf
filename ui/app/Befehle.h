#pragma once

#include <QString>
#include <optional>
#include <vector>

// The commands of the main window: their numbers in the German and the English menu, texts,
// status-bar prompt and tool tip. Both numbers of a command run the same handler.
enum class EBefehl {
    Load,
    Save,
    NewGame,
    SetupMode,
    Exit,
    Undo,
    Redo,
    Trade,
    Deposit,
    Insurance,
    Warnings,
    PlayerInfo,
    HighScores,
    Statistics,
    Hint,
    Players,
    Settings,
    Language,
    Toolbar,
    Statusbar,
    Help,
    About,
};

struct CBefehl {
    EBefehl command;
    int germanId;
    int englishId;
    const char* germanText;
    const char* englishText;
    // "prompt\ntip" of each menu; empty where the command has none of its own.
    const char* germanPrompt;
    const char* englishPrompt;
    // It changes the game or reads it whole, so it waits until the engine allows commands.
    bool changesTheGame;
};

const std::vector<CBefehl>& Commands();
const CBefehl& Command(EBefehl command);

// The tool bar, left to right, the same in both languages; nothing stands for a separator.
std::vector<std::optional<EBefehl>> ToolbarOrder();

// The menus in order: title and items; nothing stands for a separator.
struct CMenue {
    const char* germanTitle;
    const char* englishTitle;
    std::vector<std::optional<EBefehl>> items;
};
const std::vector<CMenue>& Menus();

// The command's menu text, prompt and tool tip in the menu's language.
QString CommandText(EBefehl command, bool english);
QString CommandPrompt(EBefehl command, bool english);
QString CommandTip(EBefehl command, bool english);
int CommandId(EBefehl command, bool english);
