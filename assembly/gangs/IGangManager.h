#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace OrvennaCore {

template <typename T> class Gang;
class IGangableChannel;
class IGraphicEqualiser;

// The single owner of a session's gangs.
class IGangManager
{
public:
    virtual ~IGangManager() = default;
    virtual QList<std::weak_ptr<Gang<IGraphicEqualiser>>> graphicEqualiserGangs() const = 0;
    virtual QList<std::weak_ptr<Gang<IGangableChannel>>> channelGangs() const = 0;
    // Empty when no record could be made.
    virtual std::weak_ptr<Gang<IGraphicEqualiser>> makeGraphicEqualiserGang(const QString &color) = 0;
    virtual std::weak_ptr<Gang<IGraphicEqualiser>> graphicEqualiserGang(quint64 id) const = 0;
    virtual std::weak_ptr<Gang<IGangableChannel>> makeChannelGang(const QString &color) = 0;
    virtual std::weak_ptr<Gang<IGangableChannel>> channelGang(quint64 id) const = 0;
    // Rebuilds both lists, empty, from the stored records.
    virtual void reloadGangs() = 0;
    // Removes the gangs with fewer than two members.
    virtual void pruneGangs() = 0;
};

} // namespace OrvennaCore
