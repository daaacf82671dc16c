#pragma once

#include "pluginhost/serializers/DynamicsProcessorSerializer.h"
#include "pluginhost/serializers/LazyChild.h"
#include "pluginhost/serializers/PassbandSerializer.h"
#include "pluginhost/serializers/ReceiverSocketSerializer.h"

#include "model/copy/ICopyableKeyedDynamics.h"

#include <QJsonObject>

#include <memory>

namespace Orvenna::Core {

class ISocketRegistry;

// The keyed dynamics of a channel preset ("keyed"): filters, one processor and the key input.
class KeyedDynamicsSerializer : public ICopyableKeyedDynamics
{
public:
    KeyedDynamicsSerializer(const QJsonObject &object, std::shared_ptr<ISocketRegistry> registry);

    // The key input is written with its route only.
    static QJsonObject toJson(const ICopyableKeyedDynamics &dynamics);

    bool enabled() const override;
    // A missing mode reads as the gate.
    OrvennaCore::KeyedDynamicsMode mode() const override;
    bool sideChainEnabled() const override;
    const ICopyablePassband *copyablePassband() const override;
    const ICopyableDynamicsProcessor *copyableProcessor() const override;
    const ICopyableReceiverSocket *copyableKeyInput() const override;

private:
    const QJsonObject m_object;
    const std::shared_ptr<ISocketRegistry> m_registry;
    LazyChild<PassbandSerializer> m_passband;
    LazyChild<DynamicsProcessorSerializer> m_processor;
    LazyChild<ReceiverSocketSerializer> m_sideChain;
};

} // namespace Orvenna::Core
