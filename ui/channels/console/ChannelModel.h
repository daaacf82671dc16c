#pragma once

#include "ui/channels/DestructionWatch.h"
#include "ui/channels/scopes/AbstractCopyable.h"

#include <QAbstractListModel>
#include <QList>

namespace UserInterface {

class Channel;

// An ordered list of channel wrappers for views; it never owns the channels.
class ChannelModel : public QAbstractListModel, public AbstractCopyable
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    enum Roles
    {
        ChannelRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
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

    explicit ChannelModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int length() const { return m_channels.size(); }
    const QList<Channel *> &channels() const { return m_channels; }

    Q_INVOKABLE void appendRow(UserInterface::Channel *channel);
    Q_INVOKABLE bool insertRow(int row, UserInterface::Channel *channel);
    Q_INVOKABLE UserInterface::Channel *channel(int index) const;
    Q_INVOKABLE UserInterface::Channel *removeRow(int index);
    Q_INVOKABLE UserInterface::Channel *removeChannel(UserInterface::Channel *channel);
    Q_INVOKABLE bool containsChannel(UserInterface::Channel *channel) const;
    Q_INVOKABLE int indexOf(UserInterface::Channel *channel) const;
    Q_INVOKABLE void moveChannel(int fromIndex, int toIndex);
    Q_INVOKABLE bool copyFrom(QObject *source) override;

    void clear();
    // Brings the list to the target order with inserts, moves and removals, never a reset.
    void setChannels(const QList<Channel *> &target);

signals:
    void lengthChanged();
    void memberMoved(int from, int to);

protected:
    // Called whenever a channel gets a row or leaves the list (-1).
    virtual void rowAssigned(Channel *channel, int row);

private:
    void assignRowsFrom(int first);
    // A destroyed channel leaves its row.
    void forgetChannel(Channel *channel);

    QList<Channel *> m_channels;
    DestructionWatch<Channel> m_destructions;
};

// The pinned channels: each channel's row is its stored pinned position.
class PinnedChannelModel : public ChannelModel
{
    Q_OBJECT
public:
    using ChannelModel::ChannelModel;

protected:
    void rowAssigned(Channel *channel, int row) override;
};

} // namespace UserInterface
