#include "assembly/presets/PresetFileCodec.h"

#include <QJsonDocument>

namespace Orvenna::Core {

// Qt keeps its binary JSON only as deprecated API; this is the one place that uses it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

QByteArray PresetFileCodec::encode(const QJsonArray &presets)
{
    return QJsonDocument(presets).toBinaryData();
}

std::optional<QJsonArray> PresetFileCodec::decode(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromBinaryData(bytes, QJsonDocument::Validate);
    if (!document.isArray())
        return std::nullopt;
    return document.array();
}

QT_WARNING_POP

} // namespace Orvenna::Core
