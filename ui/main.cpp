#include "Unit1.h"
#include "application_setup.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

// Start-up: the application object, the main window with its report form, then the message loop until
// the window closes or the exit item ends the program. An error during start-up is shown and the
// program ends with a failure status, so that a launcher never takes it for a normal end.
int main(int argc, char* argv[]) {
    KvarsetApplication app(argc, argv);
    try {
        SetUpApplication(app);
        TForm1 form1;
        form1.show();
        // A schedule file given on the command line (kvarset network.jsonl) opens in the schedule window.
        form1.OpenCommandLine(QCoreApplication::arguments());
        return app.exec();
    } catch (const std::exception& error) {
        ShowFatalError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowFatalError(QStringLiteral("Неизвестная ошибка."));
    }
    return FailureExitStatus;
}
