/*
 * Declares a preset as a light list entry: the descriptive fields are copied in at construction,
 * while the settings stay in the repository under the row id. The repository, member resolver and
 * socket registry are kept only to build serializers and to be handed out through the accessors.
 */
#pragma once

#include "model/IPreset.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {

class IControlGroupChannelMemberResolver;
class IPresetRepository;
class ISocketRegistry;

// A preset of the session's list; GUI thread only.
class Preset : public QObject, public IPreset
{
    Q_OBJECT
public:
    Preset(qint64 rowId, int listIndex, quint32 type, quint16 subType, quint32 creationScope,
           const QString &name, const QString &group, const QString &notes,
           std::shared_ptr<IPresetRepository> repository,
           const IControlGroupChannelMemberResolver *memberResolver,
           std::shared_ptr<ISocketRegistry> socketRegistry);

    qint64 rowId() const { return m_rowId; }
    // The list position when it was added; not renumbered later.
    int listIndex() const { return m_listIndex; }
    // Returns a reference into this preset; copy the pointer if it has to outlive the preset.
    const std::shared_ptr<IPresetRepository> &repository() const { return m_repository; }
    const IControlGroupChannelMemberResolver *memberResolver() const { return m_memberResolver; }
    const std::shared_ptr<ISocketRegistry> &socketRegistry() const { return m_socketRegistry; }

    quint32 type() const override { return m_type; }
    quint32 creationScope() const override { return m_creationScope; }
    quint16 subType() const override { return m_subType; }
    QString name() const override { return m_name; }
    QString group() const override { return m_group; }
    QString notes() const override { return m_notes; }
    void setDetails(const QString &name, const QString &group, const QString &notes,
                    quint32 creationScope) override;
    // The settings are fetched from the repository on every call; only channel presets have any.
    std::unique_ptr<ICopyableChannel> createSerializer() const override;

private:
    // Key under which createSerializer() asks the repository for the settings.
    qint64 m_rowId;
    int m_listIndex;
    // Not changed after construction; createSerializer() returns null unless it is
    // ChannelPresetType.
    quint32 m_type;
    quint16 m_subType;
    quint32 m_creationScope;
    QString m_name;
    QString m_group;
    QString m_notes;
    // Shared, so the repository lives at least as long as the preset. May be null, in which case
    // there is no serializer.
    std::shared_ptr<IPresetRepository> m_repository;
    // Not owned; it has to stay valid while createSerializer() can still be called, as control
    // group settings are read with it.
    const IControlGroupChannelMemberResolver *m_memberResolver;
    std::shared_ptr<ISocketRegistry> m_socketRegistry;
};

} // namespace Orvenna::Core
