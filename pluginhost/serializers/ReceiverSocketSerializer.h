#pragma once

#include "model/copy/ICopyableReceiverSocket.h"
#include "model/copy/ICopyableSenderSocketProperties.h"

#include <QJsonObject>

#include <memory>

namespace Orvenna::Core {

class ISocketRegistry;

// A receiver socket of a channel preset: the route to its sender, found again through the
// registry on every request, and the sender's stored settings.
class ReceiverSocketSerializer : public ICopyableReceiverSocket, public ICopyableSenderSocketProperties
{
public:
    static constexpr int RouteVersion = 3;

    ReceiverSocketSerializer(const QJsonObject &object, std::shared_ptr<ISocketRegistry> registry);

    // Without a route when the sender or its socket information is gone; the properties only when
    // asked for and the sender has at least one.
    static QJsonObject toJson(const ICopyableReceiverSocket &socket, bool withProperties);

    // Empty for an incomplete route or one that no sender matches.
    std::weak_ptr<OrvennaCore::ISenderSocket> routedSocket() const override;
    // Never null: this serializer's own stored settings.
    const ICopyableSenderSocketProperties *routedSocketProperties() const override;

    float trim() const override;
    float gain() const override;
    bool phantomPower() const override;
    bool padEnabled() const override;
    int frequency() const override;
    bool sampleRateConvert() const override;
    bool socketSwitchedToMic() const override;
    bool hasTrimProperty() const override;
    bool hasGainProperty() const override;
    bool hasPhantomPowerProperty() const override;
    bool hasPadProperty() const override;
    bool hasFrequencyProperty() const override;
    bool hasSampleRateConvertProperty() const override;
    bool hasMicLineInSwitchProperty() const override;

private:
    QJsonObject properties() const;

    const QJsonObject m_object;
    const std::shared_ptr<ISocketRegistry> m_registry;
};

} // namespace Orvenna::Core
