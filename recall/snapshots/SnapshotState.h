#pragma once

#include <QObject>

namespace OrvennaCore {

class ISnapshotContext;

// Which snapshot context is selected, that is recalled last.
class SnapshotState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool hasSelection() const;
    ISnapshotContext *selectedSnapshot() const;
    void setSelectedSnapshot(ISnapshotContext *context);

public slots:
    void clearSnapshotSelection();

private:
    ISnapshotContext *m_selected = nullptr;
};

} // namespace OrvennaCore
