/*
 * Forwards list creation to the injected constructor function, with the caller's parent rather
 * than the factory's own.
 */
#include "assembly/snapshots/SnapshotDataListFactory.h"

namespace OrvennaCore {

SnapshotDataListFactory::SnapshotDataListFactory(SnapshotDataListConstructor constructor, QObject *parent)
    : QObject(parent), m_constructor(std::move(constructor))
{}

ISnapshotDataList *SnapshotDataListFactory::createSnapshotDataList(QObject *parent)
{
    return m_constructor ? m_constructor(parent) : nullptr;
}

} // namespace OrvennaCore
