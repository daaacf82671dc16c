/*
 * Offers the volumes both as rows for a view and as direct properties for the first internal and
 * the last attached one. The properties share volumeCountChanged, which updateVolumeInfo emits
 * after all row changes; until that slot is first called the model is empty.
 */
#pragma once

#include "app/services/MountedVolume.h"
#include "app/services/UserStorage.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

// The storage volumes mounted on the machine, the internal one first. Updated only on request.
class FileSystemMonitor : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool removableStorageAttached READ removableStorageAttached NOTIFY volumeCountChanged)
    Q_PROPERTY(int rowCount READ count NOTIFY volumeCountChanged)
    Q_PROPERTY(UserStorage *firstInternal READ firstInternal NOTIFY volumeCountChanged)
    Q_PROPERTY(UserStorage *lastAttached READ lastAttached NOTIFY volumeCountChanged)
public:
    using VolumeSource = std::function<QList<MountedVolume>()>;

    // Starts above Qt::UserRole to stay clear of Qt's own roles; roleNames gives each one its QML
    // name.
    enum Role
    {
        VolumePathRole = Qt::UserRole + 1,
        VolumeNameRole,
        VolumeTotalSizeRole,
        VolumeAvailableRole,
        VolumeUsedRole,
        VolumePercentUsedRole,
        VolumeFSTypeRole,
        VolumeIsInternalRole
    };

    explicit FileSystemMonitor(QObject *parent = nullptr);
    // The source is called at each update without a check, so it must not be an empty function.
    explicit FileSystemMonitor(VolumeSource volumeSource, QObject *parent = nullptr);

    // Goes by the count alone: one volume reads false and two read true, whichever of them is
    // internal.
    bool removableStorageAttached() const { return m_volumes.size() > 1; }
    int count() const { return m_volumes.size(); }
    UserStorage *firstInternal() const;
    UserStorage *lastAttached() const { return m_volumes.isEmpty() ? nullptr : m_volumes.last(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateVolumeInfo();

signals:
    void volumeCountChanged();
    void volumeRemoved(const QString &removedPath);

private:
    bool holds(const QString &rootPath) const;
    void insert(const MountedVolume &volume);

    VolumeSource m_volumeSource;
    // Row order, with the internal volume at 0; the objects are created with the model as their
    // parent.
    QList<UserStorage *> m_volumes;
};
