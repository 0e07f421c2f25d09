#pragma once

#include <QApplication>

class QString;

// The application object of the program: its title, icon, look and faces, and what happens to an
// error that no handler dealt with.
class KvarsetApplication : public QApplication {
    Q_OBJECT
  public:
    KvarsetApplication(int& argc, char** argv);

    /// Delivers an event; an exception that escapes a handler is shown in an error box and ends
    /// the program with a failure status instead of tearing through the event loop.
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Sets the application up before the windows are created: name, icon, style, faces and the Russian
/// texts of the standard dialogs.
void SetUpApplication(QApplication& app);

/// Shows an error that stops the program, in a modal box.
void ShowFatalError(const QString& text);

/// The exit status of a program stopped by an error.
constexpr int FailureExitStatus = 1;
