#pragma once

#include <QColor>

// The colours the game fixes: its windows' backgrounds, its titles, and what
// it draws on navy. The game paints them itself; the desktop's palette never
// carries them.
namespace boje {
inline const QColor navy{0, 0, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
} // namespace boje
