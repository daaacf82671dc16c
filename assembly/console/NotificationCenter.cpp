#include "assembly/console/NotificationCenter.h"

namespace Orvenna::Core {

NotificationCenter::NotificationCenter()
{
    // Queued deliveries need the name as the signal spells it.
    qRegisterMetaType<KlangUsbLogWriteResult>("Orvenna::Core::KlangUsbLogWriteResult");
}

NotificationCenter *NotificationCenter::instance()
{
    static NotificationCenter center;
    return &center;
}

} // namespace Orvenna::Core
