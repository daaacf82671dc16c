/*
 * Lets callers obtain a session without naming its concrete class.
 */
#pragma once

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class ISamplerateSource;
}

namespace OrvennaCore {

class IConsoleState;
class ISession;

class ISessionFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Emits sessionCreated with the complete session, then returns it.
    virtual ISession *createSession(IConsoleState *consoleState,
                                    std::shared_ptr<Orvenna::Core::ISamplerateSource> &samplerateSource,
                                    QObject *parent) = 0;

signals:
    // Directly connected slots run before createSession returns, so they see the session ahead of
    // the caller.
    void sessionCreated(OrvennaCore::ISession *session);
};

} // namespace OrvennaCore
