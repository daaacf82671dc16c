/*
 * Declares the strip of a solo bus and the model of the channels soloed onto it. The strip owns
 * the model and feeds it from the signals of the soloable channels it was given; QML reads the
 * model but changes solos through the channels or clearSolos(). Both classes must cope with
 * channels that are destroyed first: the model drops their rows, the strip holds guarded pointers.
 */
#pragma once

#include "ui/channels/DestructionWatch.h"
#include "ui/channels/channels/Channel.h"

#include <QAbstractListModel>
#include <QPointer>

namespace OrvennaCore {
class ISoloChannel;
}

namespace UserInterface {

// The channels soloed onto one solo bus, in the order they were soloed.
class SoloMembersModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles
    {
        ModelDataRole = Qt::UserRole + 1,
    };

    SoloMembersModel(OrvennaTypes::SoloBusNumber bus, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Fixed for the model's lifetime; a channel that changes bus moves between models through
    // update().
    OrvennaTypes::SoloBusNumber soloBus() const { return m_bus; }
    // Adds, keeps or removes the channel after its solo or its solo bus changed.
    void update(Channel *channel);

private:
    void forgetChannel(Channel *channel);

    QList<Channel *> m_members;
    // Calls forgetChannel() for a watched channel, which keeps dangling pointers out of m_members.
    // Being declared after the list, it is destroyed before it.
    DestructionWatch<Channel> m_destructions;
    const OrvennaTypes::SoloBusNumber m_bus;
};

// The channel strip of a solo bus.
class SoloChannel : public Channel
{
    Q_OBJECT
    Q_PROPERTY(int soloEnabledCount READ soloEnabledCount NOTIFY soloEnabledCountChanged)
    Q_PROPERTY(bool preFaderListenEnabled READ preFaderListenEnabled WRITE setPreFaderListenEnabled NOTIFY
                   preFaderListenEnabledChanged)
    Q_PROPERTY(UserInterface::SoloMembersModel *soloMembers READ soloMembers CONSTANT)
    Q_PROPERTY(
        UserInterface::SoloChannel::SoloMode soloMode READ soloMode WRITE setSoloMode NOTIFY soloModeChanged)
    Q_PROPERTY(UserInterface::AudioReceiver *altSource READ altSource CONSTANT)

public:
    enum SoloMode
    {
        SingleSolo = 1,
        MultiSolo = 2,
    };
    Q_ENUM(SoloMode)

    SoloChannel(OrvennaCore::ISoloChannel *coreChannel, const ChannelBlocks &blocks, AudioReceiver *altSource,
                const QList<Channel *> &soloableChannels, QObject *parent = nullptr);

    int soloEnabledCount() const { return m_soloEnabledCount; }
    bool preFaderListenEnabled() const;
    void setPreFaderListenEnabled(bool enabled);
    SoloMembersModel *soloMembers() const { return m_soloMembers; }
    SoloMode soloMode() const;
    void setSoloMode(SoloMode mode);
    AudioReceiver *altSource() const { return m_altSource; }

    Q_INVOKABLE void clearSolos();

public slots:
    // The only place that recounts the solos; it signals only when the number differs from the
    // last one.
    void checkSoloEnabledCount();

signals:
    void soloEnabledCountChanged();
    void preFaderListenEnabledChanged();
    void soloModeChanged();
    // Can also follow a solo being switched off, since the slots test the solos that remain and
    // not the direction of the change.
    void soloActivated();

private slots:
    void masterSoloBusEnabledChanged();
    void soloBusEnabledChanged();

private:
    // True if at least one living channel is soloed with a bus setting other than Solo1 alone.
    bool soloedOffTheFirstBus() const;

    OrvennaCore::ISoloChannel *const m_coreSoloChannel;
    // Soloables may be destroyed before the solo channel.
    QList<QPointer<Channel>> m_soloables;
    SoloMembersModel *const m_soloMembers;
    // Handed in and fixed, which is why its property is CONSTANT.
    AudioReceiver *const m_altSource;
    // The result of the last checkSoloEnabledCount(), 0 before the first.
    int m_soloEnabledCount = 0;
};

} // namespace UserInterface
