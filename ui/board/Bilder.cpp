#include "ui/board/Bilder.h"

#include "core/KontorixDoc.h"
#include "files/Dateisuche.h"

#include <QIcon>
#include <QPainter>
#include <QSet>
#include <iostream>
#include <map>

const QPixmap& ResourceBitmap(int number) {
    static std::map<int, QPixmap> cache;
    auto it = cache.find(number);
    if (it == cache.end())
        it = cache.emplace(number, QPixmap(QStringLiteral(":/bitmaps/%1.png").arg(number))).first;
    return it->second;
}

QIcon ToolbarIcon(int commandId) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/bitmaps/toolbar/%1.png").arg(commandId));
    icon.addFile(QStringLiteral(":/bitmaps/toolbar/%1@2x.png").arg(commandId));
    return icon;
}

QImage LoadPicture(const CKontorixDoc& doc, const std::string& file) {
    if (file.empty())
        return {};
    const auto path = FindPicture(doc.dataDirs, file, doc.languageBase);
    QImage picture(QString::fromStdString(path.string()));
    static QSet<QString> reported;
    if (picture.isNull() && !reported.contains(QString::fromStdString(file))) {
        reported.insert(QString::fromStdString(file));
        std::cerr << "kontorix: cannot read the picture " << path.string() << '\n';
    }
    return picture;
}

CBild::CBild(QWidget* parent) : QWidget(parent) {}

bool CBild::Load(const CKontorixDoc& doc, const std::string& file) {
    m_picture = LoadPicture(doc, file);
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
