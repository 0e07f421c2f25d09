#include "application_setup.h"

#include "assets_info.h"
#include "qt_translations.h"
#include "window_fonts.h"

#include <QIcon>
#include <QMessageBox>
#include <QStyleFactory>

#include <exception>

KvarsetApplication::KvarsetApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KvarsetApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowFatalError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowFatalError(QStringLiteral("Неизвестная ошибка."));
    }
    exit(FailureExitStatus);
    return false;
}

void SetUpApplication(QApplication& app) {
    // Tool tips (the controls' hints) are on in Qt for every widget that has one.
    app.setApplicationName(QStringLiteral("kvarset"));
    // No display name: Qt would append it to every window's caption ("… — Кварсет").
    app.setDesktopFileName(QStringLiteral("kvarset"));
    app.setWindowIcon(QIcon(ImagePath("kvarset.png")));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(style);
    InstallFontSubstitutions();
    InstallQtTranslations(app);
}

void ShowFatalError(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Кварсет"), QStringLiteral("Ошибка: ") + text);
}
