#pragma once

#include "ui/channels/DestructionWatch.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>

namespace OrvennaDatabase {
class IBankData;
}

namespace UserInterface {

class Channel;

// One fader bank: a row per slot; a channel's slot is its own index in bank.
class ChannelBank : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool masterBank READ masterBank WRITE setMasterBank NOTIFY masterBankChanged)
    Q_PROPERTY(ushort bankIndex READ bankIndex WRITE setBankIndex NOTIFY bankIndexChanged)
    Q_PROPERTY(ushort bankNumber READ bankNumber CONSTANT)

public:
    enum Roles
    {
        ChannelRole = Qt::UserRole + 1,
        OutputRole,
        PreInsertRole,
        PostInsertRole,
        InputRole,
        EqualiserRole,
        MultiDynamicsRole,
        KeyedDynamicsRole,
        SendsRole,
        MembersRole,
    };

    // Returned for the index and number once the record is gone.
    static constexpr ushort NoRecord = 65535;

    ChannelBank(std::weak_ptr<OrvennaDatabase::IBankData> record, int capacity, QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString name() const;
    void setName(const QString &name);
    bool masterBank() const;
    void setMasterBank(bool master);
    ushort bankIndex() const;
    void setBankIndex(ushort index);
    ushort bankNumber() const;

    Q_INVOKABLE UserInterface::Channel *channelAt(int index) const;
    // In insertion order, not slot order.
    Q_INVOKABLE UserInterface::Channel *firstChannel() const;
    Q_INVOKABLE UserInterface::Channel *lastChannel() const;
    Q_INVOKABLE bool contains(UserInterface::Channel *channel) const;
    // False for a null channel, a full bank or a taken slot.
    Q_INVOKABLE bool insertRow(int row, UserInterface::Channel *channel);
    Q_INVOKABLE UserInterface::Channel *removeRow(int row);

    bool isFull() const;
    bool isEmpty() const { return m_channels.isEmpty(); }
    void beginBulkInsert();
    void endBulkInsert();
    // The next occupied slot after the channel's, or before it; null when none.
    Channel *channelAfter(Channel *channel) const;
    Channel *channelBefore(Channel *channel) const;
    Channel *channelInLowestSlot() const;
    Channel *channelInHighestSlot() const;
    const QList<Channel *> &channels() const { return m_channels; }
    // Lets go of the stored record: a bank of the outgoing session must not write into it.
    void detachRecord() { m_record.reset(); }

signals:
    void nameChanged();
    void masterBankChanged();
    void bankIndexChanged();

private:
    void forgetChannel(Channel *channel);
    // Walks the slots from first in steps of step until one holds a channel.
    Channel *occupiedSlotFrom(int first, int step) const;
    void slotChanged(int row);

    const int m_capacity;
    QList<Channel *> m_channels;
    std::weak_ptr<OrvennaDatabase::IBankData> m_record;
    bool m_bulk = false;
    DestructionWatch<Channel> m_destructions;
};

} // namespace UserInterface
