#include "Settings.h"

#include <QDir>
#include <QFileInfo>

namespace Orvenna::Worksurface {

uint8_t Settings::sectionCount() const
{
    switch (m_mode) {
    case Zorlo:
        return 2;
    case Qesk:
        return 3;
    default:
        return 0;
    }
}

uint8_t Settings::masterSectionIndex() const
{
    switch (m_mode) {
    case Zorlo:
        return 1;
    case Qesk:
        return 2;
    default:
        return 255;
    }
}

QString Settings::serialPortName(uint8_t sectionIndex) const
{
    switch (m_mode) {
    case Zorlo:
        if (sectionIndex == 0)
            return QStringLiteral("/dev/ttymxc1");
        if (sectionIndex == 1)
            return QStringLiteral("/dev/ttymxc2");
        return {};
    case Qesk:
        if (sectionIndex == 1)
            return QStringLiteral("/dev/ttymxc1");
        if (sectionIndex == 2)
            return QStringLiteral("/dev/ttymxc2");
        return QStringLiteral("/dev/ttymxc0");
    default:
        return {};
    }
}

QString Settings::firmwarePath() const
{
    const QFileInfo userImage(QDir::homePath() + QStringLiteral("/.firmware/worksurface.bin"));
    if (userImage.exists())
        return userImage.absoluteFilePath();
    const QFileInfo resourceImage(QStringLiteral(":/firmware/worksurface.bin"));
    if (resourceImage.exists())
        return resourceImage.absoluteFilePath();
    return {};
}

} // namespace Orvenna::Worksurface
