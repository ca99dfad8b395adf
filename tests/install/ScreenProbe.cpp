// Helper of the installation test, for what a shell cannot do by itself:
//   install_probe paint FILE COLOUR          fills a picture with one colour, keeping its size
//   install_probe wait COLOUR PIXELS SECONDS SHOT
//                                            waits until the X screen shows at least PIXELS
//                                            pixels of COLOUR and saves the screen to SHOT
// COLOUR is #rrggbb. Exit status 0 on success, 1 when the picture cannot be written or the
// colour did not show in time, 2 on wrong arguments.

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <iostream>

namespace {

int Paint(const QString& file, const QColor& colour) {
    QImage picture(file);
    if (picture.isNull()) {
        std::cerr << "install_probe: cannot read " << file.toStdString() << '\n';
        return 1;
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(file)) {
        std::cerr << "install_probe: cannot write " << file.toStdString() << '\n';
        return 1;
    }
    return 0;
}

long long CountColour(const QImage& shot, QRgb wanted) {
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    long long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xffffff) == (wanted & 0xffffff);
    }
    return count;
}

int Wait(const QColor& colour, long long pixels, int seconds, const QString& shotFile) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    long long seen = 0;
    QImage shot;
    do {
        shot = screen->grabWindow(0).toImage();
        seen = CountColour(shot, colour.rgb());
        if (seen >= pixels)
            break;
        QThread::msleep(200);
    } while (clock.elapsed() < seconds * 1000LL);
    shot.save(shotFile);
    std::cout << seen << " pixels of " << colour.name().toStdString() << " on the screen\n";
    return seen >= pixels ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() == 3 && args[0] == QLatin1String("paint") && QColor(args[2]).isValid()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication qt(argc, argv);
        return Paint(args[1], QColor(args[2]));
    }
    if (args.size() == 5 && args[0] == QLatin1String("wait") && QColor(args[1]).isValid()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QGuiApplication qt(argc, argv);
        return Wait(QColor(args[1]), args[2].toLongLong(), args[3].toInt(), args[4]);
    }
    std::cerr << "usage: install_probe paint FILE #rrggbb | wait #rrggbb PIXELS SECONDS SHOT\n";
    return 2;
}
