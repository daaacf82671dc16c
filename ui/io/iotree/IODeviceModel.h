#pragma once

#include <QAbstractListModel>
#include <QList>

namespace UserInterface {

class IIODevice;

// The devices of one port: the visible ones are the rows; hidden ones (the matrix) are kept aside.
class IODeviceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool haveInputs READ haveInputs NOTIFY countChanged)
    Q_PROPERTY(bool haveOutputs READ haveOutputs NOTIFY countChanged)

public:
    enum Roles
    {
        DeviceRole = Qt::UserRole + 1,
    };

    IODeviceModel(QList<IIODevice *> devices, QObject *parent);

    int count() const { return m_visible.size(); }
    bool haveInputs() const;
    bool haveOutputs() const;
    const QList<IIODevice *> &hiddenDevices() const { return m_hidden; }

    Q_INVOKABLE UserInterface::IIODevice *deviceAt(int index) const;

    void setDeviceHidden(IIODevice *device, bool hidden);
    // Replaces the visible devices; the old ones are deleted once control returns to the event loop.
    void resetDevices(const QList<IIODevice *> &devices);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged(int count);
    void devicesUpdated();

private:
    QList<IIODevice *> m_visible;
    QList<IIODevice *> m_hidden;
};

} // namespace UserInterface
