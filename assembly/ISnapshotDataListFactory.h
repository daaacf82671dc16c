/*
 * Abstract creator of a snapshot data list that needs nothing but a parent object.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {

class ISnapshotDataList;

class ISnapshotDataListFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual ISnapshotDataList *createSnapshotDataList(QObject *parent) = 0;
};

} // namespace OrvennaCore
