#pragma once

#include "norm_set.h"

#include <QObject>

#include <string>

class PickList;
class QWidget;
class TEdit;
class TLabel;
class TPanel;

// The norm set of regimes 1 and 3 on the calculation page: a toggle between SNiP 2.04.14-88 and
// SP 61.13330.2012 and, with SP 61, the pick lists of its region, the supports and,
// outdoors, the wind; under the result line, what the last calculation took from SP 61. They take
// room that no regime uses: the row between the third and the fourth field, the column right of the
// first three fields and the strip under the result line.
class NormControls : public QObject {
    Q_OBJECT
  public:
    /// Creates the controls, hidden, on `form`.
    explicit NormControls(QWidget* form);

    /// Shows the controls that `regime`'s page offers for `choice`, the pipe indoors or not.
    void Show(int regime, bool indoor, const NormChoice& choice);
    /// Hides every control but the line under the result.
    void HideChoices();
    /// Shows `text` under the result line, greyed while the result is out of date; empty hides it.
    void ShowTakenLine(const std::string& text, bool outOfDate);

    TLabel* Toggle() const { return toggle_; }
    TEdit* RegionEdit() const { return regionEdit_; }
    TEdit* SupportsEdit() const { return supportsEdit_; }
    TEdit* WindEdit() const { return windEdit_; }
    TLabel* TakenLine() const { return takenLine_; }
    /// The first and the last control that Tab reaches, for the page's order of focus.
    QWidget* FirstInFocusChain() const;

  signals:
    /// The user switched the norm or picked a region, supports or wind.
    void Changed(const NormChoice& choice);

  private:
    enum class Pick { Region, Supports, Wind };
    void OpenList(Pick pick);
    void TakePick(Pick pick, int index);
    void ToggleSet();
    TEdit* EditOf(Pick pick) const;

    NormChoice choice_;
    TPanel* togglePanel_ = nullptr;
    TLabel* toggle_ = nullptr;
    TPanel* regionPanel_ = nullptr;
    TEdit* regionEdit_ = nullptr;
    TPanel* supportsPanel_ = nullptr;
    TEdit* supportsEdit_ = nullptr;
    TPanel* windPanel_ = nullptr;
    TEdit* windEdit_ = nullptr;
    PickList* list_ = nullptr;
    TLabel* takenLine_ = nullptr;
    Pick openPick_ = Pick::Region;
};
