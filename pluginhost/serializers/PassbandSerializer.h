#pragma once

#include "model/blocks/IPassband.h"

#include <QJsonObject>

namespace Orvenna::Core {

// A filter pair ("passband" of a channel, a multiband or a keyed dynamics block).
class PassbandSerializer : public ICopyablePassband
{
public:
    explicit PassbandSerializer(const QJsonObject &object);

    static QJsonObject toJson(const ICopyablePassband &passband);

    bool highPassFilterEnabled() const override;
    bool lowPassFilterEnabled() const override;
    float highPassFilterFrequency() const override;
    float lowPassFilterFrequency() const override;

private:
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
