#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QObject;

namespace OrvennaCore {

class ISnapshotData;

// One snapshot of the session as the recall sees it.
class ISnapshotContext
{
public:
    virtual ~ISnapshotContext() = default;

    // The stored record's id.
    virtual quint64 id() const = 0;
    virtual quint16 number() const = 0;
    virtual QString name() const = 0;
    // A recall, a multi-edit step or the creation is running on this snapshot.
    virtual bool isLoading() const = 0;
    virtual void markUnsaved() = 0;
    virtual void save() = 0;
    // Without keepValues the record's unsaved changes are dropped.
    virtual void beginLoad(bool keepValues) = 0;
    virtual void endLoad() = 0;
    // Stops a running recall, except the first one after creation.
    virtual void cancelLoad() = 0;
    // Bracket the filling of a newly created snapshot.
    virtual void beginCreation() = 0;
    virtual void endCreation() = 0;
    // Emits savingSnapshot, loadingSnapshot and deletingSnapshot.
    virtual QObject *contextObject() = 0;
    // Empty for a context without record.
    virtual std::weak_ptr<ISnapshotData> data() const = 0;
};

} // namespace OrvennaCore
