#include "Unit1.h"
#include "Unit2.h"
#include "application_setup.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

// Start-up: the application object, the main window, the report form, then the message loop until
// the window closes or the exit item ends the program. An error during start-up is shown and the
// program ends with a failure status, so that a launcher never takes it for a normal end.
int main(int argc, char* argv[]) {
    KvarsetApplication app(argc, argv);
    try {
        SetUpApplication(app);
        TForm1 form1;
        Form1 = &form1;
        TForm2 form2; // the report form, never shown
        Form2 = &form2;
        form1.show();
        // A schedule file given on the command line (kvarset network.jsonl) opens in the schedule window.
        form1.OpenCommandLine(QCoreApplication::arguments());
        const int status = app.exec();
        Form2 = nullptr;
        return status;
    } catch (const std::exception& error) {
        ShowFatalError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowFatalError(QStringLiteral("Неизвестная ошибка."));
    }
    return FailureExitStatus;
}
