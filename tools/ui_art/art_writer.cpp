/*
 * Saves generated pictures as PNG files below the build folder and writes a Qt resource list for
 * them. Save creates missing folders and, on error, sets failed_ and carries on, so one run
 * reports every file that failed. SaveBitmap and SaveToolbarIcon record each name relative to
 * bitmaps/, but SaveAppIcon does not. WriteResourceList must run after the last save, because it
 * lists only the names recorded so far.
 */
#include "art_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace art {

ArtWriter::ArtWriter(QString buildDir) : buildDir_(std::move(buildDir)) {}

void ArtWriter::Save(const QString& relativePath, const QImage& image) {
    const QString path = buildDir_ + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    // A picture without alpha is stored as plain RGB so that no reader sees a stray alpha channel.
    const QImage out = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                               : image.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "ui_art: cannot write %s\n", qPrintable(path));
        failed_ = true;
    }
}

// A picture drawn for dense screens carries "@2x", which Qt's image reader turns back into its
// pixel ratio.
void ArtWriter::SaveBitmap(int number, const QImage& image) {
    const QString suffix = image.devicePixelRatio() > 1
                               ? QStringLiteral("@%1x").arg(qRound(image.devicePixelRatio()))
                               : QString();
    const QString name = QString::number(number) + suffix + ".png";
    Save("bitmaps/" + name, image);
    bitmapFiles_ << name;
}

void ArtWriter::SaveToolbarIcon(const QString& commandId, const QImage& normal,
                                const QImage& doubled) {
    for (const auto& [suffix, image] : {std::pair{QString(), &normal}, {"@2x", &doubled}}) {
        const QString name = "toolbar/" + commandId + suffix + ".png";
        Save("bitmaps/" + name, *image);
        bitmapFiles_ << name;
    }
}

void ArtWriter::SaveAppIcon(int size, const QImage& image) {
    Save(QString("icons/kontorix-%1.png").arg(size), image);
}

void ArtWriter::WriteResourceList() {
    QStringList files = bitmapFiles_;
    // The list is sorted so it doesn't depend on save order; QSaveFile replaces the existing file
    // only when commit succeeds.
    files.sort();
    QSaveFile qrc(buildDir_ + "/bitmaps/bitmaps.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        failed_ = true;
        return;
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/bitmaps\">\n";
    for (const QString& f : files) {
        out << "    <file>" << f << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    out.flush();
    if (!qrc.commit()) {
        std::fprintf(stderr, "ui_art: cannot write bitmaps.qrc\n");
        failed_ = true;
    }
}

} // namespace art
