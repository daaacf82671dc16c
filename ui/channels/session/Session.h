/*
 * Declares the root object through which QML reaches the session's models. The child models are
 * built beforehand, handed over in one struct and exposed as constant properties. Values that the
 * core owns are read through on each call, and their change signals are connected from outside by
 * the session factory. The active solo channel is the one changing value kept in this class.
 */
#pragma once

#include <QObject>
#include <QString>

namespace OrvennaCore {
class ISession;
}

namespace Orvenna::UI {
class AutomixerModel;
}

namespace UserInterface {

class ChannelList;
class EffectModel;
class GlobalScope;
class GraphicEqModel;
class MacroModel;
class MatrixInputModel;
class Preferences;
class Snapshot;
class SnapshotModel;
class SoloChannel;

// The live session for QML ("uiModel.session"). The same wrapper serves every load: the core
// session object stays. Name, file URL and autosave switch are read from and written to the core.
class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::ChannelList *channels READ channels CONSTANT)
    Q_PROPERTY(UserInterface::SnapshotModel *snapshots READ snapshots CONSTANT)
    Q_PROPERTY(UserInterface::Snapshot *currentSnapshot READ currentSnapshot CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(bool autosaveOn READ autosaveOn WRITE setAutosaveOn NOTIFY autoSaveOnChanged)
    Q_PROPERTY(bool autosaveTempDisabled READ autosaveTempDisabled NOTIFY autosaveTempDisabledChanged)
    Q_PROPERTY(UserInterface::GraphicEqModel *graphicEqModel READ graphicEqModel CONSTANT)
    Q_PROPERTY(UserInterface::EffectModel *effectModel READ effectModel CONSTANT)
    Q_PROPERTY(bool sessionLoading READ sessionLoading NOTIFY sessionLoadingStateChanged)
    Q_PROPERTY(UserInterface::Preferences *preferences READ preferences CONSTANT)
    Q_PROPERTY(UserInterface::MatrixInputModel *matrixInputs READ matrixInputs CONSTANT)
    Q_PROPERTY(UserInterface::MacroModel *macros READ macros CONSTANT)
    Q_PROPERTY(UserInterface::SoloChannel *activeSoloChannel READ activeSoloChannel WRITE setActiveSoloChannel
                   NOTIFY activeSoloChannelChanged)
    Q_PROPERTY(QObject *globalTapTempoControl READ globalTapTempoControl CONSTANT)
    Q_PROPERTY(UserInterface::GlobalScope *globalScope READ globalScope CONSTANT)

public:
    // Bundles the child models for the constructor, so that a new model needs a field here instead
    // of another argument. Fields default to null, and the constructor handles a null channel list
    // by skipping the solo setup.
    struct Parts
    {
        ChannelList *channels = nullptr;
        SnapshotModel *snapshots = nullptr;
        Snapshot *currentSnapshot = nullptr;
        Preferences *preferences = nullptr;
        GraphicEqModel *graphicEqModel = nullptr;
        EffectModel *effectModel = nullptr;
        MatrixInputModel *matrixInputs = nullptr;
        MacroModel *macros = nullptr;
        GlobalScope *globalScope = nullptr;
        Orvenna::UI::AutomixerModel *automixer = nullptr;
    };

    // Makes the first solo channel of the list the active one.
    Session(OrvennaCore::ISession *session, const Parts &parts, QObject *parent);

    ChannelList *channels() const { return m_parts.channels; }
    SnapshotModel *snapshots() const { return m_parts.snapshots; }
    Snapshot *currentSnapshot() const { return m_parts.currentSnapshot; }
    Preferences *preferences() const { return m_parts.preferences; }
    GraphicEqModel *graphicEqModel() const { return m_parts.graphicEqModel; }
    EffectModel *effectModel() const { return m_parts.effectModel; }
    MatrixInputModel *matrixInputs() const { return m_parts.matrixInputs; }
    MacroModel *macros() const { return m_parts.macros; }
    GlobalScope *globalScope() const { return m_parts.globalScope; }
    // The "automixer" context property.
    Orvenna::UI::AutomixerModel *automixer() const { return m_parts.automixer; }
    // The wrapper of the core session's tap tempo, made once; null without one.
    QObject *globalTapTempoControl() const { return m_globalTapTempoControl; }

    // This and the other core-backed accessors below use the core session without a check, so they
    // need a non-null one.
    QString name() const;
    void setName(const QString &name);
    QString fileUrl() const;
    void setFileUrl(const QString &fileUrl);
    bool autosaveOn() const;
    void setAutosaveOn(bool on);
    bool autosaveTempDisabled() const;
    bool sessionLoading() const;

    SoloChannel *activeSoloChannel() const { return m_activeSoloChannel; }
    // Anything but another solo channel is ignored.
    void setActiveSoloChannel(SoloChannel *channel);

signals:
    // The core-backed signals down to sessionLoadingStateChanged are not emitted by this class;
    // they fire through connections from the core session. A wrapper made without those
    // connections would serve correct reads but leave QML bindings stale.
    void nameChanged(const QString &name);
    void fileUrlChanged(const QString &fileUrl);
    void autoSaveOnChanged();
    void autosaveTempDisabledChanged();
    void sessionLoadingStateChanged(bool is_loading);
    // Emitted by setActiveSoloChannel() when the channel really changes, also for the first one
    // chosen in the constructor, before outside code can connect.
    void activeSoloChannelChanged();

private:
    OrvennaCore::ISession *const m_session;
    // A constant copy of the pointers, which is what lets the properties be declared CONSTANT. The
    // session does not delete these objects.
    const Parts m_parts;
    // Stays null when the list has no solo strip, so QML must allow for that.
    SoloChannel *m_activeSoloChannel = nullptr;
    // A child of this session, deleted with it. It is held as a plain QObject, which keeps the
    // control's type out of this header.
    QObject *m_globalTapTempoControl = nullptr;
};

} // namespace UserInterface
