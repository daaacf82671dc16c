#pragma once

#include "model/IChannelLoadScope.h"

#include <QList>

namespace UserInterface {

// One channel scope standing for several: a flag reads true only when every scope has it, a write goes
// to all of them in order, and a change of any of them is announced. It binds no record of its own.
class ChannelGlobalScopeAdapter : public OrvennaCore::IChannelLoadScope
{
    Q_OBJECT
public:
    ChannelGlobalScopeAdapter(QList<OrvennaCore::IChannelLoadScope *> scopes, QObject *parent);

    int kind() const override;

    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_OVERRIDE_LOAD_SCOPE_FLAG)

    void setData(std::weak_ptr<OrvennaCore::IChannelLoadScopeData> data) override;

private:
    const QList<OrvennaCore::IChannelLoadScope *> m_scopes;
};

} // namespace UserInterface
