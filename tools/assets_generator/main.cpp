/*
 * Command-line program that renders each picture, saves it into the given folder and, if a second
 * path is given, also writes a sheet showing them together. The sheet draws the pictures afresh
 * and does not read the saved files. The exit code is 0 on success, 1 when a folder or file could
 * not be written and 2 for a wrong argument count.
 */
#include "drawing.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// All pictures on one sheet, the small ones enlarged, to look them over in one go.
bool WriteContactSheet(const QString& path) {
    QImage sheet(1180, 1300, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&sheet);
    painter.drawImage(QPoint(0, 0), DrawBackground());
    painter.drawImage(QRect(810, 0, 338 * 1, 431 * 1), DrawSplash());
    const QImage splash = DrawSplash();
    painter.drawImage(QRect(0, 610, 338 * 1, 431), splash);
    int x = 350;
    int y = 610;
    for (int regime = 1; regime <= 5; ++regime) {
        // Tiles are doubled in size and set two to a row: x goes 350, 640, then 930 passes 900 and
        // wraps, so the rows start at 610, 830 and 1050.
        const QImage tile = DrawRegimeTile(regime);
        painter.drawImage(QRect(x, y, tile.width() * 2, tile.height() * 2), tile);
        x += 290;
        if (x > 900) {
            x = 350;
            y += 220;
        }
    }
    painter.drawImage(QRect(810, 450, 68, 68), DrawLamp(false));
    painter.drawImage(QRect(890, 450, 68, 68), DrawLamp(true));
    painter.drawImage(QRect(970, 450, 128, 128), DrawIcon(256));
    painter.drawImage(QRect(1110, 450, 48, 48), DrawIcon(48));
    painter.end();
    return sheet.save(path, "PNG");
}

} // namespace

// Draws every picture of the window into the folder named on the command line (assets/images).
int main(int argc, char* argv[]) {
    // Qt reads the platform while the application object is built, so the default must be set
    // before that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: assets_generator <output folder> [<contact sheet.png>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = SaveImage(DrawBackground(), folder, QStringLiteral("background.jpg"));
    // The save stands left of && so that it still runs after an earlier failure.
    ok = SaveImage(DrawSplash(), folder, QStringLiteral("splash.jpg")) && ok;
    for (int regime = 1; regime <= 5; ++regime)
        ok = SaveImage(DrawRegimeTile(regime), folder, QStringLiteral("regim%1.jpg").arg(regime)) && ok;
    ok = SaveImage(DrawLamp(false), folder, QStringLiteral("lamp_dark.png")) && ok;
    ok = SaveImage(DrawLamp(true), folder, QStringLiteral("lamp_light.png")) && ok;
    ok = SaveImage(DrawIcon(256), folder, QStringLiteral("kvarset.png")) && ok;
    ok = SaveImage(DrawIcon(48), folder, QStringLiteral("kvarset_48.png")) && ok;
    if (argc == 3)
        ok = WriteContactSheet(QString::fromLocal8Bit(argv[2])) && ok;
    return ok ? 0 : 1;
}
