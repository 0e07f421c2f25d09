#pragma once

#include <QComboBox>

// A drop-down list of the page: it lies over a read-only field and fills it. Only an open list
// picks; the wheel turning over a closed one must not change a field the user cannot see change.
class PickList : public QComboBox {
    Q_OBJECT
  public:
    explicit PickList(QWidget* parent);

    /// Opens the list with rows 15 pixels high. The style sheet that sets the height is put on the
    /// list's view when the list first opens: a style sheet builds a style of its own, which start-up
    /// need not wait for.
    void showPopup() override;
    void hidePopup() override;

  signals:
    /// The open list has closed, with a pick or without one (Escape, a click elsewhere).
    void Closed();

  protected:
    void wheelEvent(QWheelEvent* event) override;
};
