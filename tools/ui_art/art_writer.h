#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

// Writes the generated pictures below the build folder and remembers every file that goes into
// the bitmaps folder, so that the resource list names exactly what was written.
class ArtWriter {
public:
    explicit ArtWriter(QString buildDir);

    void SaveBitmap(int number, const QImage& image);
    void SaveToolbarIcon(const QString& commandId, const QImage& normal, const QImage& doubled);
    void SaveAppIcon(int size, const QImage& image);
    void WriteResourceList();

    bool Failed() const { return failed_; }

private:
    void Save(const QString& relativePath, const QImage& image);

    QString buildDir_;
    QStringList bitmapFiles_;
    bool failed_ = false;
};

} // namespace art
