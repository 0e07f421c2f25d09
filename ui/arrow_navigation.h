#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The arrow keys among a group of controls laid out on a plane (the menu's items and tiles): each
// arrow moves the keyboard focus to the nearest shown control in its direction, preferring one in line
// over one aside. The controls keep every other key.
class ArrowNavigation : public QObject {
    Q_OBJECT
  public:
    /// Watches the keys of `controls`, which share one parent.
    ArrowNavigation(const QList<QWidget*>& controls, QObject* parent);

    /// The control an arrow `key` leads to from `from`, or nullptr when there is none that way.
    QWidget* Next(const QWidget* from, int key) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QList<QPointer<QWidget>> controls_;
};
