#include "recall/session/DefaultSessionDataProvider.h"

#include "model/ModelTypes.h"
#include "model/records/ISessionData.h"

namespace OrvennaCore {

void DefaultSessionDataProvider::provide(Orvenna::Core::ISessionData &record)
{
    record.setName(QStringLiteral("Session"));
    record.setMasterFaderChannelNumber(25);
    record.setMasterFaderChannelType(MasterChannelType);
}

} // namespace OrvennaCore
