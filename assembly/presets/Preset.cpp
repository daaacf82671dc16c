/*
 * Holds a preset's descriptive fields in memory and turns its stored settings into a channel
 * serializer on request. The settings are looked up by row id, parsed as JSON and offered to one
 * reader after another until one accepts them.
 */
#include "assembly/presets/Preset.h"

#include "model/repositories/IPresetRepository.h"
#include "pluginhost/serializers/BusChannelSerializer.h"
#include "pluginhost/serializers/ControlGroupSerializer.h"
#include "pluginhost/serializers/InputChannelSerializer.h"

#include <QJsonDocument>

#include <utility>

namespace Orvenna::Core {

Preset::Preset(qint64 rowId, int listIndex, quint32 type, quint16 subType, quint32 creationScope,
               const QString &name, const QString &group, const QString &notes,
               std::shared_ptr<IPresetRepository> repository,
               const IControlGroupChannelMemberResolver *memberResolver,
               std::shared_ptr<ISocketRegistry> socketRegistry)
    : m_rowId(rowId), m_listIndex(listIndex), m_type(type), m_subType(subType),
      m_creationScope(creationScope), m_name(name), m_group(group), m_notes(notes),
      m_repository(std::move(repository)), m_memberResolver(memberResolver),
      m_socketRegistry(std::move(socketRegistry))
{}

// Changes only the values held here and writes nothing to the repository. Row id, list index, type
// and subtype stay as constructed.
void Preset::setDetails(const QString &name, const QString &group, const QString &notes,
                        quint32 creationScope)
{
    m_name = name;
    m_group = group;
    m_notes = notes;
    m_creationScope = creationScope;
}

std::unique_ptr<ICopyableChannel> Preset::createSerializer() const
{
    // Null tells the caller there are no settings to apply, either because of the preset's type or
    // for lack of a repository.
    if (m_type != ChannelPresetType || !m_repository)
        return nullptr;
    // Text that is not JSON gives a document that is no object, which no reader takes.
    const QJsonDocument document = QJsonDocument::fromJson(m_repository->presetData(m_rowId));
    // Each reader yields null for a document it does not take, which passes it on to the next.
    if (auto input = InputChannelSerializer::fromJson(document, m_socketRegistry))
        return input;
    if (auto bus = BusChannelSerializer::fromJson(document, m_socketRegistry))
        return bus;
    // The last reader's result is returned as it is, so a document nobody accepts gives null. This
    // reader gets the member resolver in place of the socket registry.
    return ControlGroupSerializer::fromJson(document, m_memberResolver);
}

} // namespace Orvenna::Core
