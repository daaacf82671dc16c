/*
 * Overloads for the two member kinds let code templated on the kind make the same call for either.
 * In gangChanged the id is stored before the announcement, so listeners that read it back see the
 * new value.
 */
#include "assembly/gangs/GangMemberNotices.h"

#include "model/blocks/IGraphicEqualiser.h"
#include "model/channels/IGangableChannel.h"

namespace OrvennaCore::GangMemberNotices {

void gangChanged(IGangableChannel *member, quint64 gangId)
{
    member->setGangId(gangId);
    member->announceCurrentGang();
}

void gangChanged(IGraphicEqualiser *member, quint64 gangId)
{
    member->setGangId(gangId);
    emit member->currentGangChanged();
}

void updateGangLock(IGangableChannel *member)
{
    member->updateGangLock();
}

void updateGangLock(IGraphicEqualiser *) {}

} // namespace OrvennaCore::GangMemberNotices
