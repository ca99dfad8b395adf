#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

class CKontorixDoc;
class QWidget;

// Checks every dialog of the game shares: nothing cut off, nothing on top of something else,
// no text of the other language. Each failure names the widget and its text.

// The screens of the two layouts. The dialogs look the same in both, so each must fit the
// small layout's.
inline constexpr QSize kSmallScreen(800, 600);
inline constexpr QSize kLargeScreen(1280, 1024);
// The larger font a player may choose, as a factor of the desktop's; the dialogs still fit the
// small layout's screen with it.
inline constexpr double kLargerFont = 1.25;
// The largest font checked, as a desktop at 150 % sets it: a desktop like that has a screen of
// at least the large layout's size.
inline constexpr double kLargestFont = 1.5;

// The window with a desktop's frame around it fits the screen.
void ExpectFitsScreen(const QWidget& window, QSize screen);

// The dialog with its frame fits the small layout's screen; every visible label, button and
// group box shows its whole text (its size hint fits its geometry), every read-only field its
// whole value, every list its lines without scrolling sideways; every visible widget lies
// inside its parent and no two visible sibling widgets overlap. All of it at the desktop's font,
// again at the larger font and at the largest font, which need only fit the large layout's
// screen. Shows and lays out the dialog first.
void ExpectLayoutFits(QWidget& dialog);

// The key a '&' in the text makes its shortcut, in lower case; none for no single '&'.
QChar Mnemonic(const QString& text);

// No two shown labels, buttons, group boxes or tabs of the dialog share a mnemonic: each Alt key
// reaches one control. ExpectLayoutFits checks this too.
void ExpectDistinctMnemonics(QWidget& dialog);

// Every shown button, edit field, spin box, combo box and list of the dialog has a name a screen
// reader says: its text, its label's (a buddy) or one given to it. ExpectLayoutFits checks this
// too.
void ExpectNamedControls(QWidget& dialog);

// Every text on a label, button or group box, and the window title, is a text of the string
// table in the document's language, or one of `values`: what the dialog shows of the game
// (names, amounts, composed lines). A '&' mnemonic counts as part of the text.
void ExpectTextsFromTable(const QWidget& dialog, const CKontorixDoc& doc,
                          const QStringList& values = {});

// Writes the dialog to screenshots/<name>-<de|en>.png in the test's build folder and gives the
// path back; at the larger font to <name>-<de|en>-larger.png beside it.
QString SaveScreenshot(QWidget& dialog, const QString& name, const CKontorixDoc& doc);

// For tests parametrized over the language base: kGerman and kEnglish, named in the test list.
inline const auto kBothLanguages = ::testing::Values(1000, 3000);
std::string LanguageName(const ::testing::TestParamInfo<int>& language);
