#pragma once

#include <QByteArray>
#include <QJsonArray>

#include <optional>

namespace Orvenna::Core {

// The preset file's format: Qt 5's binary JSON of one array, nothing added.
class PresetFileCodec
{
public:
    static QByteArray encode(const QJsonArray &presets);
    // Empty unless the bytes pass validation and hold an array.
    static std::optional<QJsonArray> decode(const QByteArray &bytes);
};

} // namespace Orvenna::Core
