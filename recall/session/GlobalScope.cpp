#include "recall/session/GlobalScope.h"

#include "model/ILoadScope.h"

namespace OrvennaCore {

GlobalScope::GlobalScope(IChannelLoadScope *inputChannelScope, IChannelLoadScope *channelKind5Scope,
                         IChannelLoadScope *channelKind6Scope, IChannelLoadScope *matrixChannelScope,
                         IChannelLoadScope *controlGroupChannelScope, QObject *parent)
    : IGlobalScope(parent), m_inputChannelScope(inputChannelScope), m_channelKind5Scope(channelKind5Scope),
      m_channelKind6Scope(channelKind6Scope), m_matrixChannelScope(matrixChannelScope),
      m_controlGroupChannelScope(controlGroupChannelScope)
{}

IChannelLoadScope *GlobalScope::inputChannelScope() const
{
    return m_inputChannelScope;
}

IChannelLoadScope *GlobalScope::channelKind5Scope() const
{
    return m_channelKind5Scope;
}

IChannelLoadScope *GlobalScope::channelKind6Scope() const
{
    return m_channelKind6Scope;
}

IChannelLoadScope *GlobalScope::matrixChannelScope() const
{
    return m_matrixChannelScope;
}

IChannelLoadScope *GlobalScope::controlGroupChannelScope() const
{
    return m_controlGroupChannelScope;
}

bool GlobalScope::value(Switch which) const
{
    const auto record = m_records[which].lock();
    return record ? !record->scopeEnabled() : true;
}

void GlobalScope::store(Switch which, bool load)
{
    const auto record = m_records[which].lock();
    if (!record || record->scopeEnabled() != load)
        return;
    record->setScopeEnabled(!load);
    announce(which);
}

void GlobalScope::announce(Switch which)
{
    switch (which) {
    case GraphicEqualiser:
        emit loadGraphicEqualiserDataChanged();
        break;
    case Effect:
        emit loadEffectDataChanged();
        break;
    case Matrix:
        emit loadMatrixDataChanged();
        break;
    case SocketProperty:
        emit loadSocketPropertyDataChanged();
        break;
    case Crossfade:
        emit crossfadeEnabledDataChanged();
        break;
    case Automixer:
        emit automixerEnabledDataChanged();
        break;
    case ControlGroupName:
        emit controlGroupNameEnabledDataChanged();
        break;
    }
}

void GlobalScope::setData(std::weak_ptr<ILoadScope> graphicEqualiser, std::weak_ptr<ILoadScope> effect,
                          std::weak_ptr<ILoadScope> matrix, std::weak_ptr<ILoadScope> socketProperty,
                          std::weak_ptr<ILoadScope> crossfade, std::weak_ptr<ILoadScope> automixer,
                          std::weak_ptr<ILoadScope> controlGroupName)
{
    m_records = {std::move(graphicEqualiser), std::move(effect),    std::move(matrix),
                 std::move(socketProperty),   std::move(crossfade), std::move(automixer),
                 std::move(controlGroupName)};
    for (Switch which :
         {GraphicEqualiser, Effect, Matrix, SocketProperty, Crossfade, Automixer, ControlGroupName})
        announce(which);
}

// clang-format off
bool GlobalScope::loadGraphicEqualiserData() const { return value(GraphicEqualiser); }
void GlobalScope::setLoadGraphicEqualiserData(bool load) { store(GraphicEqualiser, load); }
bool GlobalScope::loadEffectData() const { return value(Effect); }
void GlobalScope::setLoadEffectData(bool load) { store(Effect, load); }
bool GlobalScope::loadMatrixData() const { return value(Matrix); }
void GlobalScope::setLoadMatrixData(bool load) { store(Matrix, load); }
bool GlobalScope::loadSocketPropertyData() const { return value(SocketProperty); }
void GlobalScope::setLoadSocketPropertyData(bool load) { store(SocketProperty, load); }
bool GlobalScope::crossfadeEnabledData() const { return value(Crossfade); }
void GlobalScope::setCrossfadeEnabledData(bool enabled) { store(Crossfade, enabled); }
bool GlobalScope::automixerEnabledData() const { return value(Automixer); }
void GlobalScope::setAutomixerEnabledData(bool enabled) { store(Automixer, enabled); }
bool GlobalScope::controlGroupNameEnabledData() const { return value(ControlGroupName); }
void GlobalScope::setControlGroupNameEnabledData(bool enabled) { store(ControlGroupName, enabled); }
// clang-format on

} // namespace OrvennaCore
