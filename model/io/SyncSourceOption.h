#pragma once

#include <QMetaType>

namespace Orvenna {

// The clock the console follows.
enum SyncSourceOption : int
{
    SyncSourceInternal = 0,
    SyncSourceWordClock = 1,
    SyncSourceLocalAes = 2,
    SyncSourceWrexa1 = 3,
    SyncSourceWrexa2 = 4,
};

} // namespace Orvenna

Q_DECLARE_METATYPE(Orvenna::SyncSourceOption)
