#pragma once

#include <QObject>

namespace OrvennaCore {

// A stored macro of table Macro.
class IMacroData : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint64 id() const = 0;
    virtual int macroIndex() const = 0;
    // Both setters store the value and emit dataChanged only when it changed.
    virtual void setMacroIndex(int macroIndex) = 0;
    virtual int modelIndex() const = 0;
    virtual void setModelIndex(int modelIndex) = 0;

signals:
    void dataChanged();
};

} // namespace OrvennaCore
