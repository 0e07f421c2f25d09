#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication& app) {
    // Installed once: a second translator of the same texts would only be searched in vain.
    if (app.findChild<QTranslator*>(QStringLiteral("QtBaseRussian")) != nullptr)
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("QtBaseRussian"));
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
