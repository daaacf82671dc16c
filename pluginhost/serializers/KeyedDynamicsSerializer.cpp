/*
 * Converts keyed dynamics to JSON and back: a few plain settings plus three optional children, the
 * filters, the processor and the key input. toJson writes a child only if the source has one, each
 * through its own serializer. When reading, the plain settings are looked up directly, while each
 * child getter passes its stored value to a LazyChild member. The registry is kept from
 * construction because the key input child is given it on request.
 */
#include "pluginhost/serializers/KeyedDynamicsSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include <utility>

namespace Orvenna::Core {

namespace {
const QString EnabledKey = QStringLiteral("enabled");
const QString ModeKey = QStringLiteral("mode");
const QString SideChainEnabledKey = QStringLiteral("sideChainEnabled");
const QString PassbandKey = QStringLiteral("passband");
const QString ProcessorKey = QStringLiteral("processor");
const QString SideChainKey = QStringLiteral("sideChain");
} // namespace

KeyedDynamicsSerializer::KeyedDynamicsSerializer(const QJsonObject &object,
                                                 std::shared_ptr<ISocketRegistry> registry)
    : m_object(object), m_registry(std::move(registry))
{}

QJsonObject KeyedDynamicsSerializer::toJson(const ICopyableKeyedDynamics &dynamics)
{
    QJsonObject object{{EnabledKey, dynamics.enabled()},
                       {ModeKey, static_cast<int>(dynamics.mode())},
                       {SideChainEnabledKey, dynamics.sideChainEnabled()}};
    if (const ICopyablePassband *passband = dynamics.copyablePassband())
        object.insert(PassbandKey, PassbandSerializer::toJson(*passband));
    if (const ICopyableDynamicsProcessor *processor = dynamics.copyableProcessor())
        object.insert(ProcessorKey, DynamicsProcessorSerializer::toJson(*processor));
    // The key input is stored under "sideChain", next to the separate "sideChainEnabled" flag, so
    // a route is kept even while the side chain is off.
    if (const ICopyableReceiverSocket *keyInput = dynamics.copyableKeyInput())
        object.insert(SideChainKey, ReceiverSocketSerializer::toJson(*keyInput, false));
    return object;
}

bool KeyedDynamicsSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

// The 1 applies only when the key is absent. A mode that is present but is a string, a fraction or
// a number above DuckerMode gives 0 instead, so the two cases end in different modes.
OrvennaCore::KeyedDynamicsMode KeyedDynamicsSerializer::mode() const
{
    return JsonValues::enumeration(m_object, ModeKey, OrvennaCore::DuckerMode, 1);
}

bool KeyedDynamicsSerializer::sideChainEnabled() const
{
    return JsonValues::flag(m_object, SideChainEnabledKey);
}

const ICopyablePassband *KeyedDynamicsSerializer::copyablePassband() const
{
    return m_passband.get(m_object.value(PassbandKey));
}

const ICopyableDynamicsProcessor *KeyedDynamicsSerializer::copyableProcessor() const
{
    return m_processor.get(m_object.value(ProcessorKey));
}

// m_registry is passed with each request, along with the stored value, for the socket serializer
// to be built with.
const ICopyableReceiverSocket *KeyedDynamicsSerializer::copyableKeyInput() const
{
    return m_sideChain.get(m_object.value(SideChainKey), m_registry);
}

} // namespace Orvenna::Core
