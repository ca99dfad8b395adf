/*
 * Opens a Qt file dialog, not the native one, for an existing data file, starting in the folder
 * StartFolder picks, and returns the chosen path or an empty string.
 */
#include "ui/settings/Dateiwahl.h"

#include "core/KontorixDoc.h"
#include "files/Dateisuche.h"

#include <QFileDialog>

namespace {

// Prefers the folder of the current file, as FindFile resolves it among doc.dataDirs, then the
// first data folder that exists, else empty so that QFileDialog picks its own start; errors go
// into ec instead of throwing.
QString StartFolder(const CKontorixDoc& doc, const QString& current) {
    std::error_code ec;
    if (!current.isEmpty()) {
        const std::filesystem::path found = FindFile(doc.dataDirs, current.toStdString());
        if (std::filesystem::is_regular_file(found, ec))
            return QString::fromStdString(std::filesystem::absolute(found, ec).parent_path());
    }
    for (const auto& folder : doc.dataDirs)
        if (std::filesystem::is_directory(folder, ec))
            return QString::fromStdString(folder.string());
    return {};
}

} // namespace

QString ChooseDataFile(QWidget* parent, const CKontorixDoc& doc, const QString& current,
                       int filterOffset, const QString& suffix) {
    QFileDialog dialog(parent, {}, StartFolder(doc, current));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromStdString(doc.LoadText(filterOffset)));
    dialog.setDefaultSuffix(suffix);
    // Cancelling, or accepting with nothing selected, gives an empty string, which callers take as
    // no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}
