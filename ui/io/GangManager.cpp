/*
 * Creates core gangs in a colour chosen against those in use and wraps them for QML. Each request
 * gathers the colours of the living gangs of the same kind, asks the colour provider for the next
 * one and passes it to the core manager. Channel gangs are wrapped here, graphic-equaliser gangs
 * by the maker function set from outside.
 */
#include "ui/io/GangManager.h"

#include "ui/io/theme/GangColorProvider.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/channels/Gang.h"

#include "assembly/gangs/IGangManager.h"
#include "ui/UiLog.h"

#include <QtDebug>

namespace UserInterface {

namespace {

// The colours of the gangs that still exist, each once, in list order.
template <typename T> QStringList colorsOf(const QList<std::weak_ptr<OrvennaCore::Gang<T>>> &gangs)
{
    QStringList colors;
    for (const auto &entry : gangs) {
        const auto gang = entry.lock();
        // An expired entry adds no colour, so the colour of a vanished gang no longer counts as
        // used.
        if (gang && !colors.contains(gang->color))
            colors.append(gang->color);
    }
    return colors;
}

} // namespace

GangManager::GangManager(std::shared_ptr<OrvennaCore::IGangManager> coreGangs, QObject *parent)
    : QObject(parent), m_coreGangs(std::move(coreGangs)), m_colors(new GangColorProvider(this))
{}

IGang *GangManager::createChannelGang()
{
    const QString color = m_colors->nextColor(colorsOf(m_coreGangs->channelGangs()));
    return new Gang<OrvennaCore::IGangableChannel, Channel>(m_coreGangs->makeChannelGang(color));
}

IGang *GangManager::createGEQGang()
{
    const QString color = m_colors->nextColor(colorsOf(m_coreGangs->graphicEqualiserGangs()));
    auto coreGang = m_coreGangs->makeGraphicEqualiserGang(color);
    // Calling an empty std::function throws, so a missing maker is caught first.
    if (!m_makeGraphicEqGang) {
        qCWarning(uiLog) << Q_FUNC_INFO << "No graphic equaliser gang can be shown";
        return nullptr;
    }
    return m_makeGraphicEqGang(std::move(coreGang));
}

void GangManager::validateGangs()
{
    m_coreGangs->pruneGangs();
}

} // namespace UserInterface
