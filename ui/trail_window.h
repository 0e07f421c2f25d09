#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The calculation trail of the current regime in a window of its own: selectable text, a button that
// copies all of it to the clipboard, Escape closes it, as the help window does.
class TrailWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TrailWindow(QWidget* parent);

    /// Shows `text` under the window title «Ход расчета — `heading`».
    void ShowTrail(const QString& heading, const QString& text);

    QPlainTextEdit* Text() const { return text_; }
    QPushButton* CopyButton() const { return copy_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPlainTextEdit* text_;
    QPushButton* copy_;
};
