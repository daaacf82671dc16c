#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IMacroData;

// A user-defined action button of the session: which macro it is and where
// the user interface lists it. Both values live in the stored record.
class IMacro : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint16 id() const = 0;
    // -1 without a record.
    virtual int macroIndex() const = 0;
    // Ignored without a record, for a negative value or the stored value.
    virtual void setMacroIndex(int macroIndex) = 0;
    // -1 without a record.
    virtual int modelIndex() const = 0;
    virtual void setModelIndex(int modelIndex) = 0;
    virtual void setData(std::weak_ptr<IMacroData> data) = 0;

signals:
    void macroIndexChanged();
    void modelIndexChanged();
};

} // namespace OrvennaCore
