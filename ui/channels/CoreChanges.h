#pragma once

#include "model/QueuedCallBatch.h"

namespace UserInterface {

// The batch through which a wrapper hears its core object. A change made on the wrapper's thread
// arrives at once; changes made on another thread (a recall) arrive with the other wrappers'
// changes of that pass in one delivery, in the order made.
inline Orvenna::Core::QueuedCallBatch *coreChanges(QObject *wrapper)
{
    return new Orvenna::Core::QueuedCallBatch(wrapper, Orvenna::Core::QueuedCallBatch::threadQueue());
}

} // namespace UserInterface
