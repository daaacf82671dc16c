#pragma once

#include "ui/io/theme/ConsoleColors.h"

#include <QColor>

namespace UserInterface {

// The theme values the painted items start from until the views set theirs.
namespace ThemeColors {
inline QColor background()
{
    return QColor(0x1e, 0x1e, 0x1e);
}
inline QColor lightText()
{
    return QColor(Qt::white);
}
inline QColor channelDarkBg()
{
    return QColor(0x2d, 0x2d, 0x2d);
}
// The palette's own colour behind the level meters, as the channel meters show it.
inline QColor meterBackground()
{
    return ConsoleColors::instance()->property("meterBackground").value<QColor>();
}
} // namespace ThemeColors

namespace ThemeMetrics {
inline int fontSizeMedium()
{
    return 16;
}
} // namespace ThemeMetrics

} // namespace UserInterface
