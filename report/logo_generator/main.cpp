// Draws the maker's logo that the report prints and writes it as a PNG file, to be kept in
// report/logo.png: logo_generator [OUTPUT.png]
#include "report_assets.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QString path = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("logo.png");
    if (!DrawReportLogo().save(path, "PNG")) {
        std::fprintf(stderr, "logo_generator: cannot write %s\n", path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
