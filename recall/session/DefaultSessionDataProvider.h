#pragma once

#include "recall/session/IDefaultSessionDataProvider.h"

#include <QObject>

namespace OrvennaCore {

// Names a new session "Session", with the master channel on the master fader.
class DefaultSessionDataProvider : public QObject, public IDefaultSessionDataProvider
{
    Q_OBJECT
public:
    using QObject::QObject;

    void provide(Orvenna::Core::ISessionData &record) override;
};

} // namespace OrvennaCore
