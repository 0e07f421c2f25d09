#pragma once

#include <QWidget>

class QTextBrowser;

/// Centres `window` over the window of its parent, kept on the screen: without a window manager, or
/// with one that places new windows at a corner, it would open over the screen's corner.
void PlaceOverOwner(QWidget* window);

class QPushButton;

// The methodological instructions: the help document in a window of its own, with its internal
// links, a way back and a way to the contents page. It opens centred over the main window and
// Escape closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);

    /// Reads the document from `source` (a resource path) and shows its contents page, or the section
    /// named `section` when one is given. Returns false, showing nothing, when the document cannot be
    /// read or is empty.
    bool OpenContents(const QString& source, const QString& section = QString());

    QTextBrowser* Browser() const { return browser_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTextBrowser* browser_;
    QPushButton* back_;
};
