/*
 * Picks a colour for a new gang by moving a cursor over a fixed list of colour strings. The cursor
 * stays on the colour handed out, so callers must include that colour in the next list of used
 * ones to get a different answer.
 */
#include "ui/io/theme/GangColorProvider.h"

namespace UserInterface {

GangColorProvider::GangColorProvider(QObject *parent) : QObject(parent) {}

const QStringList &GangColorProvider::palette()
{
    // The number of entries must equal PaletteSize, because the cursor wraps by that constant and
    // at() needs a valid index.
    static const QStringList colors{
        QStringLiteral("#ff8a8a"), QStringLiteral("#ade96d"), QStringLiteral("#d68100"),
        QStringLiteral("#79f6df"), QStringLiteral("#ef4dcc"), QStringLiteral("#fad900"),
        QStringLiteral("#884def"), QStringLiteral("#ab943b"), QStringLiteral("#add9ff"),
        QStringLiteral("#3aa932"), QStringLiteral("#8a000b"), QStringLiteral("#e261ff"),
        QStringLiteral("#001d6b"), QStringLiteral("#376b00"), QStringLiteral("#66ffc7"),
        QStringLiteral("#a80000"), QStringLiteral("#403dff"), QStringLiteral("#d2ff3d"),
        QStringLiteral("#ffbb3d"), QStringLiteral("#cfe"),
    };
    return colors;
}

QString GangColorProvider::nextColor(const QStringList &colorsInUse)
{
    // With nothing in use, the sequence starts again at the first colour.
    if (colorsInUse.isEmpty()) {
        m_cursor = 0;
    } else if (colorsInUse.size() == PaletteSize) {
        // With 20 colours in use, a repeat is unavoidable, so the cursor just steps on: 4 becomes
        // 5 and 19 becomes 0.
        m_cursor = (m_cursor + 1) % PaletteSize;
    } else {
        while (colorsInUse.contains(palette().at(m_cursor))) {
            m_cursor = (m_cursor + 1) % PaletteSize;
            if (m_cursor == 0)
                break;
        }
    }
    return palette().at(m_cursor);
}

} // namespace UserInterface
