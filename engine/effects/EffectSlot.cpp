/*
 * Hosts one exchangeable effect between a slot's input and return channels. Parameter 200 picks
 * the effect, parameters 0 and 1 pick the input sources, and nearly everything else is passed to
 * the loaded module. Loading unlinks and destroys the old module before the new one is created,
 * configured and linked, so the slot owns at most one module at a time.
 */
#include "engine/effects/EffectSlot.h"

#include "engine/effects/ChorusModule.h"
#include "engine/effects/EffectsModule.h"
#include "engine/effects/EnhancerModule.h"
#include "engine/effects/FlangerModule.h"
#include "engine/effects/PhaserModule.h"
#include "engine/effects/SharcDelayModule.h"
#include "engine/effects/TenTapDelayModule.h"

#include "engine/link/IEngineMessageSender.h"
#include "engine/messages/EngineLog.h"

#include <QDebug>

namespace EMS {

namespace {
// Slots are four channels apart, with the return pair two above the input pair: slot 1 has its
// inputs based at 209 and its returns at 211.
quint16 baseChannel(int slotIndex)
{
    return quint16(205 + 4 * slotIndex);
}
} // namespace

EffectSlot::EffectSlot(int slotIndex, std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                       IMeterList *meterList)
    : m_slotIndex(slotIndex), m_sender(std::move(sender)), m_meterList(meterList),
      m_inputRoutes(legRoutes(baseChannel(slotIndex), EngineMessage::Input, Point::InputSelector)),
      m_returnRoutes(legRoutes(quint16(baseChannel(slotIndex) + 2), EngineMessage::Input, Point::Output))
{}

// Defined here because destroying the unique_ptr needs the complete EffectsModule, which the
// header only declares.
EffectSlot::~EffectSlot() = default;

void EffectSlot::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.parameter()) {
    case 0:
        setSource(m_inputRoutes.leg0, route);
        break;
    case 1:
        setSource(m_inputRoutes.leg1, route);
        break;
    case 200:
        loadEffectType(message.intValue(0, 103));
        break;
    // Consumed by the slot, so they never reach the effect.
    case 160:
    case 161:
    case 162:
        break;
    default:
        if (m_effect)
            m_effect->processConsoleMessage(message, route);
        else
            qCDebug(engineLog).noquote()
                << "Effect slot:" << m_slotIndex << "Unable to handle Effect message:" << message.toString();
        break;
    }
}

// The points are overwritten on both sides, so callers may pass a route with another point: a
// target always becomes an input selector and a source an output. Route 0 is passed to clear a
// link.
void EffectSlot::setSource(EngineRoute target, EngineRoute source)
{
    if (m_sender)
        m_sender->post(routeFrame(Route::withPoint(target, Point::InputSelector),
                                  Route::withPoint(source, Point::Output), false));
}

void EffectSlot::start()
{
    setSource(m_inputRoutes.leg0, 0);
    setSource(m_inputRoutes.leg1, 0);
    setSource(m_returnRoutes.leg0, 0);
    setSource(m_returnRoutes.leg1, 0);
}

std::unique_ptr<EffectsModule> EffectSlot::createModule(int type) const
{
    // Types above 64 use a separate channel range. In slot 1, type 12 gets channel 2 and type 70
    // gets channel 66.
    const quint16 channel = quint16(type > 64 ? 64 + 2 * m_slotIndex : 2 * m_slotIndex);
    const auto index = quint16(m_slotIndex);
    switch (type) {
    case 3:
        return std::make_unique<EnhancerModule>(m_sender, m_meterList, channel, index);
    case 9:
        return std::make_unique<FlangerModule>(m_sender, m_meterList, channel, index);
    case 10:
        return std::make_unique<SharcDelayModule>(m_sender, m_meterList, channel, index);
    case 11:
        return std::make_unique<TenTapDelayModule>(m_sender, m_meterList, channel, index);
    case 12:
        return std::make_unique<ChorusModule>(m_sender, m_meterList, channel, index);
    case 18:
        return std::make_unique<PhaserModule>(m_sender, m_meterList, channel, index);
    default:
        return std::make_unique<EffectsModule>(m_sender, m_meterList, channel, index);
    }
}

void EffectSlot::loadEffectType(int type)
{
    // Choosing the loaded type again sends nothing, so values changed since loading are kept.
    if (m_effect && m_effect->effectType() == type)
        return;
    if (m_effect) {
        // The old channel must be read before the module goes: the next type may live in the other
        // range, and its links would then not replace these.
        const quint16 d = m_effect->engineChannel();
        setSource(Route::make(d, 0, EngineMessage::FXsend, Point::InputSelector), 0);
        setSource(m_returnRoutes.leg0, 0);
        setSource(Route::make(quint16(d + 1), 0, EngineMessage::FXsend, Point::InputSelector), 0);
        setSource(m_returnRoutes.leg1, 0);
        m_effect->setEffectType(0);
        m_effect.reset();
    }
    if (type == 0)
        return;
    m_effect = createModule(type);
    // Many types share an algorithm code, for example 9 and 10. The 0 in between keeps the engine
    // from simply receiving the same code twice.
    m_effect->setEffectType(0);
    m_effect->setEffectType(type);
    const quint16 e = m_effect->engineChannel();
    // Linked only after the type, preset and defaults have been sent. Each leg runs from slot
    // input to effect to slot return.
    for (int leg = 0; leg < 2; ++leg) {
        const auto channel = quint16(e + leg);
        setSource(Route::make(channel, 0, EngineMessage::FXsend, Point::InputSelector),
                  Route::withPoint(m_inputRoutes[leg], Point::Output));
        setSource(m_returnRoutes[leg], Route::make(channel, 0, EngineMessage::FXsend, Point::Output));
    }
}

} // namespace EMS
