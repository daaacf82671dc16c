/*
 * Gathers the recall safes of a session into one QObject for QML. Six ChannelScope wrappers and a
 * socket-properties scope arrive ready made and are only handed on, while the six bool switches go
 * to the core's global scope. Construction fixes the pointers, which is why their properties are
 * CONSTANT, whereas each switch has a change signal. The object owns none of what it points to, so
 * all of it must live as long as this object is used.
 */
#pragma once

#include "ui/channels/scopes/ChannelScope.h"
#include "ui/channels/scopes/ISocketProperitesScope.h"

#include <QObject>

namespace OrvennaCore {
class IGlobalScope;
}

namespace UserInterface {

// The session's recall scope for QML: the five channel-type safes, the one that stands for all five,
// socket properties and the console-wide switches. Effects, graphic EQs and matrix read as safes
// (inverted); crossfades, automixer and control-group names read as recalled (passed through).
class GlobalScope : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::ChannelScope *globalChannelScope READ globalChannelScope CONSTANT)
    Q_PROPERTY(UserInterface::ChannelScope *inputChannelScope READ inputChannelScope CONSTANT)
    Q_PROPERTY(UserInterface::ChannelScope *groupChannelScope READ groupChannelScope CONSTANT)
    Q_PROPERTY(UserInterface::ChannelScope *auxChannelScope READ auxChannelScope CONSTANT)
    Q_PROPERTY(UserInterface::ChannelScope *matrixChannelScope READ matrixChannelScope CONSTANT)
    Q_PROPERTY(UserInterface::ChannelScope *controlGroupChannelScope READ controlGroupChannelScope CONSTANT)
    Q_PROPERTY(
        UserInterface::ISocketProperitesScope *socketPropertiesScope READ socketPropertiesScope CONSTANT)
    Q_PROPERTY(bool effectsScopeEnabled READ effectsScopeEnabled WRITE setEffectsScopeEnabled NOTIFY
                   effectsScopeEnabledChanged)
    Q_PROPERTY(bool graphicEqScopeEnabled READ graphicEqScopeEnabled WRITE setGraphicEqScopeEnabled NOTIFY
                   graphicEqScopeEnabledChanged)
    Q_PROPERTY(bool matrixScopeEnabled READ matrixScopeEnabled WRITE setMatrixScopeEnabled NOTIFY
                   matrixScopeEnabledChanged)
    Q_PROPERTY(bool crossfadesEnabled READ crossfadesEnabled WRITE setCrossfadesEnabled NOTIFY
                   crossfadesEnabledChanged)
    Q_PROPERTY(bool automixerScopeEnabled READ automixerScopeEnabled WRITE setAutomixerScopeEnabled NOTIFY
                   automixerScopeEnabledChanged)
    Q_PROPERTY(bool controlGroupNameEnabled READ controlGroupNameEnabled WRITE setControlGroupNameEnabled
                   NOTIFY controlGroupNameEnabledChanged)

public:
    // Groups six pointers of one type under names, so that a caller assigns them by name and not
    // by position in a long argument list. A field left unset stays null, and its property then
    // gives QML null.
    struct ChannelScopes
    {
        ChannelScope *input = nullptr;
        ChannelScope *group = nullptr;
        ChannelScope *aux = nullptr;
        ChannelScope *matrix = nullptr;
        ChannelScope *controlGroup = nullptr;
        ChannelScope *allTypes = nullptr;
    };

    // The struct is copied, but the objects behind its pointers are not.
    GlobalScope(const ChannelScopes &channelScopes, ISocketProperitesScope *socketPropertiesScope,
                OrvennaCore::IGlobalScope *scope, QObject *parent);

    ChannelScope *globalChannelScope() const { return m_channelScopes.allTypes; }
    ChannelScope *inputChannelScope() const { return m_channelScopes.input; }
    ChannelScope *groupChannelScope() const { return m_channelScopes.group; }
    ChannelScope *auxChannelScope() const { return m_channelScopes.aux; }
    ChannelScope *matrixChannelScope() const { return m_channelScopes.matrix; }
    ChannelScope *controlGroupChannelScope() const { return m_channelScopes.controlGroup; }
    ISocketProperitesScope *socketPropertiesScope() const { return m_socketPropertiesScope; }

    // Despite the name, true means effects are safe, so the recall leaves them alone.
    bool effectsScopeEnabled() const;
    void setEffectsScopeEnabled(bool safe);
    bool graphicEqScopeEnabled() const;
    void setGraphicEqScopeEnabled(bool safe);
    bool matrixScopeEnabled() const;
    void setMatrixScopeEnabled(bool safe);
    // True here means the recall includes crossfades, so the argument of the setter is named
    // recalled and not safe.
    bool crossfadesEnabled() const;
    void setCrossfadesEnabled(bool recalled);
    bool automixerScopeEnabled() const;
    void setAutomixerScopeEnabled(bool recalled);
    bool controlGroupNameEnabled() const;
    void setControlGroupNameEnabled(bool recalled);

signals:
    void effectsScopeEnabledChanged();
    void graphicEqScopeEnabledChanged();
    void matrixScopeEnabledChanged();
    void crossfadesEnabledChanged();
    void automixerScopeEnabledChanged();
    void controlGroupNameEnabledChanged();

private:
    // Const, so the CONSTANT promise to QML holds: the pointers cannot change after construction.
    const ChannelScopes m_channelScopes;
    ISocketProperitesScope *const m_socketPropertiesScope;
    OrvennaCore::IGlobalScope *const m_scope;
};

} // namespace UserInterface
