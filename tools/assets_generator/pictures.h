#pragma once

#include <QImage>
#include <QString>

// The pictures of the window, each at the size the window shows it.

/// The window's ground, 800 x 600: a grey-to-orange grain texture.
QImage DrawBackground();
/// The title splash, 338 x 431: an industrial plant giving off steam at dusk.
QImage DrawSplash();
/// The tile of regime `regime` (1 to 5), 138 x 105 (regime 2: 139 x 105).
QImage DrawRegimeTile(int regime);
/// The menu's indicator lamp, 17 x 17, unlit or lit.
QImage DrawLamp(bool lit);
/// The program's icon at `size` x `size`.
QImage DrawIcon(int size);
