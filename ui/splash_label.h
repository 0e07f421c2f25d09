#pragma once

#include "vcl_layer.h"

// The title over the splash picture: centred lines, white on a soft dark shadow so that it reads
// over steam and sky alike. A blank line between two lines of the title opens half a line of space,
// which keeps the seven lines of the title within the picture.
class SplashLabel : public TLabel {
    Q_OBJECT
  public:
    explicit SplashLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
