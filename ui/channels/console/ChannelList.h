/*
 * Declares a read-only list model of channels and the factory that builds it from a session. The
 * list, the master and the solo pointers are const members set by the constructor, so a different
 * session needs a new ChannelList from create(). QML can reach the channels as rows or through the
 * invokable getters.
 */
#pragma once

#include "ui/channels/console/IChannelListFactory.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>

namespace UserInterface {

class Channel;
class IChannelFactory;

// Every channel of the session in a fixed order: inputs, buses, master, matrices, control groups, solos.
class ChannelList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        ChannelRole = Qt::UserRole + 1,
    };

    ChannelList(QList<Channel *> channels, Channel *masterChannel, Channel *soloChannel1,
                Channel *soloChannel2, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_channels.size(); }
    const QList<Channel *> &channels() const { return m_channels; }

    // Null for an index outside 0 to count() - 1, so callers need not check the range first.
    Q_INVOKABLE UserInterface::Channel *at(int index) const;
    // Null when the session had no master; the solo getters likewise return null when no such
    // channel was found.
    Q_INVOKABLE UserInterface::Channel *masterChannel() const { return m_masterChannel; }
    Q_INVOKABLE UserInterface::Channel *soloChannel1() const { return m_soloChannel1; }
    Q_INVOKABLE UserInterface::Channel *soloChannel2() const { return m_soloChannel2; }
    Q_INVOKABLE UserInterface::Channel *firstInputChannel() const;

signals:
    // The list never changes; declared for QML's count binding.
    void countChanged();

private:
    const QList<Channel *> m_channels;
    // This pointer and the solo ones below are shortcuts to channels that create() also puts in
    // m_channels.
    Channel *const m_masterChannel;
    Channel *const m_soloChannel1;
    Channel *const m_soloChannel2;
};

class ChannelListFactory : public QObject, public IChannelListFactory
{
    Q_OBJECT
public:
    explicit ChannelListFactory(IChannelFactory *channelFactory, QObject *parent = nullptr);

    // Returns a new list with the given parent; under Qt's rules a null parent leaves the caller
    // to delete it.
    ChannelList *create(OrvennaCore::ISession *session, QObject *parent) override;

private:
    IChannelFactory *const m_channelFactory;
};

} // namespace UserInterface
