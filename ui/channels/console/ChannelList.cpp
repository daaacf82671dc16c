/*
 * Holds the list model over a session's channels and the factory that fills it. create() wraps the
 * core channels kind by kind through IChannelFactory, remembers the master and the two solo
 * wrappers on the way, and passes everything to the ChannelList constructor. After that the list
 * is only read, so the model has no insert or remove signals to send.
 */
#include "ui/channels/console/ChannelList.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/channels/IChannelFactory.h"

#include "assembly/session/ISession.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "ui/UiLog.h"

namespace UserInterface {

ChannelList::ChannelList(QList<Channel *> channels, Channel *masterChannel, Channel *soloChannel1,
                         Channel *soloChannel2, QObject *parent)
    : QAbstractListModel(parent), m_channels(std::move(channels)), m_masterChannel(masterChannel),
      m_soloChannel1(soloChannel1), m_soloChannel2(soloChannel2)
{}

int ChannelList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant ChannelList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != ChannelRole)
        return QVariant();
    return QVariant::fromValue(m_channels.at(index.row()));
}

QHash<int, QByteArray> ChannelList::roleNames() const
{
    return {{ChannelRole, "channel"}};
}

Channel *ChannelList::at(int index) const
{
    return index >= 0 && index < m_channels.size() ? m_channels.at(index) : nullptr;
}

Channel *ChannelList::firstInputChannel() const
{
    for (Channel *channel : m_channels) {
        // The first match in list order wins; a session without inputs gets a warning and null.
        if (channel->stripType() == OrvennaTypes::StripTypeInput)
            return channel;
    }
    qCWarning(uiLog, "Couldn't find first input channel");
    return nullptr;
}

ChannelListFactory::ChannelListFactory(IChannelFactory *channelFactory, QObject *parent)
    : QObject(parent), m_channelFactory(channelFactory)
{}

ChannelList *ChannelListFactory::create(OrvennaCore::ISession *session, QObject *parent)
{
    QList<Channel *> channels;
    // The order of these loops is the row order that views and at() see. With 2 inputs and 1 bus,
    // the bus is row 2.
    for (OrvennaCore::IInputChannel *input : session->inputChannels())
        channels.append(m_channelFactory->createInputChannel(input));
    for (OrvennaCore::IBusChannel *bus : session->busChannels())
        channels.append(m_channelFactory->createBusChannel(bus));
    Channel *master = nullptr;
    // A session may have no master; the matrices then follow the buses directly and
    // masterChannel() returns null.
    if (session->masterChannel()) {
        master = m_channelFactory->createBusChannel(session->masterChannel());
        channels.append(master);
    }
    for (OrvennaCore::IBusChannel *matrix : session->matrixChannels())
        channels.append(m_channelFactory->createBusChannel(matrix));
    for (OrvennaCore::IControlGroupChannel *group : session->controlGroupChannels())
        channels.append(m_channelFactory->createControlGroupChannel(group));
    // A copy taken before the solo channels are added, so each solo channel receives the channels
    // of the other kinds but no solo channel.
    const QList<Channel *> soloables = channels;
    Channel *solo1 = nullptr;
    Channel *solo2 = nullptr;
    for (OrvennaCore::ISoloChannel *solo : session->soloChannels()) {
        // Any solo bus other than FirstSoloBus lands in solo2. If two channels share a pointer,
        // the later one is kept there, though both stay in the list.
        Channel *channel = m_channelFactory->createSoloChannel(solo, soloables);
        (solo->soloBus() == OrvennaCore::FirstSoloBus ? solo1 : solo2) = channel;
        channels.append(channel);
    }
    return new ChannelList(channels, master, solo1, solo2, parent);
}

} // namespace UserInterface
