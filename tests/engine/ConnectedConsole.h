/*
 * Builds a complete console for the engine tests and records what its connector says. The
 * factories announce each entity they create, and the connector answers an announcement by
 * listening to that entity; later changes in the model then come out as console messages, which
 * are stored as text in one list. The listening has to be in place before the console is created,
 * since a signal emitted earlier reaches nobody. A test usually applies the session defaults
 * first, which also empties the list, then makes a change and compares the list with texts built
 * by the message helper.
 */
#pragma once

// The whole console with the core-to-engine connector wired to the seventeen factory announcements,
// as the composition root wires it. Every message the connector emits is kept in its text form.

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"

#include "engine/CoreEngineConnector.h"
#include "engine/CoreEngineTypeConvertor.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <utility>

// GoogleTest finds this overload through argument-dependent lookup, which is why it stands in the
// global namespace beside QString. Failed comparisons then show the quoted text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace TestSupport {

// Call this before the console is created: an entity announced earlier stays unknown to the
// connector. A factory signal added here needs a connector slot that takes the announced pointer.
inline void connectAnnouncements(ConsoleAssembly &assembly, UserInterface::CoreEngineConnector *connector)
{
    using UserInterface::CoreEngineConnector;
    ChannelAssembly &channels = assembly.channels;
    QObject::connect(&assembly.sessionFactory, &OrvennaCore::ISessionFactory::sessionCreated, connector,
                     &CoreEngineConnector::connectSessionSignals);
    QObject::connect(&channels.channelFactory, &OrvennaCore::IChannelFactory::inputChannelCreated, connector,
                     &CoreEngineConnector::connectInputChannelSignals);
    QObject::connect(&channels.channelFactory, &OrvennaCore::IChannelFactory::busChannelCreated, connector,
                     &CoreEngineConnector::connectBusChannelSignals);
    QObject::connect(&channels.channelFactory, &OrvennaCore::IChannelFactory::soloChannelCreated, connector,
                     &CoreEngineConnector::connectSoloChannelSignals);
    QObject::connect(&channels.inputs, &OrvennaCore::IInputFactory::inputCreated, connector,
                     &CoreEngineConnector::connectInputSignals);
    QObject::connect(&channels.valvixes, &OrvennaCore::IValvixFactory::valvixCreated, connector,
                     &CoreEngineConnector::connectValvixSignals);
    QObject::connect(&channels.outputs, &OrvennaCore::IOutputFactory::outputCreated, connector,
                     &CoreEngineConnector::connectOutputSignals);
    QObject::connect(&channels.inserts, &OrvennaCore::IInsertFactory::insertCreated, connector,
                     &CoreEngineConnector::connectInsertSignals);
    QObject::connect(&channels.sendFactory, &OrvennaCore::IChannelBusSendFactory::channelBusSendCreated,
                     connector, &CoreEngineConnector::connectChannelBusSendSignals);
    QObject::connect(&assembly.matrixInputFactory, &OrvennaCore::IMatrixInputFactory::matrixInputCreated,
                     connector, &CoreEngineConnector::connectMatrixInputSignals);
    QObject::connect(&channels.equalisers, &Orvenna::Core::IEqualiserFactory::equaliserCreated, connector,
                     &CoreEngineConnector::connectEqualiserSignals);
    QObject::connect(&channels.bandFactory, &OrvennaCore::IEqualiserBandFactory::equaliserBandCreated,
                     connector, &CoreEngineConnector::connectEqualiserBandSignals);
    // One factory announces both kinds of dynamics block, while the processors inside them come
    // from a factory of their own and are announced separately.
    QObject::connect(&channels.dynamics, &OrvennaCore::IDynamicsFactory::multibandDynamicsCreated, connector,
                     &CoreEngineConnector::connectMultiBandDynamicsSignals);
    QObject::connect(&channels.dynamics, &OrvennaCore::IDynamicsFactory::keyedDynamicsCreated, connector,
                     &CoreEngineConnector::connectKeyedDynamicsSignals);
    QObject::connect(&channels.processors, &OrvennaCore::IDynamicsProcessorFactory::dynamicsProcessorCreated,
                     connector, &CoreEngineConnector::connectDynamicsProcessorSignals);
    QObject::connect(&assembly.graphicEqualiserFactory,
                     &OrvennaCore::IGraphicEqualiserFactory::graphicEqualiserCreated, connector,
                     &CoreEngineConnector::connectGraphicEqualiserSignals);
    QObject::connect(&assembly.effectFactory, &OrvennaCore::IEffectFactory::effectCreated, connector,
                     &CoreEngineConnector::connectEffectSignals);
}

struct ConnectedConsole
{
    // The convertor's address goes to the connector here, so the convertor must be declared above
    // it.
    ConnectedConsole() : connector(std::make_unique<UserInterface::CoreEngineConnector>(&convertor))
    {
        // Recording starts before the announcements are connected, so messages sent while the
        // console is being built are kept too. The lambda holds this, so the object must stay
        // where it was constructed.
        QObject::connect(connector.get(), &UserInterface::CoreEngineConnector::consoleMessagePending,
                         [this](const EMS::ConsoleMessage &message) { sent.append(message.toString()); });
        connectAnnouncements(assembly, connector.get());
        console = assembly.consoleFactory.createConsole(&owner);
        session = console->session();
    }

    // Leaves the console at its session defaults and forgets what that sent.
    void applyDefaults()
    {
        // Applying the defaults changes the model and may itself send messages, so the list is
        // emptied afterwards and not before.
        assembly.state.applySessionDefaults();
        sent.clear();
    }

    ConsoleAssembly assembly;
    // Declared before the connector, so it is built first and destroyed after it.
    UserInterface::CoreEngineTypeConvertor convertor;
    std::unique_ptr<UserInterface::CoreEngineConnector> connector;
    QStringList sent;
    QObject owner;
    // Null until the constructor body has run createConsole.
    OrvennaCore::IConsole *console = nullptr;
    OrvennaCore::ISession *session = nullptr;
};

// The text form of the message the connector is expected to emit.
inline QString message(int kind, quint16 index, quint32 type, quint8 subIndex, quint8 parameter,
                       const QVariant &value)
{
    // Expected and sent messages pass through the same toString, which also writes the value's
    // type. The QVariant must therefore hold the type the connector sends: 1 and 1.0f give
    // different texts.
    return EMS::ConsoleMessage(kind, index, type, subIndex, parameter, value).toString();
}

} // namespace TestSupport
