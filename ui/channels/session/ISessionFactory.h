#pragma once

class QObject;

namespace OrvennaCore {
class ISession;
}

namespace UserInterface {

class Session;

// Makes the QML session wrapper with all its child models.
class ISessionFactory
{
public:
    virtual ~ISessionFactory() = default;
    virtual Session *create(OrvennaCore::ISession *session, QObject *parent) = 0;
};

} // namespace UserInterface
