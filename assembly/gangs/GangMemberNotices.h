#pragma once

#include <QtGlobal>

namespace OrvennaCore {

class IGangableChannel;
class IGraphicEqualiser;

// What a gang tells its members, per member kind.
namespace GangMemberNotices {

// Stores the gang id and tells the member its current gang changed.
void gangChanged(IGangableChannel *member, quint64 gangId);
void gangChanged(IGraphicEqualiser *member, quint64 gangId);

// The member's gang lock follows the gang's leader; graphic equalisers have none.
void updateGangLock(IGangableChannel *member);
void updateGangLock(IGraphicEqualiser *member);

} // namespace GangMemberNotices
} // namespace OrvennaCore
