#pragma once

#include "model/copy/ICopyableInsert.h"

#include <QJsonObject>

namespace Orvenna::Core {

// An insert of a channel preset ("insertA", "insertB", "recordingInsert").
class InsertSerializer : public ICopyableInsert
{
public:
    explicit InsertSerializer(const QJsonObject &object);

    static QJsonObject toJson(const ICopyableInsert &insert);

    bool enabled() const override;
    float sendTrim() const override;
    float returnTrim() const override;

private:
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
