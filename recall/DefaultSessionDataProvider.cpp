/*
 * Gives a session record its starting values: the name "Session" and a master fader set to channel
 * number 25 of the master type.
 */
#include "recall/DefaultSessionDataProvider.h"

#include "model/ISessionData.h"
#include "model/ModelTypes.h"

namespace OrvennaCore {

void DefaultSessionDataProvider::provide(Orvenna::Core::ISessionData &record)
{
    record.setName(QStringLiteral("Session"));
    record.setMasterFaderChannelNumber(25);
    record.setMasterFaderChannelType(MasterChannelType);
}

} // namespace OrvennaCore
