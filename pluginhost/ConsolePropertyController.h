#pragma once

#include "pluginhost/interface/IConsoleControllers.h"

#include <QObject>

#include <memory>
#include <mutex>

namespace OrvennaCore {
class ISession;
}

namespace Orvenna::Core {

class IConsoleSettings;
class IPluginDataRepository;
class ISessionManager;

// Console and session facts for plug-ins, the session save and the plug-in data store. The session's
// name and file URL are strings owned by the session's thread: the getters answer a copy that
// thread keeps fresh.
class ConsolePropertyController : public QObject, public Orvenna::IConsolePropertyController
{
    Q_OBJECT
public:
    ConsolePropertyController(std::shared_ptr<IConsoleSettings> settings, OrvennaCore::ISession *session,
                              ISessionManager *sessionManager,
                              std::shared_ptr<IPluginDataRepository> repository);

    bool isQeskConsole() const override;
    QString consoleName() const override;
    QString sessionName() const override;
    QString sessionFileName() const override;
    ushort channelCount(Orvenna::InterfaceChannelType channel_type) const override;
    int graphicEQCount() const override;
    ushort matrixCount() const override;
    std::vector<qint32> channelStereoStates(Orvenna::InterfaceChannelType channel_type) const override;
    std::vector<qint32> busChannelModes() const override;
    void saveSession() override;
    QByteArray loadPluginData(ushort plugin_id) const override;
    void savePluginData(ushort plugin_id, const QByteArray &data) override;

signals:
    void saveSessionRequest();
    void savePluginDataRequest(ushort plugin_id, const QByteArray &data);

private:
    // The copy the getters answer, shared with the session's connections: a change already being
    // told on the session's thread when the controller goes still writes into it.
    struct SessionTexts
    {
        mutable std::mutex mutex;
        QString name;
        QString fileUrl;
    };

    void keepSessionTexts();

    std::shared_ptr<IConsoleSettings> m_settings;
    OrvennaCore::ISession *m_session;
    ISessionManager *m_sessionManager;
    std::shared_ptr<IPluginDataRepository> m_repository;
    const std::shared_ptr<SessionTexts> m_texts = std::make_shared<SessionTexts>();
    // The context of the session's connections to the copy: they end with the controller.
    QObject m_textUpdates{this};
};

} // namespace Orvenna::Core
