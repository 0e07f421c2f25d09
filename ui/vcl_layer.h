#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

class QString;

// The few kinds of control the main window is made of, with the events its handlers answer:
// clicks on labels, pictures and edits, mouse movement over labels and pictures, a released key
// in an edit. A control's hint (tool tip) is kept apart from whether it is shown, so a handler can
// change the text of a hint that is switched off.

/// A caption. Transparent; keeps blanks at the end of its caption when it aligns the text right.
/// A caption that takes the keyboard focus (the page's toggles, the menu's items) shows it and clicks on
/// Space or Enter.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLabel(QWidget* parent);

    /// A number the handlers keep with the control (the toggles mirror their flag in it).
    int Tag = 0;

  signals:
    void Click();
    void MouseMove();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// A plate with a lowered bevel and a caption; other controls may sit on it.
class TPanel : public QLabel {
    Q_OBJECT
  public:
    explicit TPanel(QWidget* parent);
};

/// A one-line edit that reports clicks and released keys. A text wider than the edit is offered
/// whole as its tool tip.
class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(QWidget* parent);

    /// Whether the text is wider than the room the edit shows it in.
    bool TextOverflows() const;
    /// The width the edit shows its text in, pixels.
    int TextRoom() const;

  signals:
    void Click();
    void KeyUp();
    /// Alt+Down or F4: the user asks for the field's pick list.
    void DropDown();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    /// Sets the text in the designed face, or a smaller one when it is too wide for the edit.
    void FitFontToText();
    int designedPixels_ = 0;
};

/// A picture; a picture larger than the control is centred and its edges cut off. A picture that takes
/// the keyboard focus (the menu's tiles) shows it and clicks on Space or Enter.
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent);

    void SetPicture(const QPixmap& picture);
    /// Shows the picture of the file `path`, read when it is first painted or asked for, so that a
    /// picture hidden at start-up is not decoded before it is needed.
    void SetPictureFile(const QString& path);
    const QPixmap& Picture() const;

  signals:
    void Click();
    void MouseMove();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    mutable QPixmap picture_;
    mutable QString pictureFile_; // not read yet
};

/// Sets the hint text of `control`; it shows as a tool tip while the control's hints are on.
void SetHint(QWidget* control, const QString& hint);
/// Switches the hints of `control` on or off.
void SetShowHint(QWidget* control, bool show);
/// The hint text of `control`, whether it is shown or not.
QString HintOf(const QWidget* control);
