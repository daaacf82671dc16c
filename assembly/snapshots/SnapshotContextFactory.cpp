/*
 * Guards the injected maker and passes the record on to it.
 */
#include "assembly/snapshots/SnapshotContextFactory.h"

#include "model/ISnapshotContext.h"
#include "model/records/ISnapshotData.h"

namespace OrvennaCore {

SnapshotContextFactory::SnapshotContextFactory(ContextMaker maker, QObject *parent)
    : QObject(parent), m_maker(std::move(maker))
{}

std::unique_ptr<ISnapshotContext> SnapshotContextFactory::create(std::shared_ptr<ISnapshotData> data)
{
    // Calling an empty std::function would throw, so a missing maker gives null instead.
    if (!data || !m_maker)
        return nullptr;
    return m_maker(std::move(data));
}

} // namespace OrvennaCore
