/*
 * Loads the game's pictures in three ways. Compiled-in bitmaps are found by number and cached per
 * number and per doubled-or-plain choice. Tool-bar icons carry both sizes. Picture files are
 * looked up through the data directories, and variant files lying beside the found file are tried
 * before the file itself. CBild holds one loaded image and stretches it over its whole rectangle
 * when painted.
 */
#include "ui/board/Bilder.h"

#include "core/KontorixDoc.h"
#include "files/Dateisuche.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QSet>
#include <iostream>
#include <map>

// A scale of 1.25 takes the doubled pictures; 1.0 and 1.2 keep the plain ones.
bool WantsDoubled(double scale) {
    // A little enlargement of the plain picture still looks as good as a reduced doubled one.
    return scale > 1.2;
}

const QPixmap& ResourceBitmap(int number, double scale) {
    // Lives for the whole run. A std::map never moves its nodes on insert, so the returned
    // reference stays valid. A failed load is cached as a null pixmap and is not tried again.
    static std::map<std::pair<int, bool>, QPixmap> cache;
    const std::pair key{number, WantsDoubled(scale)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPixmap picture;
        // When the @2x file is missing, the pixmap stays null and the plain file below fills the
        // doubled key's entry.
        if (key.second)
            picture.load(QStringLiteral(":/bitmaps/%1@2x.png").arg(number));
        if (picture.isNull())
            picture.load(QStringLiteral(":/bitmaps/%1.png").arg(number));
        it = cache.emplace(key, picture).first;
    }
    return it->second;
}

QIcon ToolbarIcon(int commandId) {
    QIcon icon;
    // Both files go into one icon, and QIcon chooses between them by the size asked for.
    icon.addFile(QStringLiteral(":/bitmaps/toolbar/%1.png").arg(commandId));
    icon.addFile(QStringLiteral(":/bitmaps/toolbar/%1@2x.png").arg(commandId));
    return icon;
}

QImage LoadPicture(const CKontorixDoc& doc, const std::string& file) {
    if (file.empty())
        return {};
    const auto path = FindPicture(doc.dataDirs, file, doc.languageBase);
    QImage picture(QString::fromStdString(path.string()));
    // Names already reported, so a picture that cannot be read prints once per run however often
    // it is loaded.
    static QSet<QString> reported;
    if (picture.isNull() && !reported.contains(QString::fromStdString(file))) {
        reported.insert(QString::fromStdString(file));
        std::cerr << "kontorix: cannot read the picture " << path.string() << '\n';
    }
    return picture;
}

QImage LoadPicture(const CKontorixDoc& doc, const std::string& file, double scale,
                   bool safeColours) {
    if (file.empty())
        return {};
    // Order of trial. With safe colours at scale 2 it is safe doubled, safe plain, plain doubled.
    // With safe colours at scale 1 it is safe plain, then safe doubled. After the list comes the
    // file itself.
    std::vector<std::pair<bool, bool>> variants; // safe colours, doubled
    if (safeColours)
        variants.insert(variants.end(),
                        {{true, WantsDoubled(scale)}, {true, !WantsDoubled(scale)}});
    if (WantsDoubled(scale))
        variants.push_back({false, true});
    // A variant stands beside its picture: a board of the player's own keeps its place before
    // the shipped board's sharper version.
    const auto plain = FindPicture(doc.dataDirs, file, doc.languageBase);
    for (const auto& [safe, doubled] : variants) {
        const auto path =
            plain.parent_path() / PictureVariant(plain.filename().string(), safe, doubled);
        QImage picture(QString::fromStdString(path.string()));
        if (!picture.isNull()) {
            // A pixel ratio of 2 gives a doubled image the same device-independent size as the
            // plain one.
            picture.setDevicePixelRatio(doubled ? 2 : 1);
            return picture;
        }
    }
    // No variant could be read: the plain file, with the one-argument overload's failure report.
    return LoadPicture(doc, file);
}

CBild::CBild(QWidget* parent) : QWidget(parent) {}

bool CBild::Load(const CKontorixDoc& doc, const std::string& file) {
    // Uses the application's pixel ratio and the normal colours.
    m_picture = LoadPicture(doc, file, qApp->devicePixelRatio());
    update();
    return Loaded();
}

void CBild::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}
