#pragma once

#include "ui/channels/scopes/ISocketProperitesScope.h"

namespace OrvennaCore {
class IGlobalScope;
}

namespace UserInterface {

// The console-wide safe: the inverse of the global scope's socket-property load flag.
class GlobalSocketPropertiesScope : public ISocketProperitesScope
{
    Q_OBJECT

public:
    GlobalSocketPropertiesScope(OrvennaCore::IGlobalScope *scope, QObject *parent);

    bool editable() const override { return true; }
    QString scopeText() const override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;

private:
    OrvennaCore::IGlobalScope *const m_scope;
};

} // namespace UserInterface
