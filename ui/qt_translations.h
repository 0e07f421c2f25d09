#pragma once

class QCoreApplication;

/// Installs Qt's own Russian texts (qtbase_ru from Qt's translations folder) so that the standard
/// dialogs (print, message boxes) speak the program's language whatever the user's locale.
/// Returns false when the translation is not installed; the dialogs then stay in English.
bool InstallQtTranslations(QCoreApplication& app);
