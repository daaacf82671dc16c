#pragma once

#include "ui/channels/scopes/ISocketProperitesScope.h"

namespace UserInterface {

// For channels without an audio input: never safe, never editable.
class DisabledSocketPropertiesScope : public ISocketProperitesScope
{
    Q_OBJECT

public:
    using ISocketProperitesScope::ISocketProperitesScope;

    bool editable() const override { return false; }
    QString scopeText() const override;
    bool enabled() const override { return false; }
    void setEnabled(bool) override {}
};

} // namespace UserInterface
