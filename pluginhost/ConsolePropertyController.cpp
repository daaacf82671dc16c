/*
 * Answers plug-ins' questions about the console and the session, and passes their save requests
 * on. Most getters read the settings, the session or the repository directly on the calling
 * thread, and a missing one yields an empty, zero or false answer. The two saves go out as signals
 * whose handlers run on the session's thread. The session's name and file URL travel the other
 * way: handlers there write them into a mutex-guarded copy, which sessionName and sessionFileName
 * read. Bus answers put the master after the ordinary buses, so positions agree between the
 * methods.
 */
#include "pluginhost/ConsolePropertyController.h"

#include "assembly/session/ISessionManager.h"

#include "assembly/session/ISession.h"

#include "model/IConsoleSettings.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/repositories/IPluginDataRepository.h"

namespace Orvenna::Core {

namespace {

using Type = Orvenna::InterfaceChannelType;

// Gives 1 for stereo and 0 for every other mode. It appends rather than replaces, so that the
// master can follow the buses in one result.
template <typename List> void appendStereoStates(const List &channels, std::vector<qint32> &states)
{
    for (auto *channel : channels)
        states.push_back(channel->stereoMode() == Orvenna::Core::Stereo ? 1 : 0);
}

int busesInMode(const OrvennaCore::ISession::BusChannels &buses, OrvennaCore::BusMode mode)
{
    return int(
        std::count_if(buses.begin(), buses.end(), [mode](auto *bus) { return bus->busMode() == mode; }));
}

} // namespace

ConsolePropertyController::ConsolePropertyController(std::shared_ptr<IConsoleSettings> settings,
                                                     OrvennaCore::ISession *session,
                                                     ISessionManager *sessionManager,
                                                     std::shared_ptr<IPluginDataRepository> repository)
    : m_settings(std::move(settings)), m_session(session), m_sessionManager(sessionManager),
      m_repository(std::move(repository))
{
    // Without a session nothing is connected: both save requests then have no receiver, and the
    // copied texts stay empty.
    if (!m_session)
        return;
    // With the session as context, the handler runs on the session's thread, queued when a plug-in
    // asks from another one.
    connect(this, &ConsolePropertyController::saveSessionRequest, m_session, [this]() {
        if (m_sessionManager)
            m_sessionManager->saveSession();
    });
    connect(this, &ConsolePropertyController::savePluginDataRequest, m_session,
            [this](ushort id, const QByteArray &data) {
                if (m_repository)
                    m_repository->setPluginData(id, data);
            });
    keepSessionTexts();
}

// Connects before asking for the first copy, so that no change falls between the two. The queued
// copy reads the values current when it runs, so it can't put back older ones.
void ConsolePropertyController::keepSessionTexts()
{
    const std::shared_ptr<SessionTexts> texts = m_texts;
    // The context object doesn't live on the session's thread, so a default connection could queue
    // the update elsewhere; a direct one writes the copy before the emit returns.
    connect(
        m_session, &OrvennaCore::ISession::nameChanged, &m_textUpdates,
        [texts](const QString &name) {
            std::lock_guard<std::mutex> lock(texts->mutex);
            texts->name = name;
        },
        Qt::DirectConnection);
    connect(
        m_session, &OrvennaCore::ISession::fileUrlChanged, &m_textUpdates,
        [texts](const QString &url) {
            std::lock_guard<std::mutex> lock(texts->mutex);
            texts->fileUrl = url;
        },
        Qt::DirectConnection);
    // The first copy is taken on the session's thread as well.
    OrvennaCore::ISession *const session = m_session;
    // Until this call has run, the getters can still answer empty strings. The session is read
    // before the lock is taken, so the mutex is held only for the two assignments.
    QMetaObject::invokeMethod(
        session,
        [session, texts]() {
            const QString name = session->name();
            const QString url = session->fileUrl();
            std::lock_guard<std::mutex> lock(texts->mutex);
            texts->name = name;
            texts->fileUrl = url;
        },
        Qt::QueuedConnection);
}

bool ConsolePropertyController::isQeskConsole() const
{
    return m_settings && m_settings->isQeskConsole();
}

QString ConsolePropertyController::consoleName() const
{
    return m_settings ? m_settings->consoleIdentityText() : QString();
}

QString ConsolePropertyController::sessionName() const
{
    std::lock_guard<std::mutex> lock(m_texts->mutex);
    return m_texts->name;
}

QString ConsolePropertyController::sessionFileName() const
{
    std::lock_guard<std::mutex> lock(m_texts->mutex);
    return m_texts->fileUrl.mid(m_texts->fileUrl.lastIndexOf(QLatin1Char('/')) + 1);
}

ushort ConsolePropertyController::channelCount(Type channel_type) const
{
    if (!m_session)
        return 0;
    switch (channel_type) {
    case Type::Input:
        return ushort(m_session->inputChannels().size());
    case Type::Bus:
        // The extra one is the master. Aux and Group below count ordinary buses only.
        return ushort(m_session->busChannels().size() + 1);
    case Type::ControlGroup:
        return ushort(m_session->controlGroupChannels().size());
    case Type::Master:
        return 1;
    case Type::Matrix:
        return ushort(m_session->matrixChannels().size());
    case Type::Solo:
        return ushort(m_session->soloChannels().size());
    case Type::Aux:
        return ushort(busesInMode(m_session->busChannels(), OrvennaCore::AuxBusMode));
    case Type::Group:
        return ushort(busesInMode(m_session->busChannels(), OrvennaCore::GroupBusMode));
    default:
        return 0;
    }
}

int ConsolePropertyController::graphicEQCount() const
{
    auto *model = m_session ? m_session->graphicEqualiserModel() : nullptr;
    return model ? model->equaliserCount() : 0;
}

ushort ConsolePropertyController::matrixCount() const
{
    // Counts the matrix inputs, whereas channelCount(Matrix) counts the matrix channels.
    return m_session ? ushort(m_session->matrixInputs().size()) : 0;
}

std::vector<qint32> ConsolePropertyController::channelStereoStates(Type channel_type) const
{
    std::vector<qint32> states;
    if (!m_session)
        return states;
    auto *master = m_session->masterChannel();
    switch (channel_type) {
    case Type::Input:
        appendStereoStates(m_session->inputChannels(), states);
        break;
    case Type::ControlGroup:
        appendStereoStates(m_session->controlGroupChannels(), states);
        break;
    case Type::Matrix:
        appendStereoStates(m_session->matrixChannels(), states);
        break;
    case Type::Solo:
        appendStereoStates(m_session->soloChannels(), states);
        break;
    case Type::Bus:
        appendStereoStates(m_session->busChannels(), states);
        if (master)
            appendStereoStates(QVector<OrvennaCore::IBusChannel *>{master}, states);
        break;
    case Type::Master:
        if (master)
            appendStereoStates(QVector<OrvennaCore::IBusChannel *>{master}, states);
        break;
    case Type::Aux:
    // Positions here are among the buses of the wanted mode, not in the whole bus list: for modes
    // aux, group, aux, asking for Aux gives two entries, from the first and third bus.
    case Type::Group: {
        const auto mode = channel_type == Type::Aux ? OrvennaCore::AuxBusMode : OrvennaCore::GroupBusMode;
        for (auto *bus : m_session->busChannels()) {
            if (bus->busMode() == mode)
                states.push_back(bus->stereoMode() == Orvenna::Core::Stereo ? 1 : 0);
        }
        break;
    }
    default:
        break;
    }
    return states;
}

std::vector<qint32> ConsolePropertyController::busChannelModes() const
{
    std::vector<qint32> modes;
    if (!m_session)
        return modes;
    for (auto *bus : m_session->busChannels())
        modes.push_back(bus->busMode() == OrvennaCore::AuxBusMode ? 0 : 1);
    // The master's entry, reported like a group: buses in modes aux, group give 0, 1, 1.
    modes.push_back(1);
    return modes;
}

void ConsolePropertyController::saveSession()
{
    emit saveSessionRequest();
}

// Reads on the calling thread, while a save may still be queued for the session's thread, so a
// load straight after a save can return the earlier data.
QByteArray ConsolePropertyController::loadPluginData(ushort plugin_id) const
{
    if (!m_repository)
        return {};
    const std::string data = m_repository->pluginData(plugin_id);
    // The explicit size keeps zero bytes inside the data, and the bytes are copied because the
    // string ends with this call.
    return QByteArray(data.data(), int(data.size()));
}

void ConsolePropertyController::savePluginData(ushort plugin_id, const QByteArray &data)
{
    emit savePluginDataRequest(plugin_id, data);
}

} // namespace Orvenna::Core
