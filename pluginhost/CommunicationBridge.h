#pragma once

#include "model/QueuedCallBatch.h"
#include "pluginhost/interface/IConsoleListeners.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace OrvennaCore {
class IAudioChannel;
class IChannel;
class IDynamicsProcessor;
class IEqualiserBand;
class IGangableChannel;
class IInputChannel;
class ISession;
class ISnapshotManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Tells core plug-ins' listeners what changes in the console model. Lives on "PluginThread": model
// signals on other threads reach the listeners there, queued, in emission order; the changes queued
// before "PluginThread" takes them arrive in one event. The model objects
// are walked at registration, but a list's connections are made only when its first listener
// comes, so that changes nobody listens to cost nothing.
class CommunicationBridge : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationBridge(QObject *parent = nullptr);
    ~CommunicationBridge() override;

    // Each connects once; later calls are ignored.
    void registerSession(OrvennaCore::ISession *session);
    void registerSnapshotManager(OrvennaCore::ISnapshotManager *snapshotManager);

    // Null and repeated listeners are ignored. Called on the bridge's thread.
    void addListener(const std::shared_ptr<Orvenna::ISessionListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::ISnapshotListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IGraphicEQListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IMatrixListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IChannelListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IChannelInputListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IChannelInsertListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IChannelEqualiserListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IChannelBusSendListener> &listener);
    void addListener(const std::shared_ptr<Orvenna::IChannelDynamicsListener> &listener);

    template <typename Listener> struct ListenerList
    {
        std::vector<std::shared_ptr<Listener>> listeners;
        // The connections registered while the list was empty, made with its first listener.
        std::vector<std::function<void()>> pendingConnections;
    };

private:
    template <typename Listener>
    static void add(ListenerList<Listener> &list, const std::shared_ptr<Listener> &listener);
    template <typename Listener, typename Sender, typename Signal, typename Deliver>
    void relay(Sender *sender, Signal signal, ListenerList<Listener> &list, Deliver deliver);

    void registerChannel(OrvennaCore::IChannel *channel);
    void registerInputSockets(OrvennaCore::IInputChannel *channel);
    void registerChannelProcessing(OrvennaCore::IAudioChannel *channel);
    void registerEqualiserBand(OrvennaCore::IChannel *channel, OrvennaCore::IEqualiserBand *band);
    void registerDynamicsProcessor(OrvennaCore::IChannel *channel,
                                   OrvennaCore::IDynamicsProcessor *processor);
    void registerKeyedProcessor(OrvennaCore::IChannel *channel, OrvennaCore::IDynamicsProcessor *processor);
    void registerGangableChannel(OrvennaCore::IGangableChannel *channel);
    void registerGraphicEqualisers();
    void registerMatrixInputs();
    void registerSessionProperties();

    OrvennaCore::ISession *m_session = nullptr;
    OrvennaCore::ISnapshotManager *m_snapshotManager = nullptr;
    ListenerList<Orvenna::ISessionListener> m_sessionListeners;
    ListenerList<Orvenna::ISnapshotListener> m_snapshotListeners;
    ListenerList<Orvenna::IGraphicEQListener> m_graphicEQListeners;
    ListenerList<Orvenna::IMatrixListener> m_matrixListeners;
    ListenerList<Orvenna::IChannelListener> m_channelListeners;
    ListenerList<Orvenna::IChannelInputListener> m_inputListeners;
    ListenerList<Orvenna::IChannelInsertListener> m_insertListeners;
    ListenerList<Orvenna::IChannelEqualiserListener> m_equaliserListeners;
    ListenerList<Orvenna::IChannelBusSendListener> m_busSendListeners;
    ListenerList<Orvenna::IChannelDynamicsListener> m_dynamicsListeners;
    // Last, so that it goes first and no queued change outlives the lists.
    QueuedCallBatch m_changes{this};
};

} // namespace Orvenna::Core
