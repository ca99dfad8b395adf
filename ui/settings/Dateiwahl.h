#pragma once

#include <QString>
#include <functional>

class CKontorixDoc;
class QWidget;

// An open dialog for a sound, music or question file: it starts in the folder of the current
// file, else in the game's data folder. The chosen full path, or empty when cancelled.
QString ChooseDataFile(QWidget* parent, const CKontorixDoc& doc, const QString& current,
                       int filterOffset, const QString& suffix);

// What a dialog asks for a file with: the current name and the filter's text offset in, the
// chosen path out. Tests put their own choice in place of the file dialog.
using CDateiwahl = std::function<QString(const QString& current, int filterOffset)>;
