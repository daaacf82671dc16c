#pragma once

#include <QColor>

namespace UserInterface {

// The theme colours the painted items start from until the theme object sets them.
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
} // namespace ThemeColors

} // namespace UserInterface
