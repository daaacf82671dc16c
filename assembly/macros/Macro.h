/*
 * Declares the record-backed macro, which watches its record without keeping it alive.
 */
#pragma once

#include "assembly/macros/IMacro.h"

namespace OrvennaCore {

class Macro : public IMacro
{
    Q_OBJECT
public:
    Macro(quint16 id, QObject *parent = nullptr);

    quint16 id() const override;
    int macroIndex() const override;
    void setMacroIndex(int macroIndex) override;
    int modelIndex() const override;
    void setModelIndex(int modelIndex) override;
    void setData(std::weak_ptr<IMacroData> data) override;

private:
    // Fixed at construction rather than read from the record, so it stays available when the
    // record is gone.
    const quint16 m_id;
    std::weak_ptr<IMacroData> m_data;
};

} // namespace OrvennaCore
